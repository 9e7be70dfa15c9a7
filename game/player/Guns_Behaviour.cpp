/*
 * Runs the soldier's gun, choosing rifle or machine gun behaviour by the object's name at the
 * start and again on each update. Held-pad time adds up to the gun's interval, then a shot goes
 * through _oneShotAction, which works out speed and width and has _spawnsBullet place the bullets.
 * The rifle is limited by the shared GunAmmo and a reload, the machine gun by the gold in
 * Player_Manager. Both depend on on_start having found the spawn point and the bullet template.
 */
#include "game/player/Guns_Behaviour.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/common/instantiate_at.h"
#include "game/common/name_holds.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/player/Player_Manager.h"
#include "game/player/Shot.h"
#include "game/player/WP_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/ScreenController_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

constexpr float kRifleInterval = 0.18f;
constexpr float kMachineGunInterval = 0.115f;
constexpr float kReloadSeconds = 0.85f;
constexpr float kRifleBulletSpeed = 85.0f;
constexpr float kMachineGunBulletSpeed = 95.0f;
constexpr float kGoldBurnPerSecond = 100.0f;
constexpr float kDoubleShotYaw = 2.0f;
// Bullets widen with power: 60 at the starting power, 1.3 per point above it, at most 150.
constexpr float kBulletBaseWidth = 60.0f;
constexpr float kBulletWidthPerPower = 1.3f;
constexpr float kBulletMaxWidth = 150.0f;
constexpr float kBulletLength = 100.0f;

}  // namespace

bool Guns_Behaviour::_isRifle() const { return name_holds(object().name(), "GunPlayer_Light"); }

bool Guns_Behaviour::_isMachineGun() const { return name_holds(object().name(), "GunPlayer_Middle"); }

// The common values come first, then those of the gun's kind. A gun whose name matches neither
// kind keeps an interval of 0 but does not fire, as on_update calls neither behaviour for it.
void Guns_Behaviour::on_start() {
  _ST_ManagersInstance = found_by_name(kStageManagersName);
  _loading_ManagingParameters();
  if (_isRifle()) _loading_GunLightParameters();
  if (_isMachineGun()) _loading_GunMiddleParameters();
}

void Guns_Behaviour::_loading_ManagingParameters() {
  const engine::SceneObject* spawn = object().child("ShotSpawn");
  _ShotSpawn = spawn ? spawn->id() : engine::ObjectId{};
  if (!spawn) engine::warn("Guns_Behaviour: \"" + object().name() + "\" has no child \"ShotSpawn\"");
  Shot = RS_Manager::PlayerShot;
  _CounterForShotsLimits = 0.0f;
}

// GunAmmo is shared, so the start of any rifle refills the clip for all of them.
void Guns_Behaviour::_loading_GunLightParameters() {
  _IntervalLimitBetweenShots = kRifleInterval;
  GunAmmo = kClipSize;
  _FiringEnabled = true;
  _ReloadCounter = 0.0f;
}

void Guns_Behaviour::_loading_GunMiddleParameters() { _IntervalLimitBetweenShots = kMachineGunInterval; }

void Guns_Behaviour::on_update() {
  if (!ST_Manager::StageIsRunning) return;
  if (_isRifle()) GunPlayer_Light_Behaviour();
  if (_isMachineGun()) GunPlayer_Middle_Behaviour();
}

// The shot, the empty-clip check and the reload timer run in this order, so the frame that fires
// the last round also starts the reload.
void Guns_Behaviour::GunPlayer_Light_Behaviour() {
  if (_FiringEnabled) {
    // Letting go keeps the time gathered so far: after 0.1 s of hold, the next press fires 0.08 s
    // later.
    if (!ScreenController_Manager::_buttonIsPressed) return;
    _CounterForShotsLimits += delta_time();
    if (_IntervalLimitBetweenShots <= _CounterForShotsLimits) {
      _lightShot();
      _CounterForShotsLimits = 0.0f;
    }
  }
  // The exact comparison with 0 works because the clip starts at 16 and loses whole rounds, which
  // a float holds exactly. Clearing _FiringEnabled makes the sound play once per empty clip.
  if (GunAmmo == 0.0f && _FiringEnabled) {
    AUD_Manager::PlayStageSound("M1GarandPing_Sound", AUD_Manager::WeaponEffectsSpeaker, 0.95f, 0.95f, -0.4f, 0.4f);
    _FiringEnabled = false;
  }
  if (GunAmmo != 0.0f) return;
  // The reload runs whether or not the pad is held.
  _ReloadCounter += delta_time();
  if (_ReloadCounter >= kReloadSeconds) {
    GunAmmo = kClipSize;
    AUD_Manager::PlayStageSound("Reload_Sound", AUD_Manager::WeaponEffectsSpeaker, 0.95f, 0.95f, -0.4f, 0.4f);
    _FiringEnabled = true;
    _ReloadCounter = 0.0f;
  }
}

void Guns_Behaviour::GunPlayer_Middle_Behaviour() {
  if (ScreenController_Manager::_buttonIsPressed) {
    _CounterForShotsLimits += delta_time();
    if (_IntervalLimitBetweenShots <= _CounterForShotsLimits) {
      _middleShot();
      _CounterForShotsLimits = 0.0f;
    }
  }
  _middleGunDuration();
}

// Called each running frame, whether a shot was fired or not. A gold value of 250 lasts 2.5 s; the
// frame that brings it to 0 or below does the change back to the rifle.
void Guns_Behaviour::_middleGunDuration() {
  Player_Manager::GoldInt_Current -= kGoldBurnPerSecond * delta_time();
  UI_Manager::Goldbar_decrease_whileShootingUI();
  if (Player_Manager::GoldInt_Current > 0.0f) return;
  if (auto* stage = part_of<ST_Manager>(_ST_ManagersInstance)) stage->Camera_RifleGetsActive_Position();
  Player_Manager::Resets_Gold_Machinegun();
  WP_Manager::Set_Rifle_AsCurrentGun();
}

void Guns_Behaviour::_lightShot() {
  // One round per shot, even when double shooting adds a second bullet.
  GunAmmo -= 1.0f;
  _oneShotAction(kRifleBulletSpeed, "PlayerShot_Low_Sound");
}

void Guns_Behaviour::_middleShot() {
  _oneShotAction(kMachineGunBulletSpeed, "PlayerShot_Middle_Sound");
  if (auto* ui = part_of<UI_Manager>(_ST_ManagersInstance)) ui->_cameraShake(1.0f);
}

// Power raises both speed and width. At 10 points above the start the width is 10 x 1.3 + 60 = 73,
// and from 70 points above it the cap of 150 holds. A rifle bullet at power 20 flies at 20 + 85 =
// 105.
void Guns_Behaviour::_oneShotAction(float _bulletSpeed, std::string_view _shotSound) {
  const float speed = static_cast<float>(Player_Manager::Power) + _bulletSpeed;
  const float above_start = static_cast<float>(Player_Manager::Power - Player_Manager::_powerOrigValue);
  const float width = std::min(above_start * kBulletWidthPerPower + kBulletBaseWidth, kBulletMaxWidth);
  _spawnsBullet(speed, width, 0.0f);
  if (const engine::SceneObject* spawn = world().resolve(_ShotSpawn)) {
    instantiate_at(world(), RS_Manager::FlareLight_Blue, *spawn, world().resolve(ST_Manager::ShotsHolder));
  }
  AUD_Manager::PlayStageSound(_shotSound, AUD_Manager::PlayerShotsSpeaker, 0.8f, 1.2f, -0.3f, 0.3f);
  // The second bullet shares the speed and width but adds no flash or sound of its own.
  if (Player_Manager::DoubleShootingIsActive) _spawnsBullet(speed, width, kDoubleShotYaw);
}

void Guns_Behaviour::_spawnsBullet(float speed, float width, float yaw) const {
  const engine::SceneObject* spawn = world().resolve(_ShotSpawn);
  const engine::SceneObject* bullet_template = world().resolve(Shot);
  // The ids are resolved anew for each bullet, so a spawn point or template that no longer exists
  // means no bullet.
  if (!spawn || !bullet_template) return;
  const glm::vec3 heading = spawn->euler() + glm::vec3(0.0f, yaw, 0.0f);
  engine::SceneObject& bullet =
      world().instantiate(*bullet_template, world().resolve(ST_Manager::ShotsHolder), spawn->position(), heading);
  bullet.set_local_scale({width, kBulletLength, width});
  if (auto* shot = bullet.get<game::Shot>()) {
    // Speed and power are fixed on the bullet as it is fired; a later change of
    // Player_Manager::Power does not reach it through here.
    shot->speed = speed;
    shot->Power = Player_Manager::Power;
  }
}

HEDGEROW_REGISTER_STATICS(Guns_Behaviour, GUNS_BEHAVIOUR_STATICS)

}  // namespace game
