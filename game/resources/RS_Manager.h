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

namespace engine {
class ResourceStore;
}

namespace game {

class RS_Manager : public engine::ComponentOf<RS_Manager, engine::Behaviour> {
 public:
  using Texture = std::shared_ptr<const engine::Texture>;
  using Sprite = std::shared_ptr<const engine::Sprite>;
  using Clip = std::shared_ptr<const engine::AudioClip>;
  using Animation = std::shared_ptr<const engine::AnimationClip>;

  static engine::ObjectId _instance;  // the surviving registry's object

  // Every asset of the folder "scenario_gameprefabs" by its own name ("Player", "Rewards_Gold", ...).
  static std::unordered_map<std::string, engine::Asset> scenario_prefabs_dict;
  static engine::ObjectId GunPlayer_Light;
  static engine::ObjectId GunPlayer_Middle;
  static engine::ObjectId CameraBlocker;
  // 53 stage-variant textures: "Enemy_Tank_01_D" -> "01_MODEL/TEXTs/Enemy_Tank_01_D".
  static std::unordered_map<std::string, Texture> Textures_Dictionary;
  static engine::ObjectId ST_Managers;
  static engine::ObjectId HitStainUI;
  static engine::ObjectId RewardCollectedUI;
  static engine::ObjectId HealthCollectedUI;
  static engine::ObjectId EnemyDestroyedUI;
  static engine::ObjectId LowHealthUI;
  static engine::ObjectId GameOverUI;
  static engine::ObjectId BlackFadeOutUI;
  static engine::ObjectId BlackFadeInUI;
  static engine::ObjectId AdrenalinePlusUI;
  static engine::ObjectId AdrenalineMinusUI;
  static engine::ObjectId MinusOneArcadeCoin;
  static engine::ObjectId NumbersPopUpMotion;
  static engine::ObjectId Boom_Animation;
  static std::vector<engine::ObjectId> Arghs_Animations_List;  // always 3, indices 0 to 2
  static engine::ObjectId EN_H_DisplayerUI;
  static engine::ObjectId BARR_H_DisplayerUI;
  static engine::ObjectId WeaponReloadsUI;
  static engine::ObjectId Go_UI;
  static engine::ObjectId BossIncoming_UI;
  static engine::ObjectId Attack_UI;
  static engine::ObjectId DontFallBack_UI;
  static engine::ObjectId DontLetThemThrough_UI;
  static engine::ObjectId Gun_RifleOnUI;
  static engine::ObjectId Gun_MachinegunOnUI;
  static Animation ScalingObject;
  static Sprite Rifle_sprite;
  static Sprite Machinegun_sprite;
  static Sprite Grenade_0;
  static Sprite Grenade_1;
  static Sprite Star_0;
  static Sprite Star_1;
  static std::unordered_map<std::string, Sprite> ArcadeBackgrounds_Dictionary;      // "ArcadeBackground_0".."4"
  static std::unordered_map<std::string, Sprite> HitsCounterBackground_Dictionary;  // "..Effect_0".."3"
  static Sprite Health_sprite;
  static Sprite Gold_sprite;
  static Sprite DoubleShoot_sprite;
  static Sprite Power_sprite;
  static engine::ObjectId PauseMenu;
  static engine::ObjectId PlayerDown_Arcade_Menu;
  static engine::ObjectId PlayerDown_Fortress_Menu;
  static engine::ObjectId StageTextEnding;
  static engine::ObjectId StageTextInitialitation;
  static engine::ObjectId TextFadeInOut_Effect;
  static engine::ObjectId WaveWarning;
  static engine::ObjectId NewRecord;
  static engine::ObjectId StageBlackIntro;
  static engine::ObjectId StageBlackEnding;
  // The 8 tutorial panels: "Movement" -> "04_UI_AND_DISPLAY/Tutorial_Displays/Tutorial_Movement".
  static std::unordered_map<std::string, engine::ObjectId> Tutorial_Dictionary;
  static engine::ObjectId FlareLight_Blue;
  static engine::ObjectId FlareLight_Low;
  static engine::ObjectId FlareLight_Middle;
  static engine::ObjectId FlareLight_Heavy;
  static engine::ObjectId FlareLight_BulletHit;
  static engine::ObjectId PlayerShot;
  static engine::ObjectId Grenade;
  static engine::ObjectId GrenadeExplosion;
  static engine::ObjectId BombCrater;
  static engine::ObjectId ShotEnemy_00;
  static engine::ObjectId ShotEnemy_01;
  static engine::ObjectId ShotEnemy_02;
  static engine::ObjectId ShotEnemyExplosion;
  static engine::ObjectId StationaryEnemyExplosion;
  // The 33 sound clips: "Fanfare_Sound" -> "05_EFFECTS/AUDIO/Fanfare_S".
  static std::unordered_map<std::string, Clip> FXSoundsDictionary;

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

  static void register_statics();

 private:
  engine::ResourceStore* _store() const;
  // Untyped load, held only when the asset is a template / the animation.
  engine::ObjectId _template(std::string_view path) const;
  Animation _animation(std::string_view path) const;
  Texture _texture(std::string_view path) const;
  Sprite _sprite(std::string_view path) const;
  engine::ObjectId _tutorial(std::string_view path) const;
  Clip _clip(std::string_view path) const;
};

}  // namespace game
