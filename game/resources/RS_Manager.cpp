#include "game/resources/RS_Manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/resources/resource_store.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/shell/single_instance.h"
#include "game/shell/static_fields.h"

namespace game {

namespace {

constexpr std::string_view kUiPrefabs = "04_UI_AND_DISPLAY/UI_Prefabs/";
constexpr std::string_view kUiTexts = "04_UI_AND_DISPLAY/TEXTs/";
constexpr std::string_view kMenus = "04_UI_AND_DISPLAY/Menu_Prefabs/";
constexpr std::string_view kEffects = "05_EFFECTS/Prefabs/";

std::string join(std::string_view folder, std::string_view name) {
  std::string path(folder);
  path += name;
  return path;
}

template <class Map>
std::vector<std::string> sorted_keys(const Map& map) {
  std::vector<std::string> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  return keys;
}

template <class A>
std::string asset_path(const std::shared_ptr<const A>& asset) {
  return asset ? asset->path : std::string();
}

// The dump shows a shared asset as its path ("" when the slot is empty).
template <class A>
void asset_field(engine::FieldVisitor& f, std::string_view name, const std::shared_ptr<const A>& asset) {
  std::string shown = asset_path(asset);
  f.field(name, shown);
}

template <class A>
void asset_dict_fields(engine::FieldVisitor& f, const std::string& name,
                       const std::unordered_map<std::string, std::shared_ptr<const A>>& dict) {
  for (const std::string& key : sorted_keys(dict)) asset_field(f, name + "." + key, dict.at(key));
}

}  // namespace

engine::ObjectId RS_Manager::_instance;
std::unordered_map<std::string, engine::Asset> RS_Manager::scenario_prefabs_dict;
engine::ObjectId RS_Manager::GunPlayer_Light;
engine::ObjectId RS_Manager::GunPlayer_Middle;
engine::ObjectId RS_Manager::CameraBlocker;
std::unordered_map<std::string, RS_Manager::Texture> RS_Manager::Textures_Dictionary;
engine::ObjectId RS_Manager::ST_Managers;
engine::ObjectId RS_Manager::HitStainUI;
engine::ObjectId RS_Manager::RewardCollectedUI;
engine::ObjectId RS_Manager::HealthCollectedUI;
engine::ObjectId RS_Manager::EnemyDestroyedUI;
engine::ObjectId RS_Manager::LowHealthUI;
engine::ObjectId RS_Manager::GameOverUI;
engine::ObjectId RS_Manager::BlackFadeOutUI;
engine::ObjectId RS_Manager::BlackFadeInUI;
engine::ObjectId RS_Manager::AdrenalinePlusUI;
engine::ObjectId RS_Manager::AdrenalineMinusUI;
engine::ObjectId RS_Manager::MinusOneArcadeCoin;
engine::ObjectId RS_Manager::NumbersPopUpMotion;
engine::ObjectId RS_Manager::Boom_Animation;
std::vector<engine::ObjectId> RS_Manager::Arghs_Animations_List;
engine::ObjectId RS_Manager::EN_H_DisplayerUI;
engine::ObjectId RS_Manager::BARR_H_DisplayerUI;
engine::ObjectId RS_Manager::WeaponReloadsUI;
engine::ObjectId RS_Manager::Go_UI;
engine::ObjectId RS_Manager::BossIncoming_UI;
engine::ObjectId RS_Manager::Attack_UI;
engine::ObjectId RS_Manager::DontFallBack_UI;
engine::ObjectId RS_Manager::DontLetThemThrough_UI;
engine::ObjectId RS_Manager::Gun_RifleOnUI;
engine::ObjectId RS_Manager::Gun_MachinegunOnUI;
RS_Manager::Animation RS_Manager::ScalingObject;
RS_Manager::Sprite RS_Manager::Rifle_sprite;
RS_Manager::Sprite RS_Manager::Machinegun_sprite;
RS_Manager::Sprite RS_Manager::Grenade_0;
RS_Manager::Sprite RS_Manager::Grenade_1;
RS_Manager::Sprite RS_Manager::Star_0;
RS_Manager::Sprite RS_Manager::Star_1;
std::unordered_map<std::string, RS_Manager::Sprite> RS_Manager::ArcadeBackgrounds_Dictionary;
std::unordered_map<std::string, RS_Manager::Sprite> RS_Manager::HitsCounterBackground_Dictionary;
RS_Manager::Sprite RS_Manager::Health_sprite;
RS_Manager::Sprite RS_Manager::Gold_sprite;
RS_Manager::Sprite RS_Manager::DoubleShoot_sprite;
RS_Manager::Sprite RS_Manager::Power_sprite;
engine::ObjectId RS_Manager::PauseMenu;
engine::ObjectId RS_Manager::PlayerDown_Arcade_Menu;
engine::ObjectId RS_Manager::PlayerDown_Fortress_Menu;
engine::ObjectId RS_Manager::StageTextEnding;
engine::ObjectId RS_Manager::StageTextInitialitation;
engine::ObjectId RS_Manager::TextFadeInOut_Effect;
engine::ObjectId RS_Manager::WaveWarning;
engine::ObjectId RS_Manager::NewRecord;
engine::ObjectId RS_Manager::StageBlackIntro;
engine::ObjectId RS_Manager::StageBlackEnding;
std::unordered_map<std::string, engine::ObjectId> RS_Manager::Tutorial_Dictionary;
engine::ObjectId RS_Manager::FlareLight_Blue;
engine::ObjectId RS_Manager::FlareLight_Low;
engine::ObjectId RS_Manager::FlareLight_Middle;
engine::ObjectId RS_Manager::FlareLight_Heavy;
engine::ObjectId RS_Manager::FlareLight_BulletHit;
engine::ObjectId RS_Manager::PlayerShot;
engine::ObjectId RS_Manager::Grenade;
engine::ObjectId RS_Manager::GrenadeExplosion;
engine::ObjectId RS_Manager::BombCrater;
engine::ObjectId RS_Manager::ShotEnemy_00;
engine::ObjectId RS_Manager::ShotEnemy_01;
engine::ObjectId RS_Manager::ShotEnemy_02;
engine::ObjectId RS_Manager::ShotEnemyExplosion;
engine::ObjectId RS_Manager::StationaryEnemyExplosion;
std::unordered_map<std::string, RS_Manager::Clip> RS_Manager::FXSoundsDictionary;

const std::vector<std::string>& RS_Manager::TextureKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> made;
    const char* bases[] = {"Enemy_Bunker",
                           "Enemy_Tank",
                           "Enemy_Flak88",
                           "Enemy_Turret",
                           "Enemy_MachineGunNest",
                           "Enemy_PSWagen",
                           "Enemy_PanzerS",
                           "Enemy_Gate",
                           "Enemy_Soldier",
                           "Obstacle_Hedgehogs",
                           "Obstacle_ConcreteObstacle"};
    for (int scene = 1; scene <= 5; ++scene) {
      for (const char* base : bases) {
        // There is no tank destroyer look for the first two stages.
        if (scene <= 2 && std::string_view(base) == "Enemy_PanzerS") continue;
        made.push_back(std::string(base) + "_0" + std::to_string(scene) + "_D");
      }
    }
    return made;
  }();
  return keys;
}

const std::vector<std::string>& RS_Manager::TutorialKeys() {
  static const std::vector<std::string> keys = {"Fortress", "Movement", "HitsCounter",       "Grenade",
                                                "Gold",     "Power",    "EndBarrierEnemies", "EndBarrierPlayer"};
  return keys;
}

const std::vector<std::string>& RS_Manager::SoundKeys() {
  static const std::vector<std::string> keys = {"RewardCollected_Sound",
                                                "HealthCollected_Sound",
                                                "PowerCollected_Sound",
                                                "OrchestraHit_Sound",
                                                "Explosion_Sound",
                                                "GrenadeExplosion_Sound",
                                                "GrenadeThrow_Sound",
                                                "BulletHit_Sound",
                                                "M1GarandPing_Sound",
                                                "Reload_Sound",
                                                "EnemyShot_Low_Sound",
                                                "EnemyShot_Middle_Sound",
                                                "EnemyShot_Heavy_Sound",
                                                "EnemySoldierDies_01_Sound",
                                                "EnemySoldierDies_02_Sound",
                                                "EnemySoldierDies_03_Sound",
                                                "HitConfirm_Sound",
                                                "IsReady_Sound",
                                                "PlayerGetsHit_Sound",
                                                "PlayerDies_Sound",
                                                "PlayerShot_Low_Sound",
                                                "PlayerShot_Middle_Sound",
                                                "Victory_Sound",
                                                "Alarm_Sound",
                                                "DrummsWar_Sound",
                                                "PlaneTakesOff_Sound",
                                                "Fanfare_Sound",
                                                "VoiceSound_Rifle_Sound",
                                                "VoiceSound_MachineGun_Sound",
                                                "VoiceSound_HeavyGun_Sound",
                                                "Go_Sound",
                                                "Attack_Sound",
                                                "BossIncoming_Sound"};
  return keys;
}

std::string RS_Manager::SoundPath(std::string_view key) {
  const std::string folder = "05_EFFECTS/AUDIO/";
  if (key == "HealthCollected_Sound") return folder + "PowerUp_HealthCollected_S";
  if (key == "Explosion_Sound") return folder + "StationaryExplosion_S";
  std::string name(key);
  constexpr std::string_view kSuffix = "_Sound";
  if (name.size() >= kSuffix.size() && name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) {
    name.replace(name.size() - kSuffix.size(), kSuffix.size(), "_S");
  }
  return folder + name;
}

void RS_Manager::on_create() {
  _Singleton_Managing();
  loading_resources_dict(scenario_prefabs_dict, "scenario_gameprefabs");
  _loading_Guns();
  _loading_Camera_Blocker();
  _loading_Textures();
  _loading_ST_Managers();
  _loading_UI_Effects_Menus();
  _loading_Tutorial_Elements();
  _loading_FXs();
  _loading_BSO();
}

// A later copy still goes on to refill every slot.
void RS_Manager::_Singleton_Managing() { keeps_first_instance(*this, _instance); }

void RS_Manager::loading_resources_dict(std::unordered_map<std::string, engine::Asset>& dict,
                                        std::string_view path_in_assets_folder) {
  std::unordered_map<std::string, engine::Asset> made;
  if (engine::ResourceStore* store = _store()) {
    for (engine::Asset& asset : store->load_folder(path_in_assets_folder)) {
      const std::string name = asset.name;
      if (made.count(name)) {
        engine::warn("RS_Manager: two assets named \"" + name + "\" in " + std::string(path_in_assets_folder) +
                    "; keeping " + made[name].path);
        continue;
      }
      made.emplace(name, std::move(asset));
    }
  }
  dict = std::move(made);
}

void RS_Manager::_loading_Guns() {
  GunPlayer_Light = _template("02_PLAYER_AND_ENEMIES/GUNS_Prefabs/GunPlayer_Light");
  GunPlayer_Middle = _template("02_PLAYER_AND_ENEMIES/GUNS_Prefabs/GunPlayer_Middle");
}

void RS_Manager::_loading_Camera_Blocker() { CameraBlocker = _template("02_PLAYER_AND_ENEMIES/MISC/Camera_Blocker"); }

void RS_Manager::_loading_Textures() {
  std::unordered_map<std::string, Texture> made;
  for (const std::string& key : TextureKeys()) made[key] = _texture("01_MODEL/TEXTs/" + key);
  Textures_Dictionary = std::move(made);
}

void RS_Manager::_loading_ST_Managers() { ST_Managers = _template("08_MANAGERS/00_STAGE_MANAGERS"); }

void RS_Manager::_loading_UI_Effects_Menus() {
  HitStainUI = _template(join(kUiPrefabs, "HitStainUI"));
  RewardCollectedUI = _template(join(kUiPrefabs, "RewardCollectedUI"));
  HealthCollectedUI = _template(join(kUiPrefabs, "HealthCollectedUI"));
  EnemyDestroyedUI = _template(join(kUiPrefabs, "EnemyDestroyedUI"));
  LowHealthUI = _template(join(kUiPrefabs, "LowHealthUI"));
  GameOverUI = _template(join(kUiPrefabs, "GameOverTextAnimation"));
  BlackFadeOutUI = _template(join(kUiPrefabs, "BlackFadeOutUI"));
  BlackFadeInUI = _template(join(kUiPrefabs, "BlackFadeInUI"));
  AdrenalinePlusUI = _template(join(kUiPrefabs, "AdrenalinePlusUI"));
  AdrenalineMinusUI = _template(join(kUiPrefabs, "AdrenalineMinusUI"));
  MinusOneArcadeCoin = _template(join(kUiPrefabs, "MinusOneArcadeCoin"));
  NumbersPopUpMotion = _template(join(kUiPrefabs, "NumbersPopUpMotion"));
  Boom_Animation = _template(join(kUiPrefabs, "Boom_Animation"));
  std::vector<engine::ObjectId> arghs;
  for (int i = 0; i < 3; ++i) arghs.push_back(_template(join(kUiPrefabs, "Argh_Animation_" + std::to_string(i))));
  Arghs_Animations_List = std::move(arghs);
  EN_H_DisplayerUI = _template(join(kUiPrefabs, "EN_H_DisplayerUI"));
  BARR_H_DisplayerUI = _template(join(kUiPrefabs, "BARR_H_DisplayerUI"));
  WeaponReloadsUI = _template(join(kUiPrefabs, "WeaponReloadsUI"));
  Go_UI = _template(join(kUiPrefabs, "Go_UI"));
  BossIncoming_UI = _template(join(kUiPrefabs, "BossIncoming_UI"));
  Attack_UI = _template(join(kUiPrefabs, "Attack_UI"));
  DontFallBack_UI = _template(join(kUiPrefabs, "DontFallBack_UI"));
  DontLetThemThrough_UI = _template(join(kUiPrefabs, "DontLetThemThrough_UI"));
  Gun_RifleOnUI = _template(join(kUiPrefabs, "Gun_RifleOnUI"));
  Gun_MachinegunOnUI = _template(join(kUiPrefabs, "Gun_MachinegunOnUI"));
  ScalingObject = _animation("04_UI_AND_DISPLAY/Animations/ScalingObjectUI_Anim");
  Rifle_sprite = _sprite(join(kUiTexts, "Rifle_sprite"));
  Machinegun_sprite = _sprite(join(kUiTexts, "Machinegun_sprite"));
  Grenade_0 = _sprite(join(kUiTexts, "Grenade_0_UI"));
  Grenade_1 = _sprite(join(kUiTexts, "Grenade_1_UI"));
  Star_0 = _sprite(join(kUiTexts, "Star_0_UI"));
  Star_1 = _sprite(join(kUiTexts, "Star_1_UI"));
  std::unordered_map<std::string, Sprite> backgrounds;
  for (int i = 0; i <= 4; ++i) {
    backgrounds["ArcadeBackground_" + std::to_string(i)] =
        _sprite("04_UI_AND_DISPLAY/MainScreen/ArcadeMenuBackground_spr_" + std::to_string(i));
  }
  ArcadeBackgrounds_Dictionary = std::move(backgrounds);
  std::unordered_map<std::string, Sprite> hit_backgrounds;
  for (int i = 0; i <= 3; ++i) {
    hit_backgrounds["HitCounterBackgroundEffect_" + std::to_string(i)] =
        _sprite(join(kUiTexts, "HitCounterBackgroundEffect_spr_" + std::to_string(i)));
  }
  HitsCounterBackground_Dictionary = std::move(hit_backgrounds);
  Health_sprite = _sprite(join(kUiTexts, "HealthDisplay"));
  Gold_sprite = _sprite(join(kUiTexts, "GoldIconUI"));
  DoubleShoot_sprite = _sprite(join(kUiTexts, "DoubleShoot_UI"));
  Power_sprite = _sprite(join(kUiTexts, "Power_UI"));
  PauseMenu = _template(join(kMenus, "PauseMenu"));
  PlayerDown_Arcade_Menu = _template(join(kMenus, "PlayerDown_Arcade_Menu"));
  PlayerDown_Fortress_Menu = _template(join(kMenus, "PlayerDown_Fortress_Menu"));
  StageTextEnding = _template(join(kUiPrefabs, "StageTextEnding"));
  StageTextInitialitation = _template(join(kUiPrefabs, "StageTextInitialitation"));
  TextFadeInOut_Effect = _template(join(kUiPrefabs, "TextFadeInOut_Effect"));
  WaveWarning = _template(join(kUiPrefabs, "WaveWarning"));
  NewRecord = _template(join(kUiPrefabs, "NewRecord"));
  StageBlackIntro = _template(join(kUiPrefabs, "Stage_BlackIntro"));
  StageBlackEnding = _template(join(kUiPrefabs, "Stage_BlackEnding"));
}

void RS_Manager::_loading_Tutorial_Elements() {
  std::unordered_map<std::string, engine::ObjectId> made;
  for (const std::string& key : TutorialKeys()) {
    made[key] = _tutorial("04_UI_AND_DISPLAY/Tutorial_Displays/Tutorial_" + key);
  }
  Tutorial_Dictionary = std::move(made);
}

void RS_Manager::_loading_FXs() {
  FlareLight_Blue = _template(join(kEffects, "FlareLight_Blue"));
  FlareLight_Low = _template(join(kEffects, "FlareLight_Low"));
  FlareLight_Middle = _template(join(kEffects, "FlareLight_Middle"));
  FlareLight_Heavy = _template(join(kEffects, "FlareLight_Heavy"));
  FlareLight_BulletHit = _template(join(kEffects, "FlareLight_BulletHit"));
  PlayerShot = _template(join(kEffects, "PlayerShot"));
  Grenade = _template(join(kEffects, "Grenade"));
  GrenadeExplosion = _template(join(kEffects, "GrenadeExplosion"));
  BombCrater = _template(join(kEffects, "BombCrater"));
  ShotEnemy_00 = _template(join(kEffects, "ShotEnemy_00"));
  ShotEnemy_01 = _template(join(kEffects, "ShotEnemy_01"));
  ShotEnemy_02 = _template(join(kEffects, "ShotEnemy_02"));
  ShotEnemyExplosion = _template(join(kEffects, "ShotEnemyExplosion"));
  StationaryEnemyExplosion = _template(join(kEffects, "StationaryEnemyExplosion"));
}

void RS_Manager::_loading_BSO() {
  std::unordered_map<std::string, Clip> made;
  for (const std::string& key : SoundKeys()) made[key] = _clip(SoundPath(key));
  FXSoundsDictionary = std::move(made);
}

engine::ResourceStore* RS_Manager::_store() const { return world().system<engine::ResourceStore>(); }

engine::ObjectId RS_Manager::_template(std::string_view path) const {
  engine::ResourceStore* store = _store();
  if (!store) return {};
  const engine::Asset asset = store->load(path);
  return asset.kind == engine::ResourceKind::Template && asset.object_template ? asset.object_template->id()
                                                                               : engine::ObjectId{};
}

RS_Manager::Animation RS_Manager::_animation(std::string_view path) const {
  engine::ResourceStore* store = _store();
  if (!store) return {};
  const engine::Asset asset = store->load(path);
  return asset.kind == engine::ResourceKind::Animation ? asset.animation : nullptr;
}

RS_Manager::Texture RS_Manager::_texture(std::string_view path) const {
  engine::ResourceStore* store = _store();
  return store ? store->texture(path) : nullptr;
}

RS_Manager::Sprite RS_Manager::_sprite(std::string_view path) const {
  engine::ResourceStore* store = _store();
  return store ? store->sprite(path) : nullptr;
}

engine::ObjectId RS_Manager::_tutorial(std::string_view path) const {
  engine::ResourceStore* store = _store();
  const engine::SceneObject* loaded = store ? store->object_template(path) : nullptr;
  return loaded ? loaded->id() : engine::ObjectId{};
}

RS_Manager::Clip RS_Manager::_clip(std::string_view path) const {
  engine::ResourceStore* store = _store();
  return store ? store->audio_clip(path) : nullptr;
}

void RS_Manager::register_statics() {
  engine::StaticState::add(
      "RS_Manager",
      [](engine::FieldVisitor& f) {
        object_field(f, "_instance", _instance);
        for (const std::string& key : sorted_keys(scenario_prefabs_dict)) {
          std::string shown = scenario_prefabs_dict.at(key).path;
          f.field("scenario_prefabs_dict." + key, shown);
        }
        object_field(f, "GunPlayer_Light", GunPlayer_Light);
        object_field(f, "GunPlayer_Middle", GunPlayer_Middle);
        object_field(f, "CameraBlocker", CameraBlocker);
        asset_dict_fields(f, "Textures_Dictionary", Textures_Dictionary);
        object_field(f, "ST_Managers", ST_Managers);
        object_field(f, "HitStainUI", HitStainUI);
        object_field(f, "RewardCollectedUI", RewardCollectedUI);
        object_field(f, "HealthCollectedUI", HealthCollectedUI);
        object_field(f, "EnemyDestroyedUI", EnemyDestroyedUI);
        object_field(f, "LowHealthUI", LowHealthUI);
        object_field(f, "GameOverUI", GameOverUI);
        object_field(f, "BlackFadeOutUI", BlackFadeOutUI);
        object_field(f, "BlackFadeInUI", BlackFadeInUI);
        object_field(f, "AdrenalinePlusUI", AdrenalinePlusUI);
        object_field(f, "AdrenalineMinusUI", AdrenalineMinusUI);
        object_field(f, "MinusOneArcadeCoin", MinusOneArcadeCoin);
        object_field(f, "NumbersPopUpMotion", NumbersPopUpMotion);
        object_field(f, "Boom_Animation", Boom_Animation);
        for (std::size_t i = 0; i < Arghs_Animations_List.size(); ++i) {
          object_field(f, "Arghs_Animations_List." + std::to_string(i), Arghs_Animations_List[i]);
        }
        object_field(f, "EN_H_DisplayerUI", EN_H_DisplayerUI);
        object_field(f, "BARR_H_DisplayerUI", BARR_H_DisplayerUI);
        object_field(f, "WeaponReloadsUI", WeaponReloadsUI);
        object_field(f, "Go_UI", Go_UI);
        object_field(f, "BossIncoming_UI", BossIncoming_UI);
        object_field(f, "Attack_UI", Attack_UI);
        object_field(f, "DontFallBack_UI", DontFallBack_UI);
        object_field(f, "DontLetThemThrough_UI", DontLetThemThrough_UI);
        object_field(f, "Gun_RifleOnUI", Gun_RifleOnUI);
        object_field(f, "Gun_MachinegunOnUI", Gun_MachinegunOnUI);
        asset_field(f, "ScalingObject", ScalingObject);
        asset_field(f, "Rifle_sprite", Rifle_sprite);
        asset_field(f, "Machinegun_sprite", Machinegun_sprite);
        asset_field(f, "Grenade_0", Grenade_0);
        asset_field(f, "Grenade_1", Grenade_1);
        asset_field(f, "Star_0", Star_0);
        asset_field(f, "Star_1", Star_1);
        asset_dict_fields(f, "ArcadeBackgrounds_Dictionary", ArcadeBackgrounds_Dictionary);
        asset_dict_fields(f, "HitsCounterBackground_Dictionary", HitsCounterBackground_Dictionary);
        asset_field(f, "Health_sprite", Health_sprite);
        asset_field(f, "Gold_sprite", Gold_sprite);
        asset_field(f, "DoubleShoot_sprite", DoubleShoot_sprite);
        asset_field(f, "Power_sprite", Power_sprite);
        object_field(f, "PauseMenu", PauseMenu);
        object_field(f, "PlayerDown_Arcade_Menu", PlayerDown_Arcade_Menu);
        object_field(f, "PlayerDown_Fortress_Menu", PlayerDown_Fortress_Menu);
        object_field(f, "StageTextEnding", StageTextEnding);
        object_field(f, "StageTextInitialitation", StageTextInitialitation);
        object_field(f, "TextFadeInOut_Effect", TextFadeInOut_Effect);
        object_field(f, "WaveWarning", WaveWarning);
        object_field(f, "NewRecord", NewRecord);
        object_field(f, "StageBlackIntro", StageBlackIntro);
        object_field(f, "StageBlackEnding", StageBlackEnding);
        for (const std::string& key : sorted_keys(Tutorial_Dictionary)) {
          object_field(f, "Tutorial_Dictionary." + key, Tutorial_Dictionary.at(key));
        }
        object_field(f, "FlareLight_Blue", FlareLight_Blue);
        object_field(f, "FlareLight_Low", FlareLight_Low);
        object_field(f, "FlareLight_Middle", FlareLight_Middle);
        object_field(f, "FlareLight_Heavy", FlareLight_Heavy);
        object_field(f, "FlareLight_BulletHit", FlareLight_BulletHit);
        object_field(f, "PlayerShot", PlayerShot);
        object_field(f, "Grenade", Grenade);
        object_field(f, "GrenadeExplosion", GrenadeExplosion);
        object_field(f, "BombCrater", BombCrater);
        object_field(f, "ShotEnemy_00", ShotEnemy_00);
        object_field(f, "ShotEnemy_01", ShotEnemy_01);
        object_field(f, "ShotEnemy_02", ShotEnemy_02);
        object_field(f, "ShotEnemyExplosion", ShotEnemyExplosion);
        object_field(f, "StationaryEnemyExplosion", StationaryEnemyExplosion);
        asset_dict_fields(f, "FXSoundsDictionary", FXSoundsDictionary);
      },
      [] {
        _instance = {};
        scenario_prefabs_dict.clear();
        GunPlayer_Light = GunPlayer_Middle = CameraBlocker = {};
        Textures_Dictionary.clear();
        ST_Managers = HitStainUI = RewardCollectedUI = HealthCollectedUI = EnemyDestroyedUI = LowHealthUI = {};
        GameOverUI = BlackFadeOutUI = BlackFadeInUI = AdrenalinePlusUI = AdrenalineMinusUI = {};
        MinusOneArcadeCoin = NumbersPopUpMotion = Boom_Animation = {};
        Arghs_Animations_List.clear();
        EN_H_DisplayerUI = BARR_H_DisplayerUI = WeaponReloadsUI = Go_UI = BossIncoming_UI = Attack_UI = {};
        DontFallBack_UI = DontLetThemThrough_UI = Gun_RifleOnUI = Gun_MachinegunOnUI = {};
        ScalingObject = nullptr;
        Rifle_sprite = Machinegun_sprite = Grenade_0 = Grenade_1 = Star_0 = Star_1 = nullptr;
        ArcadeBackgrounds_Dictionary.clear();
        HitsCounterBackground_Dictionary.clear();
        Health_sprite = Gold_sprite = DoubleShoot_sprite = Power_sprite = nullptr;
        PauseMenu = PlayerDown_Arcade_Menu = PlayerDown_Fortress_Menu = {};
        StageTextEnding = StageTextInitialitation = TextFadeInOut_Effect = WaveWarning = NewRecord = {};
        StageBlackIntro = StageBlackEnding = {};
        Tutorial_Dictionary.clear();
        FlareLight_Blue = FlareLight_Low = FlareLight_Middle = FlareLight_Heavy = FlareLight_BulletHit = {};
        PlayerShot = Grenade = GrenadeExplosion = BombCrater = {};
        ShotEnemy_00 = ShotEnemy_01 = ShotEnemy_02 = ShotEnemyExplosion = StationaryEnemyExplosion = {};
        FXSoundsDictionary.clear();
      });
}

}  // namespace game
