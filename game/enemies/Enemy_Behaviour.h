#pragma once
// Every enemy but the boss and its children: bunkers, flak guns, gun nests, turrets, tanks,
// the two armoured vehicles, gates and foot soldiers. The kind is read from a fragment of the
// object's name at start and decides health, weapon, sound, movement, death and reward.
//
// Laid out in an arcade stage an enemy sleeps (hidden, silent, untouchable) until the front
// trigger reaches it; in the fortress it wakes at once. Awake, it fires in bursts, shows a
// health bar that follows it on screen, flashes and counts a hit for the player on every
// damage, and at zero health dies with its effects and leaves a reward. A gate's death sets
// the camera run going again and takes the turrets that guard it down with it.
#include <string>

#include <glm/vec2.hpp>

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/object_id.h"
#include "engine/routine.h"
#include "game/enemies/burst_shooting.h"

namespace game {

// The burst-shooting state (isShooting: awake; isFiring: inside a burst) comes from BurstShooting.
class Enemy_Behaviour : public engine::ComponentOf<Enemy_Behaviour, engine::Behaviour>, public BurstShooting {
 public:
  engine::ObjectId _ST_ManagersInstance;
  engine::ObjectId shotSpawn;  // "Weapon/ShotSpawn": where shots and flashes appear
  engine::ObjectId Shot;       // templates
  engine::ObjectId ShotFlare;
  std::string ShotSound;
  engine::ObjectId ShotSpeaker;
  bool IsHuman = false;
  float Health = 0.0f;
  float Health_orig = 0.0f;
  engine::ObjectId EN_H_UI;
  engine::ObjectId EN_H_UI_BarHandle_go;
  engine::ObjectId EN_H_UI_Scrollbar_go;
  glm::vec2 HealthbarPositionOnScreen{0.0f};  // pixels
  engine::Color HealthbarColor_orig{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color HealthbarColor_blink{1.0f, 1.0f, 1.0f, 1.0f};
  engine::ObjectId _RewardGameObject;  // template
  std::string _StringToSetTexture;
  engine::ObjectId EnemyStationaryGateAsParent;

  void on_create() override;
  void on_start() override;
  void on_update() override;
  void on_contact(engine::SceneObject& other) override;
  void on_remove() override;
  void reflect(engine::FieldVisitor& fields) override;

  void _loading_STManagersInstance();
  void _loading_ShotSpawn();
  void _set_EnemyesParameters();
  void EnemyGetsUnactive();
  void EnemyGetsActive();
  void _movementStarts();
  void _soldierMovementStops();
  void ManageShooting();
  void oneShotAction();
  void GetsHurt(int _incomingDamage);
  engine::Routine EnemyBlinks();
  void EnemyDies();
  void _shufflesRewardGameObject();
  void _gateDiesConditions();
  engine::Routine _soldier_instantiatesGoldIE();
  void EnergyBarUI_start();
  void EnergyBarUI_value_update();
  void EnergyBarUI_pos_update();
  engine::Routine EnergyBarUI_blinksIE();
  void SetStageTexture();

 private:
  // Death runs once: a second call in the same frame (a kill and the gate's sweep, two
  // barriers) would double the reward, the explosion and the fortress's kill count.
  bool _hasDied = false;
};

}  // namespace game
