#pragma once
// The soldier's gun, told apart by its object's name: "GunPlayer_Light" is the rifle, which
// fires every 0.18 s of held pad from a clip of 16 and reloads for 0.85 s when it is empty;
// "GunPlayer_Middle" is the machine gun, which fires every 0.115 s, shakes the camera and
// burns the gold bar at 100 per second, held or not, until it gives way to the rifle. Each shot
// is a bullet carrying Player_Manager::Power, with a muzzle flash; double shooting adds a
// second bullet turned 2 degrees.
#include <string_view>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of Guns_Behaviour: type, name, default (see game/common/static_fields.h).
#define GUNS_BEHAVIOUR_STATICS(X)                               \
  /* Rounds left in the rifle's clip, shared by every rifle. */ \
  X(float, GunAmmo, Guns_Behaviour::kClipSize)

class Guns_Behaviour : public engine::ComponentOf<Guns_Behaviour, engine::Behaviour> {
 public:
  static constexpr float kClipSize = 16.0f;

  HEDGEROW_STATICS(GUNS_BEHAVIOUR_STATICS)

  engine::ObjectId _ST_ManagersInstance;
  float _CounterForShotsLimits = 0.0f;  // seconds of held pad since the last shot
  float _IntervalLimitBetweenShots = 0.0f;
  engine::ObjectId _ShotSpawn;  // the child "ShotSpawn": where shots leave, and their heading
  float _ReloadCounter = 0.0f;
  bool _FiringEnabled = false;  // the rifle is not reloading
  engine::ObjectId Shot;        // the bullet template

  void on_start() override;
  void on_update() override;

  void _loading_ManagingParameters();
  void _loading_GunLightParameters();
  void _loading_GunMiddleParameters();
  void GunPlayer_Light_Behaviour();
  void GunPlayer_Middle_Behaviour();
  void _middleGunDuration();
  void _lightShot();
  void _middleShot();
  void _oneShotAction(float _bulletSpeed, std::string_view _shotSound);

 private:
  bool _isRifle() const;
  bool _isMachineGun() const;
  // One bullet with the values of this firing moment (speed, width), turned yaw degrees from
  // the spawn.
  void _spawnsBullet(float speed, float width, float yaw) const;
};

}  // namespace game
