/*
 * Loads templates, sprites, animations, textures, tutorial displays and sounds into statics at
 * creation, so other code can reach them by name without asking the resource store. Single assets
 * sit in the kSlots table, and a loading step fills the slots whose path begins with its folder.
 * Families of assets go into dictionaries or a list, built in a local container and then moved
 * into the static, so loading again replaces the old contents whole. Without a resource store the
 * same steps still run and leave empty ids, null pointers and an empty scenario dictionary.
 */
#include "game/resources/RS_Manager.h"

#include <utility>
#include <variant>

#include "engine/log.h"
#include "engine/resources/resource_store.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/common/single_instance.h"
#include "game/common/static_fields.h"

namespace game {

namespace {

constexpr std::string_view kUiPrefabs = "04_UI_AND_DISPLAY/UI_Prefabs/";
constexpr std::string_view kUiTexts = "04_UI_AND_DISPLAY/TEXTs/";

// Adds no separator, so folder has to end with a slash.
std::string join(std::string_view folder, std::string_view name) {
  std::string path(folder);
  path += name;
  return path;
}

// A single slot of the registry: its name in the state dump, its resource path and its static.
struct Slot {
  const char* name;
  std::string_view path;
  // Points at the static to fill. The pointer's type selects the matching _load overload when the
  // slot is visited.
  std::variant<RS_Manager::Template*, RS_Manager::Sprite*, RS_Manager::Animation*> held;
};

// Kind goes unused, because the address of the static already carries the type.
#define RS_MANAGER_SLOT_ENTRY(Kind, Name, Path) Slot{#Name, Path, &RS_Manager::Name},
const Slot kSlots[] = {RS_MANAGER_SLOTS(RS_MANAGER_SLOT_ENTRY)};
#undef RS_MANAGER_SLOT_ENTRY

}  // namespace

const std::vector<std::string>& RS_Manager::TextureKeys() {
  // Built once, on the first call, and shared afterwards. Eleven bases over five scenes, less two
  // skipped combinations, give 53 keys.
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
        // The scene number gets a fixed leading zero: "Enemy_Tank" in scene 3 becomes
        // "Enemy_Tank_03_D". The result serves as dictionary key and as file name.
        made.push_back(std::string(base) + "_0" + std::to_string(scene) + "_D");
      }
    }
    return made;
  }();
  return keys;
}

// Each key is also the ending of its template's path, so "Gold" loads "Tutorial_Gold" and renaming
// a key means renaming the resource.
const std::vector<std::string>& RS_Manager::TutorialKeys() {
  static const std::vector<std::string> keys = {"Fortress", "Movement", "HitsCounter",       "Grenade",
                                                "Gold",     "Power",    "EndBarrierEnemies", "EndBarrierPlayer"};
  return keys;
}

// A sound has to be listed here to be loaded; AUD_Manager treats a key outside this list as
// unknown and plays no clip for it. SoundPath turns each key into a resource path.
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

// Derives the path by shortening the ending "_Sound" to "_S": "Reload_Sound" gives
// "05_EFFECTS/AUDIO/Reload_S". A key without that ending is used unchanged.
std::string RS_Manager::SoundPath(std::string_view key) {
  const std::string folder = "05_EFFECTS/AUDIO/";
  // These two keys have file names that the ending rule would not produce, so they are answered
  // before it.
  if (key == "HealthCollected_Sound") return folder + "PowerUp_HealthCollected_S";
  if (key == "Explosion_Sound") return folder + "StationaryExplosion_S";
  std::string name(key);
  constexpr std::string_view kSuffix = "_Sound";
  // The length test comes first because the unsigned subtraction would wrap round for a key
  // shorter than the suffix.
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
      // A copy, because the asset is moved into the map further down.
      const std::string name = asset.name;
      // The first asset of a name wins, in the order the store returns them; later ones are only
      // reported.
      if (made.count(name)) {
        engine::warn("RS_Manager: two assets named \"" + name + "\" in " + std::string(path_in_assets_folder) +
                     "; keeping " + made[name].path);
        continue;
      }
      made.emplace(name, std::move(asset));
    }
  }
  // Done without a store as well, so dict then ends up empty instead of keeping its old contents.
  dict = std::move(made);
}

void RS_Manager::_loading_Guns() { _loading_slots_under("02_PLAYER_AND_ENEMIES/GUNS_Prefabs/"); }

void RS_Manager::_loading_Camera_Blocker() { _loading_slots_under("02_PLAYER_AND_ENEMIES/MISC/"); }

void RS_Manager::_loading_Textures() {
  std::unordered_map<std::string, Texture> made;
  // Each key gets an entry even if its texture is null, so finding a key does not prove there is a
  // texture.
  for (const std::string& key : TextureKeys()) made[key] = _texture("01_MODEL/TEXTs/" + key);
  Textures_Dictionary = std::move(made);
}

void RS_Manager::_loading_ST_Managers() { _loading_slots_under("08_MANAGERS/"); }

void RS_Manager::_loading_UI_Effects_Menus() {
  // This prefix takes in the UI slots of every subfolder; the numbered families below are not
  // slots and are loaded one by one.
  _loading_slots_under("04_UI_AND_DISPLAY/");
  // Sized in advance so that each animation sits at the index in its file name; one that fails
  // leaves an empty id there and does not shift the others.
  TemplateList arghs(3);
  for (int i = 0; i < 3; ++i) _load(arghs[i], join(kUiPrefabs, "Argh_Animation_" + std::to_string(i)));
  Arghs_Animations_List = std::move(arghs);
  SpriteDict backgrounds;
  for (int i = 0; i <= 4; ++i) {
    // The subscript creates the entry that _load then fills. Key and file name differ:
    // "ArcadeBackground_2" comes from "ArcadeMenuBackground_spr_2".
    _load(backgrounds["ArcadeBackground_" + std::to_string(i)],
          "04_UI_AND_DISPLAY/MainScreen/ArcadeMenuBackground_spr_" + std::to_string(i));
  }
  ArcadeBackgrounds_Dictionary = std::move(backgrounds);
  SpriteDict hit_backgrounds;
  for (int i = 0; i <= 3; ++i) {
    _load(hit_backgrounds["HitCounterBackgroundEffect_" + std::to_string(i)],
          join(kUiTexts, "HitCounterBackgroundEffect_spr_" + std::to_string(i)));
  }
  HitsCounterBackground_Dictionary = std::move(hit_backgrounds);
}

// A slot is loaded only if some loading step passes a folder that its path starts with, so a slot
// in a new folder needs a call of its own.
void RS_Manager::_loading_slots_under(std::string_view folder) {
  for (const Slot& slot : kSlots) {
    // A path shorter than the folder gives a shorter substring and does not match. The folder's
    // final slash keeps a sibling with a longer name from matching.
    if (slot.path.substr(0, folder.size()) == folder) {
      std::visit([&](auto* held) { _load(*held, slot.path); }, slot.held);
    }
  }
}

void RS_Manager::_loading_Tutorial_Elements() {
  std::unordered_map<std::string, engine::ObjectId> made;
  for (const std::string& key : TutorialKeys()) {
    made[key] = _tutorial("04_UI_AND_DISPLAY/Tutorial_Displays/Tutorial_" + key);
  }
  Tutorial_Dictionary = std::move(made);
}

void RS_Manager::_loading_FXs() { _loading_slots_under("05_EFFECTS/Prefabs/"); }

void RS_Manager::_loading_BSO() {
  std::unordered_map<std::string, Clip> made;
  for (const std::string& key : SoundKeys()) made[key] = _clip(SoundPath(key));
  FXSoundsDictionary = std::move(made);
}

// Returns null when the world has no resource store, which each caller checks.
engine::ResourceStore* RS_Manager::_store() const { return world().system<engine::ResourceStore>(); }

void RS_Manager::_load(Template& slot, std::string_view path) const {
  engine::ResourceStore* store = _store();
  const engine::Asset asset = store ? store->load(path) : engine::Asset{};
  // Anything but a template that holds an object clears the slot, so no id from an earlier load
  // remains. Only the id is kept, and users resolve it in the world when they need the object.
  slot =
      asset.kind == engine::ResourceKind::Template && asset.object_template ? asset.object_template->id() : Template{};
}

void RS_Manager::_load(Animation& slot, std::string_view path) const {
  engine::ResourceStore* store = _store();
  const engine::Asset asset = store ? store->load(path) : engine::Asset{};
  // An asset of another kind gives null, also replacing what the slot held.
  slot = asset.kind == engine::ResourceKind::Animation ? asset.animation : nullptr;
}

RS_Manager::Texture RS_Manager::_texture(std::string_view path) const {
  engine::ResourceStore* store = _store();
  return store ? store->texture(path) : nullptr;
}

void RS_Manager::_load(Sprite& slot, std::string_view path) const {
  engine::ResourceStore* store = _store();
  slot = store ? store->sprite(path) : nullptr;
}

engine::ObjectId RS_Manager::_tutorial(std::string_view path) const {
  engine::ResourceStore* store = _store();
  const engine::SceneObject* loaded = store ? store->object_template(path) : nullptr;
  // Returns the id instead of writing a slot, because the tutorial displays live in a dictionary.
  return loaded ? loaded->id() : engine::ObjectId{};
}

RS_Manager::Clip RS_Manager::_clip(std::string_view path) const {
  engine::ResourceStore* store = _store();
  return store ? store->audio_clip(path) : nullptr;
}

// Registers two callbacks, one that dumps the statics and one that resets them. Both walk kSlots
// besides the macro list, so a new entry in RS_MANAGER_SLOTS is covered without a change here.
void RS_Manager::register_statics() {
  engine::StaticState::add(
      "RS_Manager",
      [](engine::FieldVisitor& fields) {
        RS_MANAGER_STATICS(HEDGEROW_STATIC_DUMP)
        for (const Slot& slot : kSlots) {
          std::visit([&](auto* held) { static_field(fields, slot.name, *held); }, slot.held);
        }
      },
      [] {
        // Resetting only empties the statics; the loading steps have to run again before they hold
        // assets.
        RS_MANAGER_STATICS(HEDGEROW_STATIC_RESET)
        for (const Slot& slot : kSlots) std::visit([](auto* held) { *held = {}; }, slot.held);
      });
}

}  // namespace game
