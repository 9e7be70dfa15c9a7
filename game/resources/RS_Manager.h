#pragma once
// The resource registry: at its creation step it loads, through the world's
// engine::ResourceStore, every template, texture, sprite, animation and sound clip the game
// reads, into named static slots, lists and dictionaries, looked up by the exact keys below.
// Its object survives scene loads; a later copy removes itself (at the end of the frame) but
// still refills every slot, with new containers of the same (shared) assets.
//
// Kinds of slot: an object template is held as the template root's handle (none when the
// asset is missing or not a template); textures, sprites, clips and the animation as shared
// assets (empty when missing). A missing asset is not reported: its slot stays empty and a
// dictionary keeps its key with an empty entry. Without a resource store every slot is empty.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/resources/assets.h"
#include "game/common/static_fields.h"

namespace engine {
class ResourceStore;
}

namespace game {

// The single slots, one line each: kind (Template, Sprite or Animation), name, resource path. A
// slot holds its asset while it is of that kind; the loading steps fill the slots by folder.
#define RS_MANAGER_SLOTS(X)                                                                        \
  X(Template, GunPlayer_Light, "02_PLAYER_AND_ENEMIES/GUNS_Prefabs/GunPlayer_Light")               \
  X(Template, GunPlayer_Middle, "02_PLAYER_AND_ENEMIES/GUNS_Prefabs/GunPlayer_Middle")             \
  X(Template, CameraBlocker, "02_PLAYER_AND_ENEMIES/MISC/Camera_Blocker")                          \
  X(Template, ST_Managers, "08_MANAGERS/00_STAGE_MANAGERS")                                        \
  X(Template, HitStainUI, "04_UI_AND_DISPLAY/UI_Prefabs/HitStainUI")                               \
  X(Template, RewardCollectedUI, "04_UI_AND_DISPLAY/UI_Prefabs/RewardCollectedUI")                 \
  X(Template, HealthCollectedUI, "04_UI_AND_DISPLAY/UI_Prefabs/HealthCollectedUI")                 \
  X(Template, EnemyDestroyedUI, "04_UI_AND_DISPLAY/UI_Prefabs/EnemyDestroyedUI")                   \
  X(Template, LowHealthUI, "04_UI_AND_DISPLAY/UI_Prefabs/LowHealthUI")                             \
  X(Template, GameOverUI, "04_UI_AND_DISPLAY/UI_Prefabs/GameOverTextAnimation")                    \
  X(Template, BlackFadeOutUI, "04_UI_AND_DISPLAY/UI_Prefabs/BlackFadeOutUI")                       \
  X(Template, BlackFadeInUI, "04_UI_AND_DISPLAY/UI_Prefabs/BlackFadeInUI")                         \
  X(Template, AdrenalinePlusUI, "04_UI_AND_DISPLAY/UI_Prefabs/AdrenalinePlusUI")                   \
  X(Template, AdrenalineMinusUI, "04_UI_AND_DISPLAY/UI_Prefabs/AdrenalineMinusUI")                 \
  X(Template, MinusOneArcadeCoin, "04_UI_AND_DISPLAY/UI_Prefabs/MinusOneArcadeCoin")               \
  X(Template, NumbersPopUpMotion, "04_UI_AND_DISPLAY/UI_Prefabs/NumbersPopUpMotion")               \
  X(Template, Boom_Animation, "04_UI_AND_DISPLAY/UI_Prefabs/Boom_Animation")                       \
  X(Template, EN_H_DisplayerUI, "04_UI_AND_DISPLAY/UI_Prefabs/EN_H_DisplayerUI")                   \
  X(Template, BARR_H_DisplayerUI, "04_UI_AND_DISPLAY/UI_Prefabs/BARR_H_DisplayerUI")               \
  X(Template, WeaponReloadsUI, "04_UI_AND_DISPLAY/UI_Prefabs/WeaponReloadsUI")                     \
  X(Template, Go_UI, "04_UI_AND_DISPLAY/UI_Prefabs/Go_UI")                                         \
  X(Template, BossIncoming_UI, "04_UI_AND_DISPLAY/UI_Prefabs/BossIncoming_UI")                     \
  X(Template, Attack_UI, "04_UI_AND_DISPLAY/UI_Prefabs/Attack_UI")                                 \
  X(Template, DontFallBack_UI, "04_UI_AND_DISPLAY/UI_Prefabs/DontFallBack_UI")                     \
  X(Template, DontLetThemThrough_UI, "04_UI_AND_DISPLAY/UI_Prefabs/DontLetThemThrough_UI")         \
  X(Template, Gun_RifleOnUI, "04_UI_AND_DISPLAY/UI_Prefabs/Gun_RifleOnUI")                         \
  X(Template, Gun_MachinegunOnUI, "04_UI_AND_DISPLAY/UI_Prefabs/Gun_MachinegunOnUI")               \
  X(Animation, ScalingObject, "04_UI_AND_DISPLAY/Animations/ScalingObjectUI_Anim")                 \
  X(Sprite, Rifle_sprite, "04_UI_AND_DISPLAY/TEXTs/Rifle_sprite")                                  \
  X(Sprite, Machinegun_sprite, "04_UI_AND_DISPLAY/TEXTs/Machinegun_sprite")                        \
  X(Sprite, Grenade_0, "04_UI_AND_DISPLAY/TEXTs/Grenade_0_UI")                                     \
  X(Sprite, Grenade_1, "04_UI_AND_DISPLAY/TEXTs/Grenade_1_UI")                                     \
  X(Sprite, Star_0, "04_UI_AND_DISPLAY/TEXTs/Star_0_UI")                                           \
  X(Sprite, Star_1, "04_UI_AND_DISPLAY/TEXTs/Star_1_UI")                                           \
  X(Sprite, Health_sprite, "04_UI_AND_DISPLAY/TEXTs/HealthDisplay")                                \
  X(Sprite, Gold_sprite, "04_UI_AND_DISPLAY/TEXTs/GoldIconUI")                                     \
  X(Sprite, DoubleShoot_sprite, "04_UI_AND_DISPLAY/TEXTs/DoubleShoot_UI")                          \
  X(Sprite, Power_sprite, "04_UI_AND_DISPLAY/TEXTs/Power_UI")                                      \
  X(Template, PauseMenu, "04_UI_AND_DISPLAY/Menu_Prefabs/PauseMenu")                               \
  X(Template, PlayerDown_Arcade_Menu, "04_UI_AND_DISPLAY/Menu_Prefabs/PlayerDown_Arcade_Menu")     \
  X(Template, PlayerDown_Fortress_Menu, "04_UI_AND_DISPLAY/Menu_Prefabs/PlayerDown_Fortress_Menu") \
  X(Template, StageTextEnding, "04_UI_AND_DISPLAY/UI_Prefabs/StageTextEnding")                     \
  X(Template, StageTextInitialitation, "04_UI_AND_DISPLAY/UI_Prefabs/StageTextInitialitation")     \
  X(Template, TextFadeInOut_Effect, "04_UI_AND_DISPLAY/UI_Prefabs/TextFadeInOut_Effect")           \
  X(Template, WaveWarning, "04_UI_AND_DISPLAY/UI_Prefabs/WaveWarning")                             \
  X(Template, NewRecord, "04_UI_AND_DISPLAY/UI_Prefabs/NewRecord")                                 \
  X(Template, StageBlackIntro, "04_UI_AND_DISPLAY/UI_Prefabs/Stage_BlackIntro")                    \
  X(Template, StageBlackEnding, "04_UI_AND_DISPLAY/UI_Prefabs/Stage_BlackEnding")                  \
  X(Template, FlareLight_Blue, "05_EFFECTS/Prefabs/FlareLight_Blue")                               \
  X(Template, FlareLight_Low, "05_EFFECTS/Prefabs/FlareLight_Low")                                 \
  X(Template, FlareLight_Middle, "05_EFFECTS/Prefabs/FlareLight_Middle")                           \
  X(Template, FlareLight_Heavy, "05_EFFECTS/Prefabs/FlareLight_Heavy")                             \
  X(Template, FlareLight_BulletHit, "05_EFFECTS/Prefabs/FlareLight_BulletHit")                     \
  X(Template, PlayerShot, "05_EFFECTS/Prefabs/PlayerShot")                                         \
  X(Template, Grenade, "05_EFFECTS/Prefabs/Grenade")                                               \
  X(Template, GrenadeExplosion, "05_EFFECTS/Prefabs/GrenadeExplosion")                             \
  X(Template, BombCrater, "05_EFFECTS/Prefabs/BombCrater")                                         \
  X(Template, ShotEnemy_00, "05_EFFECTS/Prefabs/ShotEnemy_00")                                     \
  X(Template, ShotEnemy_01, "05_EFFECTS/Prefabs/ShotEnemy_01")                                     \
  X(Template, ShotEnemy_02, "05_EFFECTS/Prefabs/ShotEnemy_02")                                     \
  X(Template, ShotEnemyExplosion, "05_EFFECTS/Prefabs/ShotEnemyExplosion")                         \
  X(Template, StationaryEnemyExplosion, "05_EFFECTS/Prefabs/StationaryEnemyExplosion")

// The containers (and the surviving instance): type, name, default (see game/common/static_fields.h).
#define RS_MANAGER_STATICS(X)                                                                             \
  X(engine::ObjectId, _instance, {}) /* the surviving registry's object */                                \
  /* Every asset of the folder "scenario_gameprefabs" by its own name ("Player", "Rewards_Gold", ...). */ \
  X(AssetDict, scenario_prefabs_dict, {})                                                                 \
  /* 53 stage-variant textures: "Enemy_Tank_01_D" -> "01_MODEL/TEXTs/Enemy_Tank_01_D". */                 \
  X(TextureDict, Textures_Dictionary, {})                                                                 \
  X(TemplateList, Arghs_Animations_List, {})          /* always 3, indices 0 to 2 */                      \
  X(SpriteDict, ArcadeBackgrounds_Dictionary, {})     /* "ArcadeBackground_0".."4" */                     \
  X(SpriteDict, HitsCounterBackground_Dictionary, {}) /* "..Effect_0".."3" */                             \
  /* The 8 tutorial panels: "Movement" -> "04_UI_AND_DISPLAY/Tutorial_Displays/Tutorial_Movement". */     \
  X(TemplateDict, Tutorial_Dictionary, {})                                                                \
  /* The 33 sound clips: "Fanfare_Sound" -> "05_EFFECTS/AUDIO/Fanfare_S". */                              \
  X(ClipDict, FXSoundsDictionary, {})

#define RS_MANAGER_SLOT_MEMBER(Kind, Name, Path) static inline Kind Name = {};

class RS_Manager : public engine::ComponentOf<RS_Manager, engine::Behaviour> {
 public:
  using Texture = std::shared_ptr<const engine::Texture>;
  using Sprite = std::shared_ptr<const engine::Sprite>;
  using Clip = std::shared_ptr<const engine::AudioClip>;
  using Animation = std::shared_ptr<const engine::AnimationClip>;

  using Template = engine::ObjectId;  // an object template, held by its root's handle
  using AssetDict = std::unordered_map<std::string, engine::Asset>;
  using TextureDict = std::unordered_map<std::string, Texture>;
  using SpriteDict = std::unordered_map<std::string, Sprite>;
  using TemplateDict = std::unordered_map<std::string, Template>;
  using ClipDict = std::unordered_map<std::string, Clip>;
  using TemplateList = std::vector<Template>;

  RS_MANAGER_SLOTS(RS_MANAGER_SLOT_MEMBER)
  HEDGEROW_STATICS(RS_MANAGER_STATICS)

  // The whole vocabulary of the dictionaries with fixed keys, in their fixed order.
  static const std::vector<std::string>& TextureKeys();
  static const std::vector<std::string>& TutorialKeys();
  static const std::vector<std::string>& SoundKeys();
  // The resource path of a sound key ("_Sound" -> "_S", two keys differ).
  static std::string SoundPath(std::string_view key);

  void on_create() override;

  void _Singleton_Managing();
  // Every asset directly in the folder, under its own name; a new dictionary replaces the old.
  // A second asset of the same name is left out (the first, in name order, is kept).
  void loading_resources_dict(std::unordered_map<std::string, engine::Asset>& dict,
                              std::string_view path_in_assets_folder);
  void _loading_Guns();
  void _loading_Camera_Blocker();
  void _loading_Textures();
  void _loading_ST_Managers();
  void _loading_UI_Effects_Menus();
  void _loading_Tutorial_Elements();
  void _loading_FXs();
  void _loading_BSO();

 private:
  engine::ResourceStore* _store() const;
  // Every single slot whose resource path lies under folder, in the order of RS_MANAGER_SLOTS.
  void _loading_slots_under(std::string_view folder);
  // Fills a slot from its path. Templates and the animation load untyped and are held only when
  // they are of that kind.
  void _load(Template& slot, std::string_view path) const;
  void _load(Animation& slot, std::string_view path) const;
  void _load(Sprite& slot, std::string_view path) const;
  Texture _texture(std::string_view path) const;
  engine::ObjectId _tutorial(std::string_view path) const;
  Clip _clip(std::string_view path) const;
};

}  // namespace game
