// The registry's templates carry what their readers find in them, and the registry, filled from
// the real resource tree, finds every key its readers look up.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/resources/resource_files.h"
#include "game/enemies/DestroysIn_02_f.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/ShotEnemy_Explosive.h"
#include "game/player/Grenade_Behaviour.h"
#include "game/player/Rewards_Behaviour.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/TutorialStep_Behaviour.h"
#include "game/ui/BoomAnimation_Behaviour.h"
#include "game/ui/PopUpMotion_Behaviour.h"
#include "game/ui/StageTextInitialization.h"
#include "game/ui/WaveWarning_Behaviour.h"
#include "tests/game/content_support.h"

namespace {

using namespace content_checks;

// Every other template the registry loads, with what its readers find in it.
struct TemplateLookup {
  // The path runs from the resource root and carries no file extension, the form template_node
  // takes.
  std::string path;
  // An empty tag skips the tag check. It does not demand that the template be untagged.
  std::string tag;                     // "" for any
  // Each kind listed must be present, but the root may carry others as well, so a row lists just
  // what readers depend on.
  std::vector<Kind> kinds;             // on the root
  // A path may cross several levels with slashes. The order matters: the first path is the one
  // that child_kinds applies to.
  std::vector<std::string> children;   // paths below the root
  // Defaults to empty so that rows with nothing to ask of a child can leave it out. It has an
  // effect only when children is not empty.
  std::vector<Kind> child_kinds = {};  // on the first child path
};

// Builds the table that the template test walks, one row per template. To cover a new template,
// add a row here; the test body needs no change.
std::vector<TemplateLookup> template_lookups() {
  // Each prefix ends in a slash, so a row appends the bare template name: fx + "Grenade" gives
  // "05_EFFECTS/Prefabs/Grenade".
  const std::string s = "scenario_gameprefabs/", fx = "05_EFFECTS/Prefabs/", ui = "04_UI_AND_DISPLAY/UI_Prefabs/",
                    menus = "04_UI_AND_DISPLAY/Menu_Prefabs/";
  // Kinds used by several rows get a short name here. Each also carries its printable name, which
  // the failure messages show.
  const Kind enemy = KIND(game::Enemy_Behaviour);
  const Kind animator = KIND(engine::Animator);
  const Kind body = KIND(engine::RigidBody);
  const Kind reward = KIND(game::Rewards_Behaviour);
  const Kind burst = KIND(game::BoomAnimation_Behaviour);
  // Fields are given by position: path, tag, root kinds, child paths, kinds of the first child. In
  // the Enemy_PSWagen row "Weapon" stands before "Weapon/ShotSpawn", so the renderer is demanded
  // of the weapon and not of the spawn point; swapping the two would move that demand.
  std::vector<TemplateLookup> all = {
      {s + "Enemy_Soldier",
       "EnemySoldier",
       {kRenderer, kVolume, enemy, animator},
       {"Weapon/ShotSpawn", "Mesh_Body", "Mesh_Equip", "Mesh_Head"}},
      {s + "Enemy_PSWagen", "Enemy", {kRenderer, kVolume, enemy}, {"Weapon", "Weapon/ShotSpawn"}, {kRenderer}},
      {s + "Enemy_PanzerS", "Enemy", {kRenderer, kVolume, enemy}, {"Weapon", "Weapon/ShotSpawn"}, {kRenderer}},
      {s + "Rewards_AdrenalineBox", "Reward", {kRenderer, kVolume, reward}, {}},
      {s + "Rewards_Gold", "Reward", {kRenderer, kVolume, reward}, {}},
      {s + "Rewards_Power", "Reward", {kRenderer, kVolume, reward}, {}},
      {s + "Rewards_MachineGun", "Reward", {kRenderer, kVolume, reward}, {}},
      {s + "Rewards_DoubleShoot", "Reward", {kRenderer, kVolume, reward}, {}},
      {s + "Rewards_Empty", "Reward", {KIND(game::DestroysIn_02_f)}, {}},
      {fx + "PlayerShot", "ShotsPlayer01", {kVolume, body}, {}},
      {fx + "ShotEnemy_00", "ShotsEnemy", {kVolume, body}, {}},
      {fx + "ShotEnemy_01", "ShotsEnemy", {kVolume, body, KIND(game::ShotEnemy_Explosive)}, {}},
      {fx + "ShotEnemy_02", "ShotsEnemy", {kVolume, body, KIND(game::ShotEnemy_Explosive)}, {}},
      {fx + "Grenade", "Grenade", {kVolume, KIND(game::Grenade_Behaviour)}, {}},
      {fx + "GrenadeExplosion", "GrenadeExplosion", {kVolume}, {}},
      {fx + "ShotEnemyExplosion", "", {kVolume}, {}},
      {fx + "StationaryEnemyExplosion", "", {kRenderer}, {}},
      {fx + "BombCrater", "", {kRenderer}, {}},
      {ui + "NumbersPopUpMotion", "", {kRect, KIND(game::PopUpMotion_Behaviour)}, {"Text", "Image"}, {kText}},
      {ui + "EN_H_DisplayerUI",
       "",
       {kRect},
       {"Canvas/EN_H_Scrollbar/SlidingArea/Handle", "Canvas/EN_H_Scrollbar"},
       {kImage}},
      {ui + "BARR_H_DisplayerUI",
       "",
       {kRect},
       {"Canvas/EN_H_Scrollbar/SlidingArea/Handle", "Canvas/EN_H_Scrollbar"},
       {kImage}},
      {ui + "AdrenalinePlusUI", "", {kRect, kText}, {}},
      {ui + "AdrenalineMinusUI", "", {kRect, kText}, {}},
      {ui + "TextFadeInOut_Effect", "", {kRect, kText}, {}},
      {ui + "WaveWarning", "", {kRect, kGroup, KIND(game::WaveWarning_Behaviour)}, {"Text"}, {kText}},
      {ui + "StageTextInitialitation", "", {kGroup, KIND(game::StageTextInitialization)}, {}},
      {ui + "NewRecord", "", {kRect}, {"Text", "RetryButton", "QuitButton"}, {kText}},
      {ui + "BossIncoming_UI", "BossIncoming_UI", {kRect, kImage}, {}},
      {ui + "Attack_UI", "Attack_UI", {kRect}, {}},
      {ui + "DontFallBack_UI", "DontFallBack_UI", {kRect}, {}},
      {ui + "DontLetThemThrough_UI", "DontLetThemThrough_UI", {kRect}, {}},
      {ui + "Boom_Animation", "", {kRect, kImage, burst}, {}},
      {ui + "HitStainUI", "", {kRect, kImage}, {}},
      {ui + "LowHealthUI", "", {kRect, kImage}, {}},
      {ui + "EnemyDestroyedUI", "", {kRect, kImage}, {}},
      {ui + "BlackFadeOutUI", "", {kRect, kImage}, {}},
      {ui + "BlackFadeInUI", "", {kRect, kImage}, {}},
      {menus + "PauseMenu", "PauseMenu", {kRect}, {"ResumeButton", "RetryStageButton", "QuitButton"}, {kButton}},
      {menus + "PlayerDown_Arcade_Menu",
       "PlayerDownMenu",
       {kRect, kGroup},
       {"ClaimButton", "ContinueButton", "QuitButton", "ArcadeCoins_UI", "ContinueScrollbar"},
       {kButton}},
      {menus + "PlayerDown_Fortress_Menu", "PlayerDownMenu", {kRect}, {"ContinueButton", "QuitButton"}, {kButton}},
  };
  // Adds Argh_Animation_0, Argh_Animation_1 and Argh_Animation_2, which must carry the same three
  // root kinds as Boom_Animation.
  for (int i = 0; i < 3; ++i)
    all.push_back({ui + "Argh_Animation_" + std::to_string(i), "", {kRect, kImage, burst}, {}});
  // These templates are asked for nothing but a rectangle on the root: no tag, no children and no
  // further kinds.
  for (const char* plain : {"RewardCollectedUI", "HealthCollectedUI", "GameOverTextAnimation", "WeaponReloadsUI",
                            "Gun_RifleOnUI", "Gun_MachinegunOnUI"}) {
    all.push_back({ui + plain, "", {kRect}, {}});
  }
  return all;
}

// Works in three passes: the table rows against the template nodes, then the menus' buttons and
// extra parts, then the built enemy templates, whose spawn points are measured against their
// contact volume.
TEST_F(ContentTest, EveryOtherRegistryTemplateCarriesWhatItsReadersFind) {
  for (const TemplateLookup& lookup : template_lookups()) {
    // The trace puts the template's path on each failure below, as the checks themselves mostly
    // name just the kind or the child.
    SCOPED_TRACE(lookup.path);
    const ObjectNode* node = template_node(lookup.path);
    // An assertion, because the lines below read through the node. A template that cannot be found
    // therefore ends the whole test, while the softer checks after it let the remaining rows run.
    ASSERT_TRUE(node);
    if (!lookup.tag.empty()) {
      EXPECT_EQ(node->tag, lookup.tag);
    }
    for (const Kind& kind : lookup.kinds) EXPECT_TRUE(has(*node, kind)) << "no " << kind.name;
    // Having none is accepted here, which the interface templates need. Rows that require a volume
    // list kVolume among their kinds, and the two checks together then mean exactly one.
    EXPECT_LE(count_of(*node, kVolume), 1) << "one contact volume";
    for (const std::string& child : lookup.children) EXPECT_TRUE(child_of(*node, child)) << "no child " << child;
    // Taking front() of an empty vector is undefined, so rows without children must not get past
    // this point.
    if (!lookup.children.empty()) {
      const ObjectNode* first = child_of(*node, lookup.children.front());
      for (const Kind& kind : lookup.child_kinds) {
        // The missing child was already reported above without stopping the test, so first may be
        // null here. The null test comes first and keeps has() from reading through it.
        EXPECT_TRUE(first && has(*first, kind)) << lookup.children.front() << ": no " << kind.name;
      }
    }
  }
  // The menus' buttons are found by name among all objects: every one of them a button.
  for (const char* menu : {"PauseMenu", "PlayerDown_Arcade_Menu", "PlayerDown_Fortress_Menu"}) {
    const ObjectNode* node = template_node(std::string("04_UI_AND_DISPLAY/Menu_Prefabs/") + menu);
    ASSERT_TRUE(node);
    // Goes through the direct children only, so a button nested deeper in a menu is not checked by
    // this loop.
    for (const ObjectNode& child : node->body().children) {
      // The match is on part of the name, which covers "ResumeButton" as well as
      // "RetryStageButton", and a button added later under such a name is checked without a change
      // here.
      if (contains(child.name, "Button")) {
        EXPECT_TRUE(has(child, kButton)) << menu << "/" << child.name;
      }
    }
    EXPECT_TRUE(component_of<engine::UiGroup>(*node)->blocks_input) << menu << ": blocks input over the HUD";
  }
  // A table row can ask for kinds on its first child path only, which for this menu is
  // "ClaimButton". The kinds of its coin display and its scrollbar are therefore checked
  // separately.
  const ObjectNode* arcade_menu = template_node("04_UI_AND_DISPLAY/Menu_Prefabs/PlayerDown_Arcade_Menu");
  ASSERT_TRUE(arcade_menu);
  EXPECT_TRUE(has(*child_of(*arcade_menu, "ArcadeCoins_UI"), kText));
  EXPECT_TRUE(has(*child_of(*arcade_menu, "ContinueScrollbar"), kScrollbar));
  // Enemy shots leave from outside their owner's volume: every "ShotSpawn" of every enemy
  // template in the scenario folder, wherever it hangs.
  int spawns = 0;
  // Scans the resource tree instead of the table, so an enemy template added to the folder is
  // measured even when nobody gives it a row.
  for (const auto& [path, is_scene] : engine::scene_and_template_paths(store->root())) {
    // Searching backwards from position 0 makes this a prefix test:
    // "scenario_gameprefabs/Enemy_Soldier" gives 0 and is kept, while
    // "scenario_gameprefabs/Rewards_Gold" gives npos and is skipped.
    if (is_scene || path.rfind("scenario_gameprefabs/Enemy_", 0) != 0) continue;
    SCOPED_TRACE(path);
    // This pass takes the built object and not the node used above, because it needs world
    // matrices and positions.
    const engine::SceneObject* built = store->object_template(path);
    ASSERT_TRUE(built);
    const auto* volume = built->get<engine::TriggerVolume>();
    ASSERT_TRUE(volume) << "an enemy carries a contact volume";
    // Walks the whole object tree with an explicit stack, beginning at the root, so a spawn point
    // is found at any depth. The order of the visits does not matter to the checks.
    std::vector<const engine::SceneObject*> stack{built};
    while (!stack.empty()) {
      const engine::SceneObject* at = stack.back();
      stack.pop_back();
      // Children are pushed before the name is tested. If the test came first, its continue would
      // drop everything below an object with another name, and a spawn point under "Weapon" would
      // never be reached.
      for (const engine::SceneObject* child : at->children()) stack.push_back(child);
      if (at->name() != "ShotSpawn") continue;
      ++spawns;
      // The inverse of the root's world matrix brings the spawn point into the root's own space,
      // where the volume's centre and size are compared with it. The fourth component is 1 so that
      // the translation part of the matrix applies to the point.
      const glm::vec3 local = glm::vec3(glm::inverse(built->world_matrix()) * glm::vec4(at->position(), 1.0f));
      const glm::vec3 offset = local - volume->center;
      // Starts as true, so a volume that is neither a box nor a sphere counts as passed.
      bool outside = true;
      if (volume->shape == engine::VolumeShape::Box) {
        // The size spans the full box, so each axis reaches half of it from the centre, and
        // exceeding one axis is enough. With a size of 2 along x, an offset of 1.5 on x is outside
        // even when y and z are 0. A point exactly on a face counts as inside.
        outside = std::abs(offset.x) > volume->size.x / 2 || std::abs(offset.y) > volume->size.y / 2 ||
                  std::abs(offset.z) > volume->size.z / 2;
      } else if (volume->shape == engine::VolumeShape::Sphere) {
        // As with the box, the comparison is strict: a point at exactly the radius counts as
        // inside.
        outside = glm::length(offset) > volume->radius;
      }
      EXPECT_TRUE(outside) << "a ShotSpawn inside the owner's volume";
    }
  }
  // Three enemy rows of the table each require a "Weapon/ShotSpawn", so fewer than three means the
  // scan missed some. Without this check, a scan that matched no path at all would pass without
  // measuring anything.
  EXPECT_GE(spawns, 3);
}

TEST_F(BootedContentTest, TheRegistryFindsEveryKeyItsReadersLookUp) {
  // Everything below reads static members of the registry, so booting has to come first.
  boot(0);
  using game::RS_Manager;
  const auto player = RS_Manager::scenario_prefabs_dict.find("Player");
  // Stops the test before the entry is read, since the end iterator must not be dereferenced.
  ASSERT_NE(player, RS_Manager::scenario_prefabs_dict.end());
  EXPECT_EQ(player->second.kind, engine::ResourceKind::Template);
  ASSERT_TRUE(player->second.object_template);
  EXPECT_EQ(player->second.object_template->tag(), "Player01");
  EXPECT_TRUE(player->second.object_template->child("Mesh"));
  EXPECT_TRUE(player->second.object_template->child("GunHolder"));

  // The exact counts here and below tie the test to the registry's key lists: adding or removing a
  // key means changing the number too.
  ASSERT_EQ(RS_Manager::Tutorial_Dictionary.size(), 8u);
  for (const auto& [key, panel] : RS_Manager::Tutorial_Dictionary) {
    // The dictionary stores object ids, so each panel has to be resolved through the world before
    // its components can be examined.
    const engine::SceneObject* made = world.resolve(panel);
    ASSERT_TRUE(made) << key;
    EXPECT_TRUE(made->get<engine::UiGroup>()) << key;
    EXPECT_TRUE(made->get<game::TutorialStep_Behaviour>()) << key;
    // Asserted because the next line reads the button's component through this child.
    ASSERT_TRUE(made->child("Ok_Button")) << key;
    EXPECT_TRUE(made->child("Ok_Button")->get<engine::Button>()) << key;
  }
  // The count alone would not reveal a lost file, because this dictionary keeps a key whose asset
  // is missing and leaves its value empty. The loop after it checks the values.
  EXPECT_EQ(RS_Manager::Textures_Dictionary.size(), 53u);
  for (const auto& [key, texture] : RS_Manager::Textures_Dictionary) EXPECT_TRUE(texture) << key;
  EXPECT_EQ(RS_Manager::FXSoundsDictionary.size(), 33u);
  for (const auto& [key, clip] : RS_Manager::FXSoundsDictionary) EXPECT_TRUE(clip) << key;
  EXPECT_EQ(RS_Manager::ArcadeBackgrounds_Dictionary.size(), 5u);
  for (const auto& [key, sprite] : RS_Manager::ArcadeBackgrounds_Dictionary) EXPECT_TRUE(sprite) << key;
  EXPECT_EQ(RS_Manager::HitsCounterBackground_Dictionary.size(), 4u);
  for (const auto& [key, sprite] : RS_Manager::HitsCounterBackground_Dictionary) EXPECT_TRUE(sprite) << key;

  // Every template slot of the registry holds a template.
  const std::pair<const char*, engine::ObjectId> templates[] = {
      {"GunPlayer_Light", RS_Manager::GunPlayer_Light},
      {"GunPlayer_Middle", RS_Manager::GunPlayer_Middle},
      {"CameraBlocker", RS_Manager::CameraBlocker},
      {"ST_Managers", RS_Manager::ST_Managers},
      {"HitStainUI", RS_Manager::HitStainUI},
      {"RewardCollectedUI", RS_Manager::RewardCollectedUI},
      {"HealthCollectedUI", RS_Manager::HealthCollectedUI},
      {"EnemyDestroyedUI", RS_Manager::EnemyDestroyedUI},
      {"LowHealthUI", RS_Manager::LowHealthUI},
      {"GameOverUI", RS_Manager::GameOverUI},
      {"BlackFadeOutUI", RS_Manager::BlackFadeOutUI},
      {"BlackFadeInUI", RS_Manager::BlackFadeInUI},
      {"AdrenalinePlusUI", RS_Manager::AdrenalinePlusUI},
      {"AdrenalineMinusUI", RS_Manager::AdrenalineMinusUI},
      {"MinusOneArcadeCoin", RS_Manager::MinusOneArcadeCoin},
      {"NumbersPopUpMotion", RS_Manager::NumbersPopUpMotion},
      {"Boom_Animation", RS_Manager::Boom_Animation},
      {"EN_H_DisplayerUI", RS_Manager::EN_H_DisplayerUI},
      {"BARR_H_DisplayerUI", RS_Manager::BARR_H_DisplayerUI},
      {"WeaponReloadsUI", RS_Manager::WeaponReloadsUI},
      {"Go_UI", RS_Manager::Go_UI},
      {"BossIncoming_UI", RS_Manager::BossIncoming_UI},
      {"Attack_UI", RS_Manager::Attack_UI},
      {"DontFallBack_UI", RS_Manager::DontFallBack_UI},
      {"DontLetThemThrough_UI", RS_Manager::DontLetThemThrough_UI},
      {"Gun_RifleOnUI", RS_Manager::Gun_RifleOnUI},
      {"Gun_MachinegunOnUI", RS_Manager::Gun_MachinegunOnUI},
      {"PauseMenu", RS_Manager::PauseMenu},
      {"PlayerDown_Arcade_Menu", RS_Manager::PlayerDown_Arcade_Menu},
      {"PlayerDown_Fortress_Menu", RS_Manager::PlayerDown_Fortress_Menu},
      {"StageTextEnding", RS_Manager::StageTextEnding},
      {"StageTextInitialitation", RS_Manager::StageTextInitialitation},
      {"TextFadeInOut_Effect", RS_Manager::TextFadeInOut_Effect},
      {"WaveWarning", RS_Manager::WaveWarning},
      {"NewRecord", RS_Manager::NewRecord},
      {"StageBlackIntro", RS_Manager::StageBlackIntro},
      {"StageBlackEnding", RS_Manager::StageBlackEnding},
      {"FlareLight_Blue", RS_Manager::FlareLight_Blue},
      {"FlareLight_Low", RS_Manager::FlareLight_Low},
      {"FlareLight_Middle", RS_Manager::FlareLight_Middle},
      {"FlareLight_Heavy", RS_Manager::FlareLight_Heavy},
      {"FlareLight_BulletHit", RS_Manager::FlareLight_BulletHit},
      {"PlayerShot", RS_Manager::PlayerShot},
      {"Grenade", RS_Manager::Grenade},
      {"GrenadeExplosion", RS_Manager::GrenadeExplosion},
      {"BombCrater", RS_Manager::BombCrater},
      {"ShotEnemy_00", RS_Manager::ShotEnemy_00},
      {"ShotEnemy_01", RS_Manager::ShotEnemy_01},
      {"ShotEnemy_02", RS_Manager::ShotEnemy_02},
      {"ShotEnemyExplosion", RS_Manager::ShotEnemyExplosion},
      {"StationaryEnemyExplosion", RS_Manager::StationaryEnemyExplosion},
  };
  // The text beside each id is only a label for the failure message. The ids were copied when the
  // array was built, which is why the array has to come after booting.
  for (const auto& [slot, id] : templates) {
    const engine::SceneObject* made = world.resolve(id);
    ASSERT_TRUE(made) << slot;
    // An id that resolves is not enough: the object must be marked as a template, not be an
    // ordinary object of the running world.
    EXPECT_TRUE(made->is_template()) << slot;
  }
  // Holds the addresses of the sprite slots, so the loop below tests the slots themselves.
  const std::pair<const char*, const RS_Manager::Sprite*> sprites[] = {
      {"Rifle_sprite", &RS_Manager::Rifle_sprite},
      {"Machinegun_sprite", &RS_Manager::Machinegun_sprite},
      {"Grenade_0", &RS_Manager::Grenade_0},
      {"Grenade_1", &RS_Manager::Grenade_1},
      {"Star_0", &RS_Manager::Star_0},
      {"Star_1", &RS_Manager::Star_1},
      {"Health_sprite", &RS_Manager::Health_sprite},
      {"Gold_sprite", &RS_Manager::Gold_sprite},
      {"DoubleShoot_sprite", &RS_Manager::DoubleShoot_sprite},
      {"Power_sprite", &RS_Manager::Power_sprite},
  };
  for (const auto& [slot, sprite] : sprites) EXPECT_TRUE(*sprite) << slot;
  EXPECT_TRUE(RS_Manager::ScalingObject) << "ScalingObject";
  // The list keeps its three places even when animations are missing, so the size proves little by
  // itself and each id is resolved as well.
  ASSERT_EQ(RS_Manager::Arghs_Animations_List.size(), 3u);
  for (const engine::ObjectId id : RS_Manager::Arghs_Animations_List) EXPECT_TRUE(world.resolve(id));
  // Unlike the dictionaries with fixed keys, this one has entries just for what the scenario
  // folder holds. A missing template therefore shows up as a missing key, not as an empty value.
  for (const char* key :
       {"Player", "Enemy_Soldier", "Enemy_PSWagen", "Enemy_PanzerS", "Rewards_AdrenalineBox", "Rewards_Gold",
        "Rewards_Power", "Rewards_Empty", "Rewards_MachineGun", "Rewards_DoubleShoot"}) {
    const auto entry = RS_Manager::scenario_prefabs_dict.find(key);
    ASSERT_NE(entry, RS_Manager::scenario_prefabs_dict.end()) << key;
    EXPECT_EQ(entry->second.kind, engine::ResourceKind::Template) << key;
  }
}

}  // namespace
