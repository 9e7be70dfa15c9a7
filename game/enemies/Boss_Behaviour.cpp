/*
 * Carries the boss through its fight. It starts hidden, takes its health and weapon from its name,
 * and wakes once on the stage's front trigger, the guns first and then itself. Awake, it fires
 * bursts, charges and drains a turbo that speeds up the shot timer, and keeps its health bar in
 * place. Its own hits and those passed on by the guns go through GetsHurt; the one that empties
 * its health leads to BossDies, which stops the fight and leaves a routine to play the blasts,
 * clear the stage and remove the object.
 */
#include "game/enemies/Boss_Behaviour.h"

#include <glm/vec3.hpp>

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/instantiate_at.h"
#include "game/common/name_holds.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/enemies/BossChild_Behaviour.h"
#include "game/enemies/Boss_Movement.h"
#include "game/enemies/ShotSpawn_Autoaim_Behaviour.h"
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
#include "game/stage/ScreenController_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

// Holds only what differs between the kinds; the values they share are set after the loop in
// _loading_BossParameters.
struct BossKind {
  const char* fragment;
  float health;  // at difficulty 1
  engine::ObjectId* shot;
  int shots;
  float shot_interval;  // seconds
};

// Tested in this order against the name; a later fragment overwrites an earlier one. Every kind
// flashes FlareLight_Middle, pauses one frame between bursts and sounds heavy.
const BossKind kBossKinds[] = {
    {"SuperTank", 10000.0f, &RS_Manager::ShotEnemy_01, 1, 2.5f},
    {"SuperFlak88", 10000.0f, &RS_Manager::ShotEnemy_02, 1, 4.0f},
    {"ThreeTowers", 10000.0f, &RS_Manager::ShotEnemy_00, 4, 0.4f},
    {"SuperPSWagen", 14100.0f, &RS_Manager::ShotEnemy_00, 1, 0.4f},
};

constexpr float kTurboChargeSeconds = 10.0f;  // of firing, before the turbo
constexpr float kTurboFactor = 6.0f;
constexpr float kTurboDrainRate = 3.0f;  // the charge runs down three times as fast as it built
constexpr glm::vec3 kBarScale{2.8f, 1.4f, 0.0f};
constexpr int kGrenadeDamageFactor = 6;
constexpr int kDeathBlasts = 20;  // after the first; 21 in all
constexpr float kDeathBlastSeconds = 0.2f;
// Where the death chain's blasts go off around the boss: x - 2 to x + 1, z - 8 to z + 7.
constexpr int kBlastXFrom = -2, kBlastXTo = 2;
constexpr int kBlastZFrom = -8, kBlastZTo = 8;

}  // namespace

void Boss_Behaviour::reflect(engine::FieldVisitor& fields) {
  fields.field("HealthbarColor_orig", HealthbarColor_orig);
  fields.field("HealthbarColor_blink", HealthbarColor_blink);
}

void Boss_Behaviour::on_create() { _loading_ST_Manager_instance(); }

void Boss_Behaviour::on_start() {
  _loading_meshStartsUnabled();
  _loading_BossParameters();
}

void Boss_Behaviour::on_update() {
  if (!ST_Manager::StageIsRunning) return;
  ManageShooting();
  // The turbo is worked out after the shot, so a change of factor reaches the shot timer on the
  // next frame.
  _turboManaging();
  _update_EnergyBarUI_pos();
}

void Boss_Behaviour::_loading_ST_Manager_instance() { _ST_ManagersInstance = found_by_name(kStageManagersName); }

void Boss_Behaviour::_loading_meshStartsUnabled() { show_model(object(), false); }

void Boss_Behaviour::_loading_BossParameters() {
  const engine::SceneObject* spawn = object().child("MainWeapon/ShotSpawn");
  shotSpawn = spawn ? spawn->id() : engine::ObjectId{};
  const std::string& name = object().name();
  bool known = false;
  for (const BossKind& kind : kBossKinds) {
    if (!name_holds(name, kind.fragment)) continue;
    known = true;
    H_boss = kind.health * ST_Manager::DifficultyLevel;
    Shot = *kind.shot;
    numberOfShots = kind.shots;
    intervalBetweenShots = kind.shot_interval;
  }
  // Taken after the difficulty factor, as the full length of the health bar: a SuperPSWagen at
  // difficulty 2 starts with 28200.
  H_boss_orig = H_boss;
  ShotFlare = RS_Manager::FlareLight_Middle;
  intervalBetweenBurst = 0.0f;
  if (!known) engine::log("Boss_Behaviour: \"" + name + "\" names no boss kind; it neither fires nor lasts a hit");
  if (!spawn) engine::log("Boss_Behaviour: \"" + name + "\" has no \"MainWeapon/ShotSpawn\"; it fires from its middle");
}

void Boss_Behaviour::on_contact(engine::SceneObject& other) {
  // Nothing here clears _hasWoken. The two flags alone would not do: they are down again while the
  // death blasts play, and a touch of the trigger would then wake a dead boss.
  if (other.compare_tag("StageTriggerFront") && !isShooting && !isFiring && !_hasWoken) {
    _hasWoken = true;
    // The guns are woken through the handles stored by this call, so it has to come first.
    _bossGetsChilds();
    _bossActivatesChilds();
    _bossGetsActive();
    engine::log("WHOLE BOSS activated from stage trigger front");
  }
  // The guns test isFiring, but the boss tests isShooting, so it can also be hit in the pause
  // between two bursts.
  if (!isShooting) return;
  if (other.compare_tag("ShotsPlayer01")) {
    const auto* bullet = other.get<game::Shot>();
    GetsHurt(bullet ? bullet->Power : 0);
    start_routine(BossBlinks());
    world().remove(other);
  }
  if (other.compare_tag("Grenade")) {
    if (auto* grenade = other.get<Grenade_Behaviour>()) grenade->GrenadeExplodes();
  }
  if (other.compare_tag("GrenadeExplosion")) {
    GetsHurt(Player_Manager::Power * kGrenadeDamageFactor);
    EnergyBarUI_value_update();
  }
}

void Boss_Behaviour::_bossGetsChilds() {
  engine::log("BOSS decalres childs");
  const engine::SceneObject* first = object().child("Child_01");
  const engine::SceneObject* second = object().child("Child_02");
  Child_01 = first ? first->id() : engine::ObjectId{};
  Child_02 = second ? second->id() : engine::ObjectId{};
  if (!first || !second) engine::log("Boss_Behaviour: \"" + object().name() + "\" lacks \"Child_01\" or \"Child_02\"");
}

void Boss_Behaviour::_bossActivatesChilds() {
  engine::log("BOSS Activates childs");
  // A missing gun has an empty handle, for which part_of gives nullptr, so the other gun still
  // wakes.
  for (engine::ObjectId child : {Child_01, Child_02}) {
    if (auto* behaviour = part_of<BossChild_Behaviour>(child)) behaviour->_bossChildGetsActive();
  }
}

// Shooting, the turbo and the bar's movement all wait for the flags, which go up last, once the
// model, the bar, the stage and the movement are set up. The calls to the managers are skipped
// when their object cannot be resolved.
void Boss_Behaviour::_bossGetsActive() {
  show_model(object(), true);
  _loading_EnergyBarUI();
  ScreenController_Manager::_buttonIsAvailable = true;
  ST_Manager::GateGetsOnStage();
  // This is a static, so the guns can test it without holding a handle to the boss.
  BossIsAlive = true;
  UI_Manager* ui = part_of<UI_Manager>(_ST_ManagersInstance);
  if (ui) ui->AttackEffect(3);
  ST_Manager::BossIsOnStage = true;
  if (auto* stage = part_of<ST_Manager>(_ST_ManagersInstance)) stage->Starts_GoldRewarding_while_boss_fight();
  _bossStartsMovement();
  isShooting = true;
  isFiring = true;
}

// Movement is a part added on waking, so it cannot run while the boss sleeps; _stopsMovement takes
// it off again.
void Boss_Behaviour::_bossStartsMovement() { object().add<Boss_Movement>(); }

void Boss_Behaviour::ManageShooting() {
  // Under turbo a frame of 0.02 s counts as 0.12 s in the first argument, while the second keeps
  // the real time.
  if (burst_shot_due(delta_time() * _turboValue, delta_time())) oneShotAction();
}

void Boss_Behaviour::oneShotAction() {
  fire_one_shot(world(), shotSpawn, object(), Shot, ShotFlare, "EnemyShot_Heavy_Sound",
                AUD_Manager::EnemyShot_Heavy_Speaker);
}

// Works like a charge that fills and empties. The counter rises by one a second until it passes
// 10, then falls by three a second, which gives about 3.3 s at six times the speed before charging
// starts again. It moves only while both flags are up, so the pauses between bursts do not count.
void Boss_Behaviour::_turboManaging() {
  if (!isFiring || !isShooting) return;
  if (!_turboIsOn) {
    _turboValue = 1.0f;
    _turboCounter += delta_time();
    if (_turboCounter <= kTurboChargeSeconds) return;
    // There is no return here: the frame that completes the charge also takes the first turbo
    // step.
    _turboIsOn = true;
  }
  _turboValue = kTurboFactor;
  _turboCounter -= kTurboDrainRate * delta_time();
  // The factor stays raised for the rest of this frame; the next call sets it back to 1 and
  // charges on from zero or just below.
  if (_turboCounter <= 0.0f) _turboIsOn = false;
}

// The guns call this too, for the damage they take, so a hit on a gun also reaches NewHit as a hit
// on the boss.
void Boss_Behaviour::GetsHurt(int _incomingDamage) {
  H_boss -= static_cast<float>(_incomingDamage);
  if (H_boss <= 0.0f) BossDies();
  if (auto* player = part_of<Player_Manager>(_ST_ManagersInstance)) player->NewHit();
  EnergyBarUI_value_update();
}

engine::Routine Boss_Behaviour::BossBlinks() { return flash_mesh(object().id()); }

void Boss_Behaviour::_loading_EnergyBarUI() {
  const FloatingHealthBar parts = place_health_bar(world(), RS_Manager::EN_H_DisplayerUI, object(), &object(),
                                                   health_fraction(H_boss, H_boss_orig), HealthbarPositionOnScreen);
  BOSS_H_UI = parts.instance;
  BOSS_H_UI_Scrollbar_go = parts.scrollbar;
  BOSS_H_UI_BarHandle_go = parts.handle;
  if (engine::UiRect* rect = health_bar_rect(world(), BOSS_H_UI_Scrollbar_go)) rect->scale = kBarScale;
}

// The bar is moved in the pauses between bursts as well, since isShooting stays up for as long as
// the boss is awake.
void Boss_Behaviour::_update_EnergyBarUI_pos() {
  if (isShooting) follow_health_bar(world(), BOSS_H_UI_Scrollbar_go, object(), HealthbarPositionOnScreen);
}

void Boss_Behaviour::EnergyBarUI_value_update() {
  fill(BOSS_H_UI_Scrollbar_go, health_fraction(H_boss, H_boss_orig));
  start_routine(EnergyBarUI_blinksIE());
}

engine::Routine Boss_Behaviour::EnergyBarUI_blinksIE() {
  return blink_health_bar(BOSS_H_UI_BarHandle_go, HealthbarColor_blink, HealthbarColor_orig);
}

void Boss_Behaviour::BossDies() {
  // Health stays at or below zero after the fatal hit, so any later damage leads here again;
  // without this test each such hit would start another chain of blasts.
  if (_hasDied) return;
  _hasDied = true;
  // From here on no shot is fired, the turbo stands still and on_contact ignores hits, although
  // the object remains until its last blast. Clearing BossIsAlive stops the guns from passing on
  // damage.
  isShooting = false;
  isFiring = false;
  BossIsAlive = false;
  ST_Manager* stage = part_of<ST_Manager>(_ST_ManagersInstance);
  if (stage) stage->BossDies();
  UI_Manager::BoomPopUp(object().id());
  _unactivesChilds();
  _stopsMovement();
  start_routine(BossDiesIE());
}

void Boss_Behaviour::_unactivesChilds() {
  // Searching by tag instead of using the two stored handles also reaches a gun under another name
  // than Child_01 or Child_02.
  for (engine::SceneObject* child : world().find_all_with_tag("BossChild")) {
    if (auto* behaviour = child->get<BossChild_Behaviour>()) behaviour->_bossChildGetsUnactive();
  }
}

// Both the movement and the main weapon's aiming are parts of their own, taken off so that neither
// goes on during the blasts.
void Boss_Behaviour::_stopsMovement() {
  object().remove<Boss_Movement>();
  if (engine::SceneObject* weapon = object().child("MainWeapon")) weapon->remove<ShotSpawn_Autoaim_Behaviour>();
}

// Sets off 21 blasts with 20 waits of 0.2 s between them, so the stage is cleared about 4 s after
// the death. The way out lies between the blast and the wait, so no pause follows the last one.
// The boss is removed at the very end because its position and its routines are needed until then.
engine::Routine Boss_Behaviour::BossDiesIE() {
  for (int blast = 0;; ++blast) {
    _placeRandExplosion();
    if (blast >= kDeathBlasts) break;
    start_routine(BossBlinks());
    co_await engine::wait_seconds(kDeathBlastSeconds);
  }
  if (auto* stage = part_of<ST_Manager>(_ST_ManagersInstance)) stage->StageClearCoroutine();
  world().remove(object());
}

void Boss_Behaviour::_placeRandExplosion() {
  const engine::SceneObject* blast = world().resolve(RS_Manager::StationaryEnemyExplosion);
  // Without a template no blast shows, but the chain keeps its timing and the stage is still
  // cleared.
  if (!blast) return;
  const glm::vec3 at = object().position();
  // The offsets are whole units, 4 along x and 16 along z, so a blast lands on one of 64 spots,
  // and two may share one.
  const float a = static_cast<float>(world().random().range(kBlastXFrom, kBlastXTo));
  const float b = static_cast<float>(world().random().range(kBlastZFrom, kBlastZTo));
  world().instantiate(*blast, nullptr, glm::vec3(at.x + a, at.y, at.z + b), object().euler());
}

// Statics outlive any single boss, so they are registered here for the state dump and the reset.
HEDGEROW_REGISTER_STATICS(Boss_Behaviour, BOSS_BEHAVIOUR_STATICS)

}  // namespace game
