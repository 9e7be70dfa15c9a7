/*
 * Runs a gun mounted on a boss, from its hidden start to its destruction. Start-up picks health,
 * shot and timing by the parent's name; the boss then calls _bossChildGetsActive, which builds the
 * health bar and raises the two flags that shooting and hits depend on. While the stage runs, each
 * frame advances the shot timer and moves the bar along with the gun. Contacts feed GetsHurt,
 * which lowers the gun's health, passes the damage on to the boss and refreshes the bar.
 */
#include "game/enemies/BossChild_Behaviour.h"

#include <glm/vec3.hpp>

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/instantiate_at.h"
#include "game/common/name_holds.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/enemies/Boss_Behaviour.h"
#include "game/enemies/burst_shooting.h"
#include "game/enemies/floating_health_bar.h"
#include "game/enemies/hit_flash.h"
#include "game/enemies/show_model.h"
#include "game/player/Grenade_Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/player/Shot.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

// One row for a boss kind. The shot and flare are pointers to RS_Manager's slots, so the templates
// are read when a gun starts, not when this table is built.
struct ChildKind {
  const char* parent_fragment;
  float health;  // at difficulty 1
  engine::ObjectId* shot;
  engine::ObjectId* flare;
  float interval_from;  // seconds, drawn once per child, both ends included
  float interval_to;
};

// Tested in this order against the parent's name; a later fragment overwrites an earlier one.
const ChildKind kChildKinds[] = {
    {"SuperTank", 1000.0f, &RS_Manager::ShotEnemy_00, &RS_Manager::FlareLight_Middle, 1.0f, 1.4f},
    {"SuperFlak88", 1200.0f, &RS_Manager::ShotEnemy_01, &RS_Manager::FlareLight_Middle, 2.0f, 2.5f},
    {"ThreeTowers", 5100.0f, &RS_Manager::ShotEnemy_01, &RS_Manager::FlareLight_Middle, 2.0f, 2.5f},
    {"SuperPSWagen", 7000.0f, &RS_Manager::ShotEnemy_00, &RS_Manager::FlareLight_Low, 1.0f, 2.5f},
};

constexpr glm::vec3 kBarScale{1.0f, 1.0f, 0.0f};
// A blast costs six times the player's Power: with a Power of 10, 60 points.
constexpr int kGrenadeDamageFactor = 6;

}  // namespace

void BossChild_Behaviour::reflect(engine::FieldVisitor& fields) {
  fields.field("HealthbarColor_orig", HealthbarColor_orig);
  fields.field("HealthbarColor_blink", HealthbarColor_blink);
  fields.field("_turboValue", _turboValue);
}

void BossChild_Behaviour::on_create() { _loading_ST_Manager_instance(); }

void BossChild_Behaviour::on_start() {
  _loading_meshStartsUnabled();
  _loading_BossChildParameters();
}

void BossChild_Behaviour::on_update() {
  // While the stage is halted the shot timer is not advanced either, so no shots pile up for
  // later.
  if (!ST_Manager::StageIsRunning) return;
  ManageShooting();
  _update_EnergyBarUI_pos();
}

void BossChild_Behaviour::_loading_ST_Manager_instance() { _ST_ManagersInstance = found_by_name(kStageManagersName); }

void BossChild_Behaviour::_loading_meshStartsUnabled() { show_model(object(), false); }

// Reads the kind from the parent's name, so the gun must already hang under its boss when it
// starts. A missing spawn point or parent leaves an empty handle or name.
void BossChild_Behaviour::_loading_BossChildParameters() {
  const engine::SceneObject* spawn = object().child("ShotSpawn");
  shotSpawn = spawn ? spawn->id() : engine::ObjectId{};
  const engine::SceneObject* boss = object().parent();
  const std::string parent_name = boss ? boss->name() : std::string();
  bool known = false;
  for (const ChildKind& kind : kChildKinds) {
    if (!name_holds(parent_name, kind.parent_fragment)) continue;
    known = true;
    // Health scales with difficulty: under a SuperTank, 1000 at level 1 and 2000 at level 2.
    H_bossChild = kind.health * ST_Manager::DifficultyLevel;
    Shot = *kind.shot;
    ShotFlare = *kind.flare;
    intervalBetweenShots = world().random().range(kind.interval_from, kind.interval_to);
  }
  // The bar's fraction is measured against this value, so it is taken after the difficulty factor
  // has been applied.
  H_bossChild_orig = H_bossChild;
  numberOfShots = 1;
  intervalBetweenBurst = 0.0f;
  if (!known) {
    engine::log("BossChild_Behaviour: \"" + object().name() + "\" hangs under no boss kind (\"" + parent_name +
                "\"); it neither fires nor lasts a hit");
  }
}

// Called by the boss as it wakes. The bar is built before the flags go up, because the code that
// moves and refills it runs only with the flags set.
void BossChild_Behaviour::_bossChildGetsActive() {
  engine::log("CHILD gets active");
  show_model(object(), true);
  _loading_EnergyBarUI();
  isShooting = true;
  isFiring = true;
}

// Called when the boss dies. With isFiring down, on_contact returns at once, so the gun takes no
// more hits; its model is not hidden here.
void BossChild_Behaviour::_bossChildGetsUnactive() {
  if (engine::SceneObject* bar = world().resolve(BOSSCHILD_H_UI)) world().remove(*bar);
  isShooting = false;
  isFiring = false;
}

void BossChild_Behaviour::ManageShooting() {
  if (burst_shot_due(delta_time() * _turboValue, delta_time())) oneShotAction();
}

void BossChild_Behaviour::oneShotAction() {
  fire_one_shot(world(), shotSpawn, object(), Shot, ShotFlare, "EnemyShot_Heavy_Sound",
                AUD_Manager::EnemyShot_Heavy_Speaker);
}

void BossChild_Behaviour::on_contact(engine::SceneObject& other) {
  // A sleeping gun ignores the contact altogether: the shot is not removed and the grenade is not
  // set off.
  if (!isFiring) return;
  if (other.compare_tag("ShotsPlayer01")) {
    // A shot without a Shot part does no damage, yet it still makes the gun blink and is used up.
    const auto* bullet = other.get<game::Shot>();
    GetsHurt(bullet ? bullet->Power : 0);
    start_routine(BossChildBlinks());
    world().remove(other);
  }
  if (other.compare_tag("Grenade")) {
    // The touch only sets the grenade off; the damage comes from contact with the blast, in the
    // branch below.
    if (auto* grenade = other.get<Grenade_Behaviour>()) grenade->GrenadeExplodes();
  }
  if (other.compare_tag("GrenadeExplosion")) {
    GetsHurt(Player_Manager::Power * kGrenadeDamageFactor);
    EnergyBarUI_value_update();
  }
}

// The boss loses the full amount, even when the gun had less health left: a hit of 50 on a gun
// with 10 left destroys it and still costs the boss 50. The parent can be reached after
// BossChildDies because a removed object goes only at the end of the frame.
void BossChild_Behaviour::GetsHurt(int _incomingDamage) {
  H_bossChild -= static_cast<float>(_incomingDamage);
  if (H_bossChild <= 0.0f) BossChildDies();
  // Without this test, hits on a gun would go on counting as hits on a boss that is already dead.
  if (Boss_Behaviour::BossIsAlive) {
    const engine::SceneObject* parent = object().parent();
    if (auto* boss = parent ? parent->get_in_parents<Boss_Behaviour>() : nullptr) boss->GetsHurt(_incomingDamage);
  }
  EnergyBarUI_value_update();
}

engine::Routine BossChild_Behaviour::BossChildBlinks() { return flash_mesh(object().id()); }

void BossChild_Behaviour::_loading_EnergyBarUI() {
  const FloatingHealthBar parts =
      place_health_bar(world(), RS_Manager::EN_H_DisplayerUI, object(), &object(),
                       health_fraction(H_bossChild, H_bossChild_orig), HealthbarPositionOnScreen);
  BOSSCHILD_H_UI = parts.instance;
  BOSSCHILD_H_UI_Scrollbar_go = parts.scrollbar;
  BOSSCHILD_H_UI_BarHandle_go = parts.handle;
  if (engine::UiRect* rect = health_bar_rect(world(), BOSSCHILD_H_UI_Scrollbar_go)) rect->scale = kBarScale;
}

void BossChild_Behaviour::_update_EnergyBarUI_pos() {
  if (isFiring) follow_health_bar(world(), BOSSCHILD_H_UI_Scrollbar_go, object(), HealthbarPositionOnScreen);
}

void BossChild_Behaviour::EnergyBarUI_value_update() {
  // After a fatal hit the flags are already down, so the refresh that ends GetsHurt stops here and
  // starts no blink on a dying gun.
  if (!isFiring || !isShooting) return;
  fill(BOSSCHILD_H_UI_Scrollbar_go, health_fraction(H_bossChild, H_bossChild_orig));
  start_routine(EnergyBarUI_blinksIE());
}

engine::Routine BossChild_Behaviour::EnergyBarUI_blinksIE() {
  return blink_health_bar(BOSSCHILD_H_UI_BarHandle_go, HealthbarColor_blink, HealthbarColor_orig);
}

// The flags drop first, which ends firing and hits for the rest of the frame. The blast takes its
// place from the object, so the removal comes last.
void BossChild_Behaviour::BossChildDies() {
  isShooting = false;
  isFiring = false;
  UI_Manager::BoomPopUp(object().id());
  UI_Manager::EffectToUI(RS_Manager::EnemyDestroyedUI, {}, {}, UI_Manager::StageCanvas,
                         UI_Manager::StageCanvasEffectsHolder);
  instantiate_at(world(), RS_Manager::StationaryEnemyExplosion, object());
  world().remove(object());
}

}  // namespace game
