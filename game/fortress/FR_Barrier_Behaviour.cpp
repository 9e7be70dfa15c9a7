/*
 * Keeps a barrier's health and its bar in step. Shell and ramming contacts go through GetsHurt,
 * which lowers the health, refills the bar, starts the blink and the flash, and hands over to
 * BarrierDies at zero. Healing takes a similar path, capped at full. Once _hasFallen is set,
 * contacts, damage and heals are ignored, and on_remove takes the bar away with the barrier.
 */
#include "game/fortress/FR_Barrier_Behaviour.h"

#include <cmath>

#include "engine/fields.h"
#include "engine/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/instantiate_at.h"
#include "game/common/name_holds.h"
#include "game/common/object_handles.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/ShotEnemy_Explosive.h"
#include "game/enemies/floating_health_bar.h"
#include "game/enemies/hit_flash.h"
#include "game/resources/RS_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

constexpr glm::vec2 kBarBelowBarrier{0.0f, -40.0f};
constexpr glm::vec2 kBarSize{200.0f, 25.0f};
// Damage is negative because GetsHurt adds it to the health.
constexpr int kLightShellDamage = -100;
constexpr int kHeavyShellDamage = -200;
constexpr int kRamDamage = -300;
constexpr engine::Color kFlashColor{2.0f, 2.0f, 2.0f, 1.0f};

// A shell without the explosive part does not burst here, yet the caller still charges its damage.
void bursts(engine::SceneObject& shell) {
  if (auto* explosive = shell.get<ShotEnemy_Explosive>()) explosive->_dies();
}

}  // namespace

void FR_Barrier_Behaviour::reflect(engine::FieldVisitor& fields) {
  fields.field("HealthbarColor_orig", HealthbarColor_orig);
  fields.field("HealthbarColor_DamageBlink", HealthbarColor_DamageBlink);
  fields.field("HealthbarColor_HealBlink", HealthbarColor_HealBlink);
}

void FR_Barrier_Behaviour::on_start() {
  Health = kFullHealth;
  Health_orig = kFullHealth;
  EnergyBarUI_start();
}

void FR_Barrier_Behaviour::on_remove() {
  // The bar lives on the stage canvas, not under the barrier.
  if (engine::SceneObject* bar = world().resolve(BARR_H_UI)) world().remove(*bar);
}

void FR_Barrier_Behaviour::EnergyBarUI_start() {
  const FloatingHealthBar parts =
      place_health_bar(world(), RS_Manager::BARR_H_DisplayerUI, object(),
                       world().resolve(UI_Manager::StageCanvasHealthBarsHolder), 1.0f, HealthbarPositionOnScreen);
  BARR_H_UI = parts.instance;
  BARR_H_UI_Scrollbar_go = parts.scrollbar;
  BARR_H_UI_BarHandle_go = parts.handle;
  engine::UiRect* rect = health_bar_rect(world(), BARR_H_UI_Scrollbar_go);
  if (rect) {
    // place_health_bar has just written the barrier's screen point here, so the offset starts from
    // it: (400, 300) becomes (400, 260).
    HealthbarPositionOnScreen += kBarBelowBarrier;
    rect->set_screen_position(HealthbarPositionOnScreen);
    rect->size = kBarSize;
  }
  tint(BARR_H_UI_BarHandle_go, HealthbarColor_orig);
  fill(BARR_H_UI_Scrollbar_go, health_fraction(Health, Health_orig));
}

void FR_Barrier_Behaviour::on_contact(engine::SceneObject& other) {
  if (_hasFallen) return;
  const std::string& name = other.name();
  if (name_holds(name, "ShotEnemy_01")) {
    bursts(other);
    GetsHurt(kLightShellDamage);
  }
  if (name_holds(name, "ShotEnemy_02")) {
    bursts(other);
    GetsHurt(kHeavyShellDamage);
  }
  if (other.compare_tag("Enemy")) {
    if (auto* enemy = other.get<Enemy_Behaviour>()) enemy->EnemyDies();
    // Charged even when the vehicle has no Enemy_Behaviour; ten rams use up the full 3000.
    GetsHurt(kRamDamage);
  }
  if (other.compare_tag("EnemySoldier")) {
    if (auto* soldier = other.get<Enemy_Behaviour>()) soldier->_soldierMovementStops();
  }
}

void FR_Barrier_Behaviour::GetsHurt(int _incomingDamage) {
  if (_hasFallen) return;
  Health += static_cast<float>(_incomingDamage);
  fill(BARR_H_UI_Scrollbar_go, health_fraction(Health, Health_orig));
  start_routine(blink_health_bar(BARR_H_UI_BarHandle_go, HealthbarColor_DamageBlink, HealthbarColor_orig));
  start_routine(_barrierFlashesIE());
  if (Health <= 0.0f) BarrierDies();
}

void FR_Barrier_Behaviour::GetsHealed(float _incomingHeal) {
  if (_hasFallen) return;
  // The cap applies to the health only: 2900 healed by 250 stops at 3000, while the pop-up still
  // shows 250.
  Health = std::fmin(Health_orig, Health + _incomingHeal);
  UI_Manager::PopUpScoreOnUI(static_cast<int>(std::lround(_incomingHeal)), object().id());
  fill(BARR_H_UI_Scrollbar_go, health_fraction(Health, Health_orig));
  start_routine(blink_health_bar(BARR_H_UI_BarHandle_go, HealthbarColor_HealBlink, HealthbarColor_orig));
}

engine::Routine FR_Barrier_Behaviour::_barrierFlashesIE() {
  // Every part of the barrier but its bar: over-bright for a tenth of a second, then 0.8 grey.
  for (engine::SceneObject* part : object().children()) {
    if (!name_holds(part->name(), "H_Displayer")) set_mesh_color(part, kFlashColor);
  }
  co_await engine::wait_seconds(kHitFlashSeconds);
  // The children are listed afresh, since parts may have come or gone during the wait. Flashes can
  // overlap; an earlier one may turn the parts grey before a later one has finished.
  for (engine::SceneObject* part : object().children()) {
    if (!name_holds(part->name(), "H_Displayer")) set_mesh_color(part, kHitRestColor);
  }
}

void FR_Barrier_Behaviour::BarrierDies() {
  if (_hasFallen) return;
  // Set before the explosion and the removal, so that a blow arriving after this point finds the
  // barrier already fallen.
  _hasFallen = true;
  instantiate_at(world(), RS_Manager::StationaryEnemyExplosion, object());
  world().remove(object());
}

}  // namespace game
