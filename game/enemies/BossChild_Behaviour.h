#pragma once
// One of the boss's two guns of its own ("Child_01", "Child_02", tagged "BossChild"): it reads
// its kind from its parent's name (the boss's), sleeps hidden with the boss and wakes with it,
// then fires single shots at an interval drawn once, shows its own health bar and can be
// destroyed on its own, leaving no reward. Damage to it also hurts the boss while the boss
// lives, and counts as the boss's hit. It takes hits only while a burst runs, so not in the
// one frame of pause after its first shot. The boss's death silences it.
#include <glm/vec2.hpp>

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/object_id.h"
#include "engine/routine.h"
#include "game/enemies/burst_shooting.h"

namespace game {

// The burst-shooting state (isShooting: awake; isFiring: inside a burst, when hits count) comes
// from BurstShooting.
class BossChild_Behaviour : public engine::ComponentOf<BossChild_Behaviour, engine::Behaviour>, public BurstShooting {
 public:
  engine::ObjectId _ST_ManagersInstance;
  float H_bossChild_orig = 0.0f;
  float H_bossChild = 0.0f;
  engine::ObjectId BOSSCHILD_H_UI;  // the health-bar instance, under the child
  engine::ObjectId BOSSCHILD_H_UI_BarHandle_go;
  engine::ObjectId BOSSCHILD_H_UI_Scrollbar_go;
  glm::vec2 HealthbarPositionOnScreen{0.0f};  // pixels
  engine::Color HealthbarColor_orig{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color HealthbarColor_blink{1.0f, 1.0f, 1.0f, 1.0f};
  engine::ObjectId shotSpawn;  // its child "ShotSpawn"
  engine::ObjectId Shot;       // templates
  engine::ObjectId ShotFlare;
  float _turboValue = 1.0f;  // factor on the shot timer; a template may set another

  void reflect(engine::FieldVisitor& fields) override;

  void on_create() override;
  void on_start() override;
  void on_update() override;
  void on_contact(engine::SceneObject& other) override;

  void _loading_ST_Manager_instance();
  void _loading_meshStartsUnabled();
  void _loading_BossChildParameters();
  void _bossChildGetsActive();
  void _bossChildGetsUnactive();
  void ManageShooting();
  void oneShotAction();
  void GetsHurt(int _incomingDamage);
  engine::Routine BossChildBlinks();
  void _loading_EnergyBarUI();
  void _update_EnergyBarUI_pos();
  void EnergyBarUI_value_update();
  engine::Routine EnergyBarUI_blinksIE();
  void BossChildDies();
};

}  // namespace game
