/*
 * Takes an enemy from sleep through waking and damage to death. on_start copies the matching row
 * of the kind table into the instance and hides it, EnemyGetsActive wakes it, on_contact turns
 * touches into damage through GetsHurt, and EnemyDies ends it. These steps share isShooting, the
 * awake flag that lets damage in and keeps the bar following, and _hasDied, which bars a second
 * death or a late waking. The health bar is a separate object held by id, so it has to be removed
 * explicitly.
 */
#include "game/enemies/Enemy_Behaviour.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/physics/trigger_volume.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/start_routine_on.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/instantiate_at.h"
#include "game/common/name_holds.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/enemies/Enemy_SoldierMov_Behaviour.h"
#include "game/enemies/Enemy_Vert_Mov_Behaviour.h"
#include "game/enemies/ShotSpawn_Autoaim_Behaviour.h"
#include "game/enemies/Tank_Horiz_Mov_Behaviour.h"
#include "game/enemies/burst_shooting.h"
#include "game/enemies/floating_health_bar.h"
#include "game/enemies/hit_flash.h"
#include "game/enemies/show_model.h"
#include "game/enemies/stage_texture_key.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/player/Grenade_Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/player/Shot.h"
#include "game/player/WP_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/resources/scenario_prefab.h"
#include "game/shell/Analytics_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

// A timing of the kind table: fixed, or divided by the difficulty level with a lower bound.
struct Interval {
  float seconds = 0.0f;
  bool per_difficulty = false;
  float floor = 0.0f;

  // The floor applies only to divided timings. At difficulty 2 a tank's 3.4 s becomes 1.7 s, while
  // a PanzerS's 3.7 s would become 1.85 s and is held at 2.0 s.
  float at(float difficulty) const { return per_difficulty ? std::max(seconds / difficulty, floor) : seconds; }
};

struct EnemyKind {
  const char* fragment;
  bool human;
  float health;  // at difficulty 1
  int shots;
  Interval shot_interval;
  Interval burst_pause;
  // The table points at the managers' static ids instead of copying them, so they are read when an
  // enemy starts and may be filled in after the table is built.
  engine::ObjectId* shot;
  engine::ObjectId* flare;
  const char* sound;
  engine::ObjectId* speaker;
};

// Tested in this order against the name; a later fragment overwrites an earlier one. The
// soldier's shot interval is drawn per soldier (see _set_EnemyesParameters).
// clang-format off
const EnemyKind kKinds[] = {
    {"Bunker", false, 70.0f, 4, {0.4f}, {1.8f, true, 1.2f}, &RS_Manager::ShotEnemy_00, &RS_Manager::FlareLight_Middle,
     "EnemyShot_Middle_Sound", &AUD_Manager::EnemyShot_Middle_Speaker},
    {"Flak88", false, 70.0f, 1, {4.2f, true, 1.2f}, {}, &RS_Manager::ShotEnemy_01, &RS_Manager::FlareLight_Heavy,
     "EnemyShot_Heavy_Sound", &AUD_Manager::EnemyShot_Heavy_Speaker},
    {"MachineGunNest", false, 70.0f, 6, {0.1f}, {3.4f, true, 1.2f}, &RS_Manager::ShotEnemy_00,
     &RS_Manager::FlareLight_Low, "EnemyShot_Low_Sound", &AUD_Manager::EnemyShot_Low_Speaker},
    {"Turret", false, 70.0f, 1, {2.4f, true, 0.8f}, {}, &RS_Manager::ShotEnemy_00, &RS_Manager::FlareLight_Low,
     "EnemyShot_Low_Sound", &AUD_Manager::EnemyShot_Low_Speaker},
    {"Tank", false, 70.0f, 1, {3.4f, true, 1.2f}, {}, &RS_Manager::ShotEnemy_01, &RS_Manager::FlareLight_Heavy,
     "EnemyShot_Heavy_Sound", &AUD_Manager::EnemyShot_Heavy_Speaker},
    {"PanzerS", false, 65.0f, 1, {3.7f, true, 2.0f}, {}, &RS_Manager::ShotEnemy_01, &RS_Manager::FlareLight_Heavy,
     "EnemyShot_Heavy_Sound", &AUD_Manager::EnemyShot_Heavy_Speaker},
    {"PSWagen", false, 65.0f, 3, {0.25f}, {4.0f, true, 2.0f}, &RS_Manager::ShotEnemy_00, &RS_Manager::FlareLight_Low,
     "EnemyShot_Low_Sound", &AUD_Manager::EnemyShot_Low_Speaker},
    {"Gate", false, 1500.0f, 3, {0.3f}, {1.5f, true, 0.0f}, &RS_Manager::ShotEnemy_01, &RS_Manager::FlareLight_Heavy,
     "EnemyShot_Heavy_Sound", &AUD_Manager::EnemyShot_Heavy_Speaker},
    {"Soldier", true, 40.0f, 1, {}, {}, &RS_Manager::ShotEnemy_00, &RS_Manager::FlareLight_Low, "EnemyShot_Low_Sound",
     &AUD_Manager::EnemyShot_Low_Speaker},
};
// clang-format on

constexpr const char* kSoldierMeshes[] = {"Mesh_Body", "Mesh_Equip", "Mesh_Head"};
constexpr glm::vec2 kBarSize{90.0f, 25.0f};
constexpr glm::vec3 kGateBarScale{2.8f, 1.4f, 0.0f};
constexpr float kGateTurretReach = 5.0f;  // turrets less than this far ahead of a gate fall with it
constexpr float kSoldierRewardDelay = 1.8f;
// Must stay longer than kSoldierRewardDelay: the reward is placed at the body's position 1.8 s
// after death, 0.2 s before the body goes.
constexpr float kSoldierBodySeconds = 2.0f;

}  // namespace

void Enemy_Behaviour::reflect(engine::FieldVisitor& fields) {
  fields.field("HealthbarColor_orig", HealthbarColor_orig);
  fields.field("HealthbarColor_blink", HealthbarColor_blink);
}

void Enemy_Behaviour::on_create() {
  _loading_STManagersInstance();
  _loading_ShotSpawn();
}

// The order matters. Waking reads IsHuman and Health, so the parameters come first; the sleep step
// clears isShooting, without which EnemyGetsActive would return at once in the fortress.
void Enemy_Behaviour::on_start() {
  _set_EnemyesParameters();
  EnemyGetsUnactive();
  if (is_fortress_stage()) EnemyGetsActive();
}

// While the stage is not running, neither the burst timers nor the bar advance; contacts arrive
// through on_contact and are not held back here.
void Enemy_Behaviour::on_update() {
  if (!ST_Manager::StageIsRunning) return;
  ManageShooting();
  EnergyBarUI_pos_update();
}

void Enemy_Behaviour::on_remove() {
  // The bar lives on the stage canvas, not under the enemy: it goes with the enemy however the
  // enemy goes (death, the back trigger, a clean-up).
  if (engine::SceneObject* bar = world().resolve(EN_H_UI)) world().remove(*bar);
}

void Enemy_Behaviour::_loading_STManagersInstance() { _ST_ManagersInstance = found_by_name(kStageManagersName); }

void Enemy_Behaviour::_loading_ShotSpawn() {
  const engine::SceneObject* spawn = object().child("Weapon/ShotSpawn");
  shotSpawn = spawn ? spawn->id() : engine::ObjectId{};
}

// Difficulty is read once, here, so a later change does not reach an enemy that has already
// started. It multiplies health and shortens the timings marked per_difficulty: a bunker at
// difficulty 2 has 140 health and pauses 1.2 s between bursts.
void Enemy_Behaviour::_set_EnemyesParameters() {
  const std::string& name = object().name();
  const float difficulty = ST_Manager::DifficultyLevel;
  bool known = false;
  for (const EnemyKind& kind : kKinds) {
    if (!name_holds(name, kind.fragment)) continue;
    known = true;
    IsHuman = kind.human;
    Health = kind.health * difficulty;
    numberOfShots = kind.shots;
    // A soldier's interval is random and ignores difficulty, so soldiers woken together do not
    // fire in step.
    intervalBetweenShots = kind.human ? world().random().range(3.5f, 5.0f) : kind.shot_interval.at(difficulty);
    intervalBetweenBurst = kind.burst_pause.at(difficulty);
    Shot = *kind.shot;
    ShotFlare = *kind.flare;
    ShotSound = kind.sound;
    ShotSpeaker = *kind.speaker;
  }
  Health_orig = Health;
  if (!known) engine::warn("Enemy_Behaviour: \"" + name + "\" names no enemy kind; it neither fires nor lasts a hit");

  // Only a turret that starts while the flag is set is attached to the gate. The sweep in
  // _gateDiesConditions goes by name and position, so it does not depend on this link.
  if (name_holds(name, "Turret") && ST_Manager::GateIsOnStage) {
    if (engine::SceneObject* gate = world().find_with_tag("EnemyGates")) {
      EnemyStationaryGateAsParent = gate->id();
      object().set_parent(gate, true);
    }
  }
}

void Enemy_Behaviour::EnemyGetsUnactive() {
  // The whole model: a sleeping enemy must not be seen standing where shots pass through it.
  show_model(object(), false);
  isShooting = false;
  isFiring = false;
}

void Enemy_Behaviour::EnemyGetsActive() {
  // Woken once: the start-of-stage pass may reach an enemy the front trigger has just woken, and
  // a second wake would leave a second bar and a second mover; a dead enemy stays dead.
  if (isShooting || _hasDied) return;
  isShooting = true;
  isFiring = true;
  show_model(object(), true);
  SetStageTexture();
  EnergyBarUI_start();
  _movementStarts();
  const std::string& name = object().name();
  if (name_holds(name, "Gate")) ST_Manager::GateGetsOnStage();
  if (name_holds(name, "Turret") && ST_Manager::GateIsOnStage) {
    // Both figures double, so the bar placed a few lines up still shows the right fraction: at
    // difficulty 1, 70 of 70 becomes 140 of 140.
    Health *= 2.0f;
    Health_orig = Health;
  }
}

void Enemy_Behaviour::_movementStarts() {
  const std::string& name = object().name();
  if (name_holds(name, "Tank")) object().add<Tank_Horiz_Mov_Behaviour>();
  if (name_holds(name, "PSWagen") || name_holds(name, "PanzerS")) object().add<Enemy_Vert_Mov_Behaviour>();
  if (IsHuman && is_fortress_stage()) {
    object().add<Enemy_SoldierMov_Behaviour>();
    if (auto* animator = object().get<engine::Animator>()) animator->set_bool("IsRunning", true);
  }
}

void Enemy_Behaviour::_soldierMovementStops() {
  object().remove<Enemy_SoldierMov_Behaviour>();
  if (auto* animator = object().get<engine::Animator>()) {
    animator->set_bool("IsRunning", false);
    animator->set_bool("IsIdleing", true);
  }
}

void Enemy_Behaviour::ManageShooting() {
  const float dt = delta_time();
  if (burst_shot_due(dt, dt)) oneShotAction();
}

void Enemy_Behaviour::oneShotAction() {
  fire_one_shot(world(), shotSpawn, object(), Shot, ShotFlare, ShotSound, ShotSpeaker);
}

// Damage needs an awake enemy, but enemy shots are removed and the back trigger works in either
// state. Waking comes through the front trigger, and EnemyGetsActive itself turns away the dead.
void Enemy_Behaviour::on_contact(engine::SceneObject& other) {
  if (other.compare_tag("ShotsPlayer01") && isShooting) {
    const auto* bullet = other.get<game::Shot>();
    // A tagged shot without a Shot component costs no health, yet still counts as a hit and
    // flashes.
    GetsHurt(bullet ? bullet->Power : 0);
    EnergyBarUI_value_update();
    if (!IsHuman) world().remove(other);
  }
  if (other.compare_tag("Grenade") && isShooting) {
    if (auto* grenade = other.get<Grenade_Behaviour>()) grenade->GrenadeExplodes();
  }
  if (other.compare_tag("GrenadeExplosion") && isShooting) {
    // The grenade's own touch only sets it off; the health is lost on contact with the explosion
    // object. With a Power of 10 a blast costs 60, so a bunker with 70 health survives the first
    // and falls to the second.
    GetsHurt(Player_Manager::Power * 6);
    EnergyBarUI_value_update();
  }
  if (other.compare_tag("ShotsEnemy")) world().remove(other);
  // Leaving by the back trigger bypasses EnemyDies: no reward, no explosion and no fortress kill
  // count.
  if (other.compare_tag("StageTriggerBack")) world().remove(object());
  if (other.compare_tag("StageTriggerFront") && !isShooting) EnemyGetsActive();
}

// The hit is counted before the health test, so the killing blow counts too. Turrets swept away by
// a falling gate do not pass through here and add no hits.
void Enemy_Behaviour::GetsHurt(int _incomingDamage) {
  if (!Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed && !is_fortress_stage()) {
    ST_Manager::Tutorial_Starts("HitsCounter");
  }
  Health -= static_cast<float>(_incomingDamage);
  if (auto* player = part_of<Player_Manager>(_ST_ManagersInstance)) player->NewHit();
  start_routine(EnemyBlinks());
  if (Health <= 0.0f) EnemyDies();
}

// A soldier's colour is restored even after death, because the body stays in view for its fall.
// The other kinds are removed when they die, so theirs is restored only while awake.
engine::Routine Enemy_Behaviour::EnemyBlinks() {
  if (IsHuman) {
    for (const char* mesh : kSoldierMeshes) set_mesh_color(object().child(mesh), kHitFlashColor);
    co_await engine::wait_seconds(kHitFlashSeconds);
    for (const char* mesh : kSoldierMeshes) set_mesh_color(object().child(mesh), kHitRestColor);
  } else {
    set_mesh_color(&object(), kHitFlashColor);
    co_await engine::wait_seconds(kHitFlashSeconds);
    if (isShooting) set_mesh_color(&object(), kHitRestColor);
  }
}

// Two endings share the first steps. A machine drops its effects and reward and is removed at
// once; a soldier loses its trigger volume, plays a fall and leaves its reward from a routine
// before the body is removed.
void Enemy_Behaviour::EnemyDies() {
  if (_hasDied) return;
  _hasDied = true;
  if (is_fortress_stage()) {
    // The wave check is started on the fortress manager, not on this enemy, which is about to be
    // removed.
    engine::start_routine_on(FortressStage_Manager::find_on_stage(), &FortressStage_Manager::CheckWaveEndsIE);
    FortressStage_Manager::KillFliesToWaveBar(object().id());
  }
  isShooting = false;
  // Waiting for on_remove would leave a soldier's bar on screen for the 2 s its body remains.
  if (engine::SceneObject* bar = world().resolve(EN_H_UI)) world().remove(*bar);
  if (!IsHuman) {
    UI_Manager::EffectToUI(RS_Manager::EnemyDestroyedUI, {}, {}, UI_Manager::StageCanvas,
                           UI_Manager::StageCanvasEffectsHolder);
    UI_Manager::BoomPopUp(object().id());
    instantiate_at(world(), RS_Manager::StationaryEnemyExplosion, object());
    _shufflesRewardGameObject();
    instantiate_at(world(), _RewardGameObject, object());
    instantiate_at(world(), RS_Manager::BombCrater, object());
    // Has to run before the removal below, since it measures the turrets from this gate's
    // position.
    _gateDiesConditions();
    world().remove(object());
    return;
  }
  object().remove<ShotSpawn_Autoaim_Behaviour>();
  UI_Manager::ArghPopUp(object().id());
  if (is_fortress_stage()) object().remove<Enemy_SoldierMov_Behaviour>();
  const int voice = world().random().range(1, 4);
  const int fall = world().random().range(1, 6);
  AUD_Manager::PlayStageSound("EnemySoldierDies_0" + std::to_string(voice) + "_Sound", AUD_Manager::EnemySoldierSpeaker,
                              0.75f, 1.25f, -0.2f, 0.2f);
  if (auto* animator = object().get<engine::Animator>()) animator->set_bool("IsDying0" + std::to_string(fall), true);
  _shufflesRewardGameObject();
  start_routine(_soldier_instantiatesGoldIE());
  object().remove<engine::TriggerVolume>();
  world().remove(object(), kSoldierBodySeconds);
}

// Nothing is random here: the tag and name decide. A tagged enemy gives an adrenaline box unless
// it is a gate (power) or a soldier (gold), and the fortress replaces any choice with the empty
// reward. It must run before _RewardGameObject is instantiated.
void Enemy_Behaviour::_shufflesRewardGameObject() {
  const std::string& name = object().name();
  if (object().compare_tag("Enemy") || object().compare_tag("EnemySoldier")) {
    _RewardGameObject = scenario_prefab("Rewards_AdrenalineBox");
    if (name_holds(name, "Gate")) _RewardGameObject = scenario_prefab("Rewards_Power");
    if (name_holds(name, "Soldier")) _RewardGameObject = scenario_prefab("Rewards_Gold");
  }
  if (is_fortress_stage()) _RewardGameObject = scenario_prefab("Rewards_Empty");
}

void Enemy_Behaviour::_gateDiesConditions() {
  if (!name_holds(object().name(), "Gate")) return;
  ST_Manager* stage = part_of<ST_Manager>(_ST_ManagersInstance);
  UI_Manager* ui = part_of<UI_Manager>(_ST_ManagersInstance);
  // A gate may fall with no soldier on the stage (a grenade still in flight after the soldier's
  // death): the report then gives where the next soldier will enter, and the gun is left
  // alone, since the next soldier brings a rifle.
  const engine::SceneObject* soldier = ST_Manager::Player01IsOnStage ? world().resolve(ST_Manager::Player01) : nullptr;
  const float report_x = soldier ? soldier->position().x : stage ? stage->xPos_PlayerRespawn : 0.0f;
  Analytics_Manager::CheckpointClear(ST_Manager::CurrentStageBuildIndex, report_x);
  if (stage) stage->CameraSpeedIncreases();
  ST_Manager::GateGetsDestroyed();
  if (soldier) WP_Manager::Set_Rifle_AsCurrentGun();
  UI_Manager::GoldUI_Value_Updates();
  if (stage) stage->CameraChangePosition();
  if (ui) ui->GoEffect(4);
  // For a gate at x = 100 the limit is 95: a turret at 96 falls, one at exactly 95 stays, and
  // there is no limit on the far side. EnemyDies is called directly, so a turret's remaining
  // health does not matter, and its own _hasDied stops a second death.
  const float reach = object().position().x - kGateTurretReach;
  for (engine::SceneObject* enemy : world().find_all_with_tag("Enemy")) {
    if (!name_holds(enemy->name(), "Enemy_Turret") || enemy->position().x <= reach) continue;
    if (auto* turret = enemy->get<Enemy_Behaviour>()) turret->EnemyDies();
  }
}

engine::Routine Enemy_Behaviour::_soldier_instantiatesGoldIE() {
  co_await engine::wait_seconds(kSoldierRewardDelay);
  instantiate_at(world(), _RewardGameObject, object());
}

void Enemy_Behaviour::EnergyBarUI_start() {
  const FloatingHealthBar parts = place_health_bar(world(), RS_Manager::EN_H_DisplayerUI, object(),
                                                   world().resolve(UI_Manager::StageCanvasHealthBarsHolder),
                                                   health_fraction(Health, Health_orig), HealthbarPositionOnScreen);
  EN_H_UI = parts.instance;
  EN_H_UI_Scrollbar_go = parts.scrollbar;
  EN_H_UI_BarHandle_go = parts.handle;
  engine::UiRect* rect = health_bar_rect(world(), EN_H_UI_Scrollbar_go);
  if (!rect) return;
  rect->size = kBarSize;
  // The scale works on top of kBarSize: 90 by 25 becomes 252 by 35 for a gate.
  if (name_holds(object().name(), "Gate")) rect->scale = kGateBarScale;
}

void Enemy_Behaviour::EnergyBarUI_value_update() {
  fill(EN_H_UI_Scrollbar_go, health_fraction(Health, Health_orig));
  start_routine(EnergyBarUI_blinksIE());
}

void Enemy_Behaviour::EnergyBarUI_pos_update() {
  if (isShooting) follow_health_bar(world(), EN_H_UI_Scrollbar_go, object(), HealthbarPositionOnScreen);
}

engine::Routine Enemy_Behaviour::EnergyBarUI_blinksIE() {
  tint(EN_H_UI_BarHandle_go, HealthbarColor_blink);
  co_await engine::wait_seconds(kHitFlashSeconds);
  // The bar may have gone with a dead enemy meanwhile; tint then leaves it alone.
  if (isShooting) tint(EN_H_UI_BarHandle_go, HealthbarColor_orig);
}

// The key joins the enemy's name with the current stage, so one template can look different from
// stage to stage. A soldier is textured on its three meshes, any other kind on its own mesh and
// its "Weapon" child; parts without a mesh renderer are skipped.
void Enemy_Behaviour::SetStageTexture() {
  _StringToSetTexture = stage_texture_key(object().name(), ST_Manager::CurrentStageBuildIndex);
  const std::shared_ptr<const engine::Texture> texture = stage_texture(_StringToSetTexture);
  if (!texture) {
    engine::warn("Enemy_Behaviour: no texture \"" + _StringToSetTexture + "\" for \"" + object().name() +
                 "\"; it keeps its own");
    return;
  }
  auto apply = [&](engine::SceneObject* part) {
    auto* mesh = part ? part->get<engine::MeshRenderer>() : nullptr;
    if (mesh) mesh->set_texture("_MainTex", texture);
  };
  if (IsHuman) {
    for (const char* mesh : kSoldierMeshes) apply(object().child(mesh));
  } else {
    apply(&object());
    apply(object().child("Weapon"));
  }
}

}  // namespace game
