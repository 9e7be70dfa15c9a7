#pragma once
// A fortress barrier (tag "Barrier"): 3000 health, shown on a bar placed once, 40 pixels below
// the barrier on the screen. Enemy shells burst on it (100 for a "ShotEnemy_01", 200 for a
// "ShotEnemy_02"), a vehicle that rams it dies and costs it 300, and a soldier that runs into it
// stops there and stands firing. Every adrenaline gain heals it by 50 x the gain, up to full.
// At 0 it blows up and leaves the lane open.
#include <glm/vec2.hpp>

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/object_id.h"
#include "engine/routine.h"

namespace game {

class FR_Barrier_Behaviour : public engine::ComponentOf<FR_Barrier_Behaviour, engine::Behaviour> {
 public:
  static constexpr float kFullHealth = 3000.0f;

  float Health = kFullHealth;
  float Health_orig = kFullHealth;
  engine::ObjectId BARR_H_UI;  // the bar's instance, under the health-bars holder
  engine::ObjectId BARR_H_UI_Scrollbar_go;
  engine::ObjectId BARR_H_UI_BarHandle_go;
  glm::vec2 HealthbarPositionOnScreen{0.0f};  // pixels
  engine::Color HealthbarColor_orig{0.627f, 0.627f, 1.0f, 1.0f};
  engine::Color HealthbarColor_DamageBlink{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color HealthbarColor_HealBlink{1.0f, 1.0f, 1.0f, 1.0f};

  void reflect(engine::FieldVisitor& fields) override;

  void on_start() override;
  void on_contact(engine::SceneObject& other) override;
  void on_remove() override;

  void EnergyBarUI_start();
  // Adds the (negative) damage; at 0 or below the barrier blows up.
  void GetsHurt(int _incomingDamage);
  // Adds the heal up to full health and shows the whole amount over the barrier.
  void GetsHealed(float _incomingHeal);
  void BarrierDies();

 private:
  bool _hasFallen = false;  // two blows in one frame blow it up once

  void _barValue_update();
  engine::Routine _barrierFlashesIE();
};

}  // namespace game
