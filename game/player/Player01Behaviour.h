#pragma once
// The player's soldier (tag "Player01", children "Mesh" and "GunHolder"). While the touch pad
// is held it steers across the lane (world z, between _maxLeft and _maxRight): each new press
// first glides toward the finger for half a second of held time, then follows it exactly. In
// arcade stages the stage manager carries it forward with the camera; the boss prelude pulls it
// back to the lane's centre. Enemy bullets and shell explosions cost adrenaline, reported to Player_Manager; a
// hit flashes the body's emission colour.
#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/object_id.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of Player01Behaviour: type, name, default (see game/common/static_fields.h).
#define PLAYER01BEHAVIOUR_STATICS(X)                                                            \
  /* Set by the touch pad on every frame it is not held; cleared when a first glide is over. */ \
  X(bool, _firstHorizMovIsHappening, false)                                                     \
  /* Set by the boss prelude; cleared once the soldier crosses the lane's centre. */            \
  X(bool, PlayerIsMovingToCenter, false)

class Player01Behaviour : public engine::ComponentOf<Player01Behaviour, engine::Behaviour> {
 public:
  HEDGEROW_STATICS(PLAYER01BEHAVIOUR_STATICS)

  engine::ObjectId _ST_ManagersInstance;
  engine::ObjectId _Player01_Renderer;  // the child "Mesh"
  float _firstHorizMovSpeed = 40.0f;    // world units per second
  float _securityCounter = 0.0f;        // seconds of the current first glide
  float _horizCorrectorFloat = 0.0f;    // world units per frame of the return to the centre
  float _maxRight = 9.84f;
  float _maxLeft = -23.35f;
  float _HorizontalPositioning = 0.0f;
  float _horizontalSpeedBooster = 0.0f;
  engine::Color BlinkColor{1.0f, 0.0f, 0.0f, 1.0f};

  void reflect(engine::FieldVisitor& fields) override;
  const engine::Operations& operations() const override;

  void on_create() override;
  void on_start() override;
  void on_update() override;
  void on_contact(engine::SceneObject& other) override;

  void _loading_STManagersInstance();
  void _loading_MovementParameters_ARCADE_and_ENDLESS();

  // _incomingDamage is the signed change of adrenaline: negative for damage.
  void _getsDamaged(int _incomingDamage);
  void LaunchesGrenade();
  void SetBackBlinkingColor();

  void PlayerManualMovement();
  void _ComeBackToCenter_Parabolic();

 private:
  void _horizSpeedBoost(float anchor_x);
  void _horizPosCalculation(float anchor_x);
  void _horizLimiter();
  void _horizManualMovement();
  void _firstHorizMov_linear();
  void _blinksWhenDamaged();
  void _setsEmission(const engine::Color& color);
  void _setsZ(float z);
};

}  // namespace game
