#pragma once
// Every image, sound clip and animation file under assets/resources/ that the asset generator
// makes, with the look each one is painted or synthesized with. The generator writes exactly
// these files and the asset test checks exactly these files, so this is the one list of them.
// Paths are resource paths: relative to assets/resources/, without the file ending.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

enum class AssetKind { texture, sprite, sound_clip, animation };

// What a texture shows; the stage gives its palette.
enum class Surface {
  bunker,
  tank,
  flak_gun,
  turret,
  machine_gun_nest,
  armoured_car,
  heavy_tank,
  gate,
  enemy_uniform,
  hedgehogs,
  concrete_block,
  ground,
  player_uniform,
  boss_armour,
  ammo_crate,
  medical_crate,
  fuel_drums,
  sandbags,
  water,
  water_ripples,
};

struct TextureAsset {
  std::string path;
  Surface surface;
  int stage;  // 1 to 5: the stage palette; 0: the player's own colours
};

enum class SpriteLook {
  rifle,
  machine_gun,
  grenade_button,
  star,
  health,
  gold,
  double_shot,
  power,
  hit_counter_badge,
  arcade_background,
  tutorial_fortress,
  tutorial_movement,
  tutorial_hits_counter,
  tutorial_grenade,
  tutorial_gold,
  tutorial_power,
  tutorial_end_barrier_enemies,
  tutorial_end_barrier_player,
  pad,
  pause_button,
  panel,
  button,
  white,
  hit_stain,
  low_health_edge,
  destroyed_flash,
  black,
  boom_burst,
  shout_bubble,
  boss_warning_band,
  word_flash_band,
};

struct SpriteAsset {
  std::string path;
  SpriteLook look;
  int variant = 0;  // grenade and star: 0 off, 1 on; badges 0-3; backgrounds 0-4
};

enum class SoundLook {
  reward_chime,
  health_pickup,
  power_pickup,
  orchestra_hit,
  big_explosion,
  grenade_explosion,
  grenade_throw,
  bullet_hit,
  clip_ping,
  reload,
  enemy_rifle,
  enemy_machine_gun,
  enemy_cannon,
  hit_confirm,
  ready_chime,
  player_hit,
  player_rifle,
  player_machine_gun,
  victory,
  alarm,
  war_drums,
  plane_take_off,
  fanfare,
  arcade_music,
  fortress_music,
  spring_music,  // the four arcade stages' own loops, after their seasons (see stage_palette.h)
  autumn_music,
  winter_music,
  desert_music,
  speech,  // a line spoken by the speech synthesizer
};

struct SoundAsset {
  std::string path;
  SoundLook look;
  // dB of full scale of the loudest tenth of a second (loudness.h), chosen with the volume of
  // the speaker the sound plays on, so that what is heard is balanced (README.md).
  float loudness;
  std::string_view line = {};  // what is spoken, for SoundLook::speech
  int pitch = 50;              // speech synthesizer pitch, 0 to 99
};

struct AnimationAsset {
  std::string path;
  float length_seconds;
};

// The game's own icon at the sizes the desktop window and the web page's manifest use. The
// files sit beside the resources, in assets/icons/: they are the program's, not the game's.
struct ProgramIconAsset {
  std::string file;  // relative to assets/resources
  int size;          // pixels, square
};

inline std::vector<ProgramIconAsset> program_icon_assets() {
  std::vector<ProgramIconAsset> icons;
  for (int size : {64, 192, 512}) icons.push_back({"../icons/hedgerow-" + std::to_string(size) + ".png", size});
  return icons;
}

// Any of the above reduced to what a file check needs.
struct AssetEntry {
  std::string path;
  AssetKind kind;
};

// Base names of the stage-variant enemy and obstacle textures, and the first stage having one.
struct StageTextureBase {
  std::string_view name;
  Surface surface;
  int first_stage;
};

inline constexpr std::array<StageTextureBase, 11> kStageTextureBases = {{
    {"Enemy_Bunker", Surface::bunker, 1},
    {"Enemy_Tank", Surface::tank, 1},
    {"Enemy_Flak88", Surface::flak_gun, 1},
    {"Enemy_Turret", Surface::turret, 1},
    {"Enemy_MachineGunNest", Surface::machine_gun_nest, 1},
    {"Enemy_PSWagen", Surface::armoured_car, 1},
    {"Enemy_PanzerS", Surface::heavy_tank, 3},
    {"Enemy_Gate", Surface::gate, 1},
    {"Enemy_Soldier", Surface::enemy_uniform, 1},
    {"Obstacle_Hedgehogs", Surface::hedgehogs, 1},
    {"Obstacle_ConcreteObstacle", Surface::concrete_block, 1},
}};

inline constexpr int kStageCount = 5;

// The bosses, each with armour of its own in the colours of the arcade stage it ends.
struct BossTexture {
  std::string_view name;
  int stage;
};

inline constexpr std::array<BossTexture, 4> kBossTextures = {{
    {"SuperTank", 1},
    {"SuperFlak88", 2},
    {"ThreeTowers", 3},
    {"SuperPSWagen", 4},
}};

// The game's texture key: base name, "_0", the stage's scene index and "_D".
inline std::string stage_texture_key(std::string_view base, int stage) {
  return std::string(base) + "_0" + std::to_string(stage) + "_D";
}

inline std::vector<TextureAsset> texture_assets() {
  std::vector<TextureAsset> textures;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    for (const StageTextureBase& base : kStageTextureBases) {
      if (stage < base.first_stage) continue;
      textures.push_back({"01_MODEL/TEXTs/" + stage_texture_key(base.name, stage), base.surface, stage});
    }
  }
  // Scenery the stage scenes may use: the lane's ground per stage and the player's uniform.
  for (int stage = 1; stage <= kStageCount; ++stage) {
    textures.push_back({"01_MODEL/SCENERY_TEXTs/" + stage_texture_key("Ground", stage), Surface::ground, stage});
  }
  textures.push_back({"01_MODEL/SCENERY_TEXTs/Player_Soldier_D", Surface::player_uniform, 0});
  for (const BossTexture& boss : kBossTextures) {
    textures.push_back({"01_MODEL/BOSS_TEXTs/" + std::string(boss.name) + "_D", Surface::boss_armour, boss.stage});
  }
  // The destructibles, the obstacle dressing and the water keep one look in every stage (the
  // registry has no stage variants of them); they take the spring stage's colours.
  const std::string scenery = "01_MODEL/SCENERY_TEXTs/";
  textures.push_back({scenery + "Expandable_AmmoCrate_D", Surface::ammo_crate, 1});
  textures.push_back({scenery + "Expandable_MedicalCrate_D", Surface::medical_crate, 1});
  textures.push_back({scenery + "Expandable_FuelDrums_D", Surface::fuel_drums, 1});
  textures.push_back({scenery + "Sandbags_D", Surface::sandbags, 1});
  textures.push_back({scenery + "Water_D", Surface::water, 1});
  textures.push_back({scenery + "Water_Detail", Surface::water_ripples, 1});
  return textures;
}

inline std::vector<SpriteAsset> sprite_assets() {
  const std::string ui = "04_UI_AND_DISPLAY/TEXTs/";
  std::vector<SpriteAsset> sprites = {
      {ui + "Rifle_sprite", SpriteLook::rifle},
      {ui + "Machinegun_sprite", SpriteLook::machine_gun},
      {ui + "Grenade_0_UI", SpriteLook::grenade_button, 0},
      {ui + "Grenade_1_UI", SpriteLook::grenade_button, 1},
      {ui + "Star_0_UI", SpriteLook::star, 0},
      {ui + "Star_1_UI", SpriteLook::star, 1},
      {ui + "HealthDisplay", SpriteLook::health},
      {ui + "GoldIconUI", SpriteLook::gold},
      {ui + "DoubleShoot_UI", SpriteLook::double_shot},
      {ui + "Power_UI", SpriteLook::power},
  };
  for (int i = 0; i < 4; ++i) {
    sprites.push_back({ui + "HitCounterBackgroundEffect_spr_" + std::to_string(i), SpriteLook::hit_counter_badge, i});
  }
  for (int i = 0; i < 5; ++i) {
    sprites.push_back({"04_UI_AND_DISPLAY/MainScreen/ArcadeMenuBackground_spr_" + std::to_string(i),
                       SpriteLook::arcade_background, i});
  }
  // Pictures for the tutorial panel templates, named after the tutorial keys.
  const std::string tutorial = "04_UI_AND_DISPLAY/Tutorial_Pictures/";
  sprites.push_back({tutorial + "Fortress_Picture", SpriteLook::tutorial_fortress});
  sprites.push_back({tutorial + "Movement_Picture", SpriteLook::tutorial_movement});
  sprites.push_back({tutorial + "HitsCounter_Picture", SpriteLook::tutorial_hits_counter});
  sprites.push_back({tutorial + "Grenade_Picture", SpriteLook::tutorial_grenade});
  sprites.push_back({tutorial + "Gold_Picture", SpriteLook::tutorial_gold});
  sprites.push_back({tutorial + "Power_Picture", SpriteLook::tutorial_power});
  sprites.push_back({tutorial + "EndBarrierEnemies_Picture", SpriteLook::tutorial_end_barrier_enemies});
  sprites.push_back({tutorial + "EndBarrierPlayer_Picture", SpriteLook::tutorial_end_barrier_player});
  // Plain pieces for the HUD and menus of the scenes.
  const std::string hud = "04_UI_AND_DISPLAY/HUD/";
  sprites.push_back({hud + "Pad_sprite", SpriteLook::pad});
  sprites.push_back({hud + "PauseButton_sprite", SpriteLook::pause_button});
  sprites.push_back({hud + "Panel_sprite", SpriteLook::panel});
  sprites.push_back({hud + "Button_sprite", SpriteLook::button});
  sprites.push_back({hud + "White_sprite", SpriteLook::white});
  // Screen effects and pop-ups of the stage.
  const std::string effects = "04_UI_AND_DISPLAY/FX/";
  sprites.push_back({effects + "HitStain_sprite", SpriteLook::hit_stain});
  sprites.push_back({effects + "LowHealthEdge_sprite", SpriteLook::low_health_edge});
  sprites.push_back({effects + "DestroyedFlash_sprite", SpriteLook::destroyed_flash});
  sprites.push_back({effects + "Black_sprite", SpriteLook::black});
  sprites.push_back({effects + "BoomBurst_sprite", SpriteLook::boom_burst});
  sprites.push_back({effects + "ShoutBubble_sprite", SpriteLook::shout_bubble});
  sprites.push_back({effects + "BossWarningBand_sprite", SpriteLook::boss_warning_band});
  sprites.push_back({effects + "WordFlashBand_sprite", SpriteLook::word_flash_band});
  return sprites;
}

inline std::vector<SoundAsset> sound_assets() {
  const std::string audio = "05_EFFECTS/AUDIO/";
  const std::string music = "05_EFFECTS/MUSIC/";
  return {
      {audio + "RewardCollected_S", SoundLook::reward_chime, -9.5f},
      {audio + "PowerUp_HealthCollected_S", SoundLook::health_pickup, -8.0f},
      {audio + "PowerCollected_S", SoundLook::power_pickup, -8.5f},
      {audio + "OrchestraHit_S", SoundLook::orchestra_hit, -6.0f},
      {audio + "StationaryExplosion_S", SoundLook::big_explosion, -4.0f},
      {audio + "GrenadeExplosion_S", SoundLook::grenade_explosion, -4.0f},
      {audio + "GrenadeThrow_S", SoundLook::grenade_throw, -11.0f},
      {audio + "BulletHit_S", SoundLook::bullet_hit, -14.0f},
      {audio + "M1GarandPing_S", SoundLook::clip_ping, -13.0f},
      {audio + "Reload_S", SoundLook::reload, -17.0f},
      {audio + "EnemyShot_Low_S", SoundLook::enemy_rifle, -14.0f},
      {audio + "EnemyShot_Middle_S", SoundLook::enemy_machine_gun, -11.0f},
      {audio + "EnemyShot_Heavy_S", SoundLook::enemy_cannon, -7.0f},
      {audio + "EnemySoldierDies_01_S", SoundLook::speech, -6.0f, "Argh!", 30},
      {audio + "EnemySoldierDies_02_S", SoundLook::speech, -6.0f, "Ugh!", 22},
      {audio + "EnemySoldierDies_03_S", SoundLook::speech, -6.0f, "Aaah!", 38},
      {audio + "HitConfirm_S", SoundLook::hit_confirm, -5.5f},
      {audio + "IsReady_S", SoundLook::ready_chime, -10.0f},
      {audio + "PlayerGetsHit_S", SoundLook::player_hit, -6.0f},
      {audio + "PlayerDies_S", SoundLook::speech, -6.0f, "Nooo!", 26},
      {audio + "PlayerShot_Low_S", SoundLook::player_rifle, -3.5f},
      {audio + "PlayerShot_Middle_S", SoundLook::player_machine_gun, -7.0f},
      {audio + "Victory_S", SoundLook::victory, -10.5f},
      {audio + "Alarm_S", SoundLook::alarm, -10.0f},
      {audio + "DrummsWar_S", SoundLook::war_drums, -9.0f},
      {audio + "PlaneTakesOff_S", SoundLook::plane_take_off, -10.0f},
      {audio + "Fanfare_S", SoundLook::fanfare, -9.0f},
      {audio + "VoiceSound_Rifle_S", SoundLook::speech, -7.0f, "Rifle!", 40},
      {audio + "VoiceSound_MachineGun_S", SoundLook::speech, -7.0f, "Machine gun!", 40},
      {audio + "VoiceSound_HeavyGun_S", SoundLook::speech, -7.0f, "Heavy gun!", 40},
      {audio + "Go_S", SoundLook::speech, -6.0f, "Go!", 45},
      {audio + "Attack_S", SoundLook::speech, -6.0f, "Attack!", 45},
      {audio + "BossIncoming_S", SoundLook::speech, -6.0f, "Boss incoming!", 35},
      // Background music loops: the main screen's, each arcade stage's and the fortress's.
      {music + "ArcadeStageMusic_S", SoundLook::arcade_music, -13.0f},
      {music + "Stage1Music_S", SoundLook::spring_music, -13.0f},
      {music + "Stage2Music_S", SoundLook::autumn_music, -13.0f},
      {music + "Stage3Music_S", SoundLook::winter_music, -13.0f},
      {music + "Stage4Music_S", SoundLook::desert_music, -13.0f},
      {music + "FortressStageMusic_S", SoundLook::fortress_music, -13.0f},
  };
}

inline std::vector<AnimationAsset> animation_assets() {
  return {{"04_UI_AND_DISPLAY/Animations/ScalingObjectUI_Anim", 1.0f}};
}

inline std::vector<AssetEntry> asset_catalogue() {
  std::vector<AssetEntry> entries;
  for (const TextureAsset& texture : texture_assets()) entries.push_back({texture.path, AssetKind::texture});
  for (const SpriteAsset& sprite : sprite_assets()) entries.push_back({sprite.path, AssetKind::sprite});
  for (const SoundAsset& sound : sound_assets()) entries.push_back({sound.path, AssetKind::sound_clip});
  for (const AnimationAsset& animation : animation_assets()) entries.push_back({animation.path, AssetKind::animation});
  return entries;
}

// The file a resource path is stored in, relative to assets/resources/.
inline std::string asset_file_name(const AssetEntry& entry) {
  switch (entry.kind) {
    case AssetKind::texture:
    case AssetKind::sprite:
      return entry.path + ".png";
    case AssetKind::sound_clip:
      return entry.path + ".wav";
    case AssetKind::animation:
      return entry.path + ".anim.json";
  }
  return entry.path;
}

}  // namespace assetgen
