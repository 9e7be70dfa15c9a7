#pragma once
// The boss at the end of an arcade stage: a large enemy with a main weapon ("MainWeapon" /
// "ShotSpawn", aimed at the soldier) and two children, "Child_01" and "Child_02", that fire on
// their own. Its kind is read from a fragment of its name ("SuperTank", "SuperFlak88",
// "ThreeTowers", "SuperPSWagen") and sets its health and weapon.
//
// It sleeps hidden until the stage's front trigger reaches it, then wakes with its children:
// its health bar shows, the pad works again, it holds the camera run as a gate does, gold starts
// to rain and the movers among the kinds start moving. It fires in bursts, and after every 10 s
// of firing its shot timer runs six times as fast for about 3.3 s (the turbo). Shots and grenade
// blasts cost it health and count hits; every hit on a child hurts it too. At zero its children
// fall silent, it stops, and 21 explosions 0.2 s apart end in the stage clear.
#include <glm/vec2.hpp>

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/object_id.h"
#include "engine/routine.h"
#include "game/common/static_fields.h"
#include "game/enemies/burst_shooting.h"

namespace game {

// The statics of Boss_Behaviour: type, name, default (see game/common/static_fields.h).
#define BOSS_BEHAVIOUR_STATICS(X) X(bool, BossIsAlive, false) /* from its waking to its death; children read it */

// The burst-shooting state (isShooting: awake; isFiring: inside a burst) comes from BurstShooting.
class Boss_Behaviour : public engine::ComponentOf<Boss_Behaviour, engine::Behaviour>, public BurstShooting {
 public:
  HEDGEROW_STATICS(BOSS_BEHAVIOUR_STATICS)

  engine::ObjectId _ST_ManagersInstance;
  float H_boss_orig = 0.0f;
  float H_boss = 0.0f;
  engine::ObjectId BOSS_H_UI;  // the health-bar instance, under the boss
  engine::ObjectId BOSS_H_UI_BarHandle_go;
  engine::ObjectId BOSS_H_UI_Scrollbar_go;
  glm::vec2 HealthbarPositionOnScreen{0.0f};  // pixels
  engine::Color HealthbarColor_orig{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color HealthbarColor_blink{1.0f, 1.0f, 1.0f, 1.0f};
  engine::ObjectId shotSpawn;  // "MainWeapon/ShotSpawn"
  engine::ObjectId Shot;       // templates
  engine::ObjectId ShotFlare;
  float _turboCounter = 0.0f;  // seconds of charge
  float _turboValue = 1.0f;    // factor on the shot timer: 6 during the turbo
  bool _turboIsOn = false;
  engine::ObjectId Child_01;
  engine::ObjectId Child_02;

  void reflect(engine::FieldVisitor& fields) override;

  void on_create() override;
  void on_start() override;
  void on_update() override;
  void on_contact(engine::SceneObject& other) override;

  void _loading_ST_Manager_instance();
  void _loading_meshStartsUnabled();
  void _loading_BossParameters();
  void _bossGetsChilds();
  void _bossActivatesChilds();
  void _bossGetsActive();
  void _bossStartsMovement();
  void ManageShooting();
  void oneShotAction();
  void _turboManaging();
  void GetsHurt(int _incomingDamage);
  engine::Routine BossBlinks();
  void _loading_EnergyBarUI();
  void _update_EnergyBarUI_pos();
  void EnergyBarUI_value_update();
  engine::Routine EnergyBarUI_blinksIE();
  void BossDies();
  void _unactivesChilds();
  void _stopsMovement();
  engine::Routine BossDiesIE();
  void _placeRandExplosion();

 private:
  // Wakes once and dies once: a dead boss is not woken again by the front trigger, and a
  // second killing blow in the same step does not start a second death chain.
  bool _hasWoken = false;
  bool _hasDied = false;
};

}  // namespace game
