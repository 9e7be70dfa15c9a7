// The game's content, read through the real resource store: every scene and template the code
// names, each name, tag, child and key it looks up present and of the right kind, the content
// rules that follow from the code, and no broken file at all.
// A content mistake fails here, not in a player's game.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/object_node.h"
#include "engine/resources/resource_check.h"
#include "engine/resources/resource_store.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/static_state.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/boot/game_components.h"
#include "game/boot/scene_list.h"
#include "game/enemies/Atrezzo_Behaviour.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/Obstacle_Behaviour.h"
#include "game/enemies/ShotEnemy_Explosive.h"
#include "game/fortress/FR_Barrier_Behaviour.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/player/DoubleShootUI_Counter.h"
#include "game/player/Grenade_Behaviour.h"
#include "game/player/HitsCounter_Counter.h"
#include "game/player/MachinegunGrenade_Ready_Signs_Behaviour.h"
#include "game/player/Player01Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Advertisements_Manager.h"
#include "game/shell/Analytics_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/CameraBlocker_Behaviour.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/ScreenController_Manager.h"
#include "game/stage/TutorialStep_Behaviour.h"
#include "game/ui/UI_Manager.h"

namespace {

using engine::ObjectNode;

// --- Kinds: what a looked-up object must carry ------------------------------------------------

struct Kind {
  // The type as it was written in KIND, used in messages such as "no engine::Button".
  const char* name;
  // A plain function pointer, so a Kind can be copied freely into the lookup tables below.
  bool (*matches)(const engine::Component&);
};

// A null result from dynamic_cast means no match. The test accepts derived types too, so a
// component that extends T counts as a T.
template <class T>
bool is(const engine::Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

// #T turns the argument into text exactly as spelled, and &is<T> is the matching test for it.
// KIND(game::Enemy_Behaviour) therefore carries the name "game::Enemy_Behaviour" and a function
// that recognises that behaviour.
#define KIND(T) \
  Kind { #T, &is < T> }

const Kind kCanvas = KIND(engine::Canvas);
const Kind kRect = KIND(engine::UiRect);
const Kind kImage = KIND(engine::Image);
const Kind kText = KIND(engine::Text);
const Kind kButton = KIND(engine::Button);
const Kind kScrollbar = KIND(engine::Scrollbar);
const Kind kGroup = KIND(engine::UiGroup);
const Kind kVolume = KIND(engine::TriggerVolume);
const Kind kCamera = KIND(engine::Camera);
const Kind kLight = KIND(engine::DirectionalLight);
const Kind kRenderer = KIND(engine::MeshRenderer);
const Kind kAudio = KIND(engine::AudioSource);

// Walks the components in their stored order and returns the first of type T, or null when there
// is none. The node's body keeps ownership, so the result is good only while the description or
// template that holds the node stays alive. The tests assert on it before reading fields.
template <class T>
const T* component_of(const ObjectNode& node) {
  for (const auto& component : node.body().components) {
    if (const auto* typed = dynamic_cast<const T*>(component.get())) return typed;
  }
  return nullptr;
}

// Answers the same question as component_of, but for a type known only at run time through a Kind,
// which is what the lookup tables need.
bool has(const ObjectNode& node, const Kind& kind) {
  for (const auto& component : node.body().components) {
    if (kind.matches(*component)) return true;
  }
  return false;
}

// Counts every matching component on this one node, children excluded. The tests use it where a
// second contact volume on the same object would be a mistake that has alone cannot show.
int count_of(const ObjectNode& node, const Kind& kind) {
  int count = 0;
  for (const auto& component : node.body().components) count += kind.matches(*component) ? 1 : 0;
  return count;
}

// --- Walking a scene or template as the engine builds it ---------------------------------------

// An object of a description, where it sits and whether the world will see it at creation.
struct Placed {
  // Points into the description or template that was walked, without owning it, so that tree has
  // to outlive the list.
  const ObjectNode* node;
  std::string path;    // "StageCanvas/PadArea/PAD"
  glm::vec3 position;  // the world position, from the parents' positions (no scene object turns them)
  // True only if this node and every node above it are active: one inactive parent makes its whole
  // branch false.
  bool active_in_hierarchy;
};

// Adds the node and then its children, depth first, so a parent comes before its branch in out.
// Positions are summed and nothing else: a child at x 5 under a parent at x -100 is listed at x
// -95. The recursion passes on the local placed instead of the last element of out, since
// appending children may move the vector's storage and leave a reference into it dangling.
void walk(const ObjectNode& node, const std::string& parent_path, glm::vec3 parent_position, bool parent_active,
          std::vector<Placed>& out) {
  // A root has an empty parent path, so its path is its bare name with no slash in front. Tests
  // that look for the prefix "StageCanvas/" depend on that.
  Placed placed{&node, parent_path.empty() ? node.name : parent_path + "/" + node.name, parent_position + node.position,
                parent_active && node.active};
  out.push_back(placed);
  for (const ObjectNode& child : node.body().children) {
    walk(child, placed.path, placed.position, placed.active_in_hierarchy, out);
  }
}

// Every root starts at the origin under an active parent, so a root's listed position and active
// flag are its own. The roots keep their order in the file, and an empty list gives an empty
// result.
std::vector<Placed> walk_all(const std::vector<ObjectNode>& roots) {
  std::vector<Placed> out;
  for (const ObjectNode& root : roots) walk(root, "", glm::vec3(0.0f), true, out);
  return out;
}

// Resolves a slash-separated path one segment at a time, looking only at direct children. For
// "SlidingArea/Handle" the first slash is at index 11, so the first pass looks for "SlidingArea",
// start becomes 12, and the second pass looks for "Handle" and stops because no slash follows. Of
// children with the same name the first wins. The result is null as soon as a segment is missing.
const ObjectNode* child_of(const ObjectNode& node, const std::string& path) {
  const ObjectNode* at = &node;
  std::size_t start = 0;
  // The bound is inclusive, so an empty path still makes one pass and looks for a child with an
  // empty name; it does not return the node itself.
  while (at && start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const ObjectNode* next = nullptr;
    for (const ObjectNode& child : at->body().children) {
      if (child.name == name) {
        next = &child;
        break;
      }
    }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

// A case-sensitive substring test. It suits objects whose names may carry something besides the
// base name, where an exact comparison would miss them.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// --- The content store -------------------------------------------------------------------------

class ContentTest : public ::testing::Test {
 protected:
  // The standard systems go into the world before the store is added as one more system. The store
  // gets the game's component types so that it can read the components of the game as well as
  // those of the engine.
  void SetUp() override {
    engine::add_standard_systems(world);
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
    auto added = std::make_unique<engine::ResourceStore>(HEDGEROW_SOURCE_RESOURCES, world, game::game_components());
    // The raw pointer must be taken here, since added is null after the move on the next line. The
    // world owns the store from then on.
    store = added.get();
    world.add_system(std::move(added));
  }
  // Runs before the fixture's members are destroyed, so the world still exists at this point. The
  // services are reached through static calls and not through the world, so destroying the world
  // is not relied on to drop them.
  void TearDown() override { engine::PlatformServices::reset(); }

  // A missing scene is recorded with the store's own explanation but does not stop the test,
  // because a method that returns a value cannot use the fatal assertions. The caller gets a null
  // pointer and has to assert on it before walking the objects.
  std::shared_ptr<const engine::SceneDescription> scene(int index) {
    std::shared_ptr<const engine::SceneDescription> description = store->scene(game::scene_path(index));
    EXPECT_TRUE(description) << store->why_missing(game::scene_path(index), engine::ResourceKind::Scene);
    return description;
  }
  // The checked tree of a template file.
  const ObjectNode* template_node(const std::string& path) {
    // Filled by the store and printed on failure. Both the record and its node are tested, since
    // the record may exist without a node. The returned pointer belongs to the loaded record, not
    // to the caller.
    std::string problem;
    const engine::ResourceStore::LoadedTemplate* loaded = store->template_for_data_file(path, problem);
    EXPECT_TRUE(loaded && loaded->node) << path << ": " << problem;
    return loaded && loaded->node ? loaded->node.get() : nullptr;
  }

  engine::World world;
  // Has to be declared after world: members are built in this order and destroyed in reverse, so
  // the scope ends before the world it refers to.
  engine::WorldScope scope{world};
  // Not owned here; the world holds the store. Null until SetUp has run.
  engine::ResourceStore* store = nullptr;
};

// Adds one failure per error, so a single run lists all the broken files instead of stopping at
// the first.
TEST_F(ContentTest, EveryResourceFileLoadsWithoutAnError) {
  const std::vector<std::string> errors = engine::check_resources(*store);
  for (const std::string& error : errors) ADD_FAILURE() << error;
  EXPECT_TRUE(errors.empty());
}

// The numbered scenes are reached through their index and the persistent scene through its own
// path, so the loop does not cover that one and it is asked for separately.
TEST_F(ContentTest, EverySceneOfTheListHasItsFile) {
  for (int index = 0; index < game::kSceneCount; ++index) {
    SCOPED_TRACE(game::scene_path(index));
    EXPECT_TRUE(scene(index));
  }
  EXPECT_TRUE(store->scene(game::kPersistentScenePath)) << "the persistent objects";
}

// Every scene and template file under the resource root, as (resource path, is a scene).
std::vector<std::pair<std::string, bool>> object_files(const std::filesystem::path& root) {
  // Sorts files by suffix: ".scene.json" has 11 characters, ".anim.json" 10 and ".json" 5, which
  // are the lengths used below. "scenario_gameprefabs/Player.json" becomes
  // ("scenario_gameprefabs/Player", false), and a file "X.scene.json" becomes ("X", true).
  std::vector<std::pair<std::string, bool>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    // The generic form has forward slashes on every platform. The store's paths and the prefix
    // test for enemy templates further down are written that way.
    const std::string relative = entry.path().lexically_relative(root).generic_string();
    const bool scene = relative.size() > 11 && relative.compare(relative.size() - 11, 11, ".scene.json") == 0;
    const bool animation = relative.size() > 10 && relative.compare(relative.size() - 10, 10, ".anim.json") == 0;
    const bool json = relative.size() > 5 && relative.compare(relative.size() - 5, 5, ".json") == 0;
    // Animations also end in ".json", so they have to be excluded by name or they would be read as
    // templates.
    if (!json || animation) continue;
    files.emplace_back(relative.substr(0, relative.size() - (scene ? 11 : 5)), scene);
  }
  // A directory iterator promises no order. Sorting makes the failures come out in the same order
  // on every run and machine.
  std::sort(files.begin(), files.end());
  return files;
}

// Goes through all scenes and templates and not just the known bars, so a scrollbar added anywhere
// is covered without changing the test. Each bar names its handle by a path relative to itself,
// and the handle's own size must be exactly zero.
TEST_F(ContentTest, EveryScrollbarHandleFitsItsSlidingArea) {
  // The bar places its handle by the handle's anchors; a size of its own would grow it past them.
  int bars = 0;
  for (const auto& [path, is_scene] : object_files(store->root())) {
    std::vector<Placed> placed;
    if (is_scene) {
      std::shared_ptr<const engine::SceneDescription> description = store->scene(path);
      ASSERT_TRUE(description) << path;
      placed = walk_all(description->objects);
    } else {
      const ObjectNode* node = template_node(path);
      ASSERT_TRUE(node) << path;
      // A template is one tree with a single root, so walk is called directly with the starting
      // values that walk_all gives to each root.
      walk(*node, "", glm::vec3(0.0f), true, placed);
    }
    for (const Placed& p : placed) {
      const auto* bar = component_of<engine::Scrollbar>(*p.node);
      if (!bar) continue;
      ++bars;
      const ObjectNode* handle = child_of(*p.node, bar->handle_path);
      ASSERT_TRUE(handle) << path << ": " << p.path << ": no handle " << bar->handle_path;
      const auto* rect = component_of<engine::UiRect>(*handle);
      ASSERT_TRUE(rect) << path << ": " << p.path << "/" << bar->handle_path;
      EXPECT_EQ(rect->size, glm::vec2(0.0f)) << path << ": " << p.path << "/" << bar->handle_path;
    }
  }
  // Without a least count the test would pass if no scrollbar were found at all. Three bars in
  // each of the five stage scenes make 15, and two more bring the limit to 17.
  EXPECT_GE(bars, 5 * 3 + 2) << "the HUD's bars, the health bars and the countdown";
}

// --- Stage scenes: what the stage code finds by name and tag -----------------------------------

enum class By { Name, Tag };

// One requirement on a scene: which objects to look for and what each of them must have. Empty
// lists ask for nothing more than that the object is there and active. Every object found has to
// meet the requirement, not just the first.
struct Lookup {
  By by;
  std::string key;
  std::vector<Kind> kinds;
  std::vector<std::string> children;  // paths below the object that must exist
  int at_least = 1;                   // objects with that name or tag
};

// Leaves at_least at its default of 1. check_lookups then demands exactly one object, because a
// find by name with two candidates would depend on their order.
Lookup name(std::string key, std::vector<Kind> kinds = {}, std::vector<std::string> children = {}) {
  return {By::Name, std::move(key), std::move(kinds), std::move(children)};
}
// Has no parameter for children and passes an empty list to get at at_least. Tags may be shared,
// so the count is a lower limit: the lane edges ask for 2.
Lookup tag(std::string key, std::vector<Kind> kinds = {}, int at_least = 1) {
  return {By::Tag, std::move(key), std::move(kinds), {}, at_least};
}

const Kind kPlayerManager = KIND(game::Player_Manager);
const Kind kUIManager = KIND(game::UI_Manager);
const Kind kAUDManager = KIND(game::AUD_Manager);
const Kind kPad = KIND(game::ScreenController_Manager);
const Kind kStageManager = KIND(game::ST_Manager);

// Every stage scene (1 to 5): what the stage, the pad, the player, the audio and the HUD find.
std::vector<Lookup> stage_lookups() {
  // Entries made with name must be unique in the scene and entries made with tag may repeat. A
  // kind listed here must sit on the found object itself; a component on one of its children does
  // not count. An object the stage code newly looks up by name or tag belongs in this table.
  std::vector<Lookup> all = {
      name("00_STAGE_MANAGERS", {kStageManager, kPlayerManager, kUIManager, kAUDManager}),
      tag("StageTriggerFront", {kVolume}),
      tag("StageTriggerBack", {kVolume}),
      name("PlayerEndBarrier", {kVolume}),
      tag("EnemiesAndObstaclesHolder"),
      tag("ShotsHolder"),
      tag("RewardsHolder"),
      tag("Player01Holder"),
      name("MAIN_CAMERA", {kCamera}),
      name("GrenadePointer"),
      tag("StageLimits", {kVolume}, 2),
      // HUD.
      tag("StageCanvas", {kCanvas}),
      name("StageCanvasEffectsHolder", {kRect}),
      name("StageCanvasHealthBarsHolder", {kRect}),
      name("Achivements_Announcer", {kRect, kGroup}, {"Text"}),
      name("AdrenalineText", {kRect, kText}),
      name("AdrenalineBar", {kRect, kScrollbar}),
      name("AdrenalineBarHandle", {kRect, kImage}),
      name("HitsCounterCanvas", {kRect, kGroup, KIND(game::HitsCounter_Counter)}),
      name("HitsCounter_Text", {kRect, kText}),
      name("HitsCounter_Background", {kRect, kImage}),
      name("PowerText", {kRect, kText}),
      name("PowerCanvas", {kRect, kImage}),
      name("PowerImage", {kRect, kImage}),
      name("PowerReciever", {kRect}),
      name("GoldPopUpReciever", {kRect}),
      name("DoubleShoot_UI", {kRect, KIND(game::DoubleShootUI_Counter)}),
      name("GoldText", {kRect, kText}),
      name("GoldScrollbar", {kRect, kScrollbar}),
      name("GoldHandle", {kRect, kImage}),
      name("WeaponAnnouncement", {kRect, kGroup}),
      name("PauseButton", {kRect, kImage, kButton}),
      name("GrenadeScrollbar", {kRect, kScrollbar}),
      name("GrenadeHandle", {kRect, kImage}),
      name("GrenadeButton", {kRect, kImage, kButton}),
      name("PlayerEndBarrierUI", {kRect, kImage}),
      name("PAD", {kRect, kImage, kPad}),
  };
  // The speakers share one requirement, an AudioSource on the named object, so they are added from
  // a plain list of names. One speaker missing from the scene fails under its own name in the
  // trace.
  for (const char* speaker :
       {"PowerUps_Rewards_Speaker", "Explosions_Speaker", "GrenadeExplosions_Speaker", "BulletHit_Speaker",
        "EnemyShot_Low_Speaker", "EnemyShot_Middle_Speaker", "EnemyShot_Heavy_Speaker", "PlayerDamage_Speaker",
        "PlayerShots_Speaker", "EventsVoices_Speaker", "AudioBackGround_Speaker", "UISounds_Speaker",
        "WeaponEffects_Speaker", "EnemySoldier_Speaker", "HitConfirm_Speaker"}) {
    all.push_back(name(speaker, {kAudio}));
  }
  return all;
}

// The fortress (scene 5) besides: its spawners, wave texts and barriers.
std::vector<Lookup> fortress_lookups() {
  // Checked in addition to stage_lookups, so only what the other stages lack is listed. The
  // barriers are found by tag and need at least one; each of them must have both a volume and its
  // behaviour.
  return {
      name("00_FORTRESS_STAGE_MANAGER", {KIND(game::FortressStage_Manager)}),
      name("EN_Spawner"),
      name("REW_Spawner"),
      name("WaveText", {kRect, kText}),
      name("WaveTopText", {kRect, kText}),
      name("WaveProgression_Scrollbar", {kRect, kScrollbar}, {"SlidingArea/Handle"}),
      name("WaveProgression_Reciever", {kRect}),
      tag("Barrier", {kVolume, KIND(game::FR_Barrier_Behaviour)}),
  };
}

// Runs each test once per scene number given at the instantiation. SetUp fetches that scene and
// flattens it, so the tests work on placed and go back to the nodes only for their components.
class StageSceneTest : public ContentTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // Has to come first, since scene() reads the store that the base SetUp creates.
    ContentTest::SetUp();
    description = scene(GetParam());
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can rely on
    // description and placed.
    ASSERT_TRUE(description);
    placed = walk_all(description->objects);
  }

  // Compares the whole name or tag, not a part of it. Inactive objects are included on purpose:
  // check_lookups can then report an object as inactive instead of as missing. The pointers lead
  // into placed, which must not change while they are in use.
  std::vector<const Placed*> matching(const Lookup& lookup) const {
    std::vector<const Placed*> found;
    for (const Placed& p : placed) {
      const std::string& value = lookup.by == By::Name ? p.node->name : p.node->tag;
      if (value == lookup.key) found.push_back(&p);
    }
    return found;
  }
  const Placed& the(By by, const std::string& key) const {
    const std::vector<const Placed*> found = matching({by, key, {}, {}});
    EXPECT_FALSE(found.empty()) << key;
    static const ObjectNode none;
    static const Placed nothing{&none, "", glm::vec3(0.0f), false};
    return found.empty() ? nothing : *found.front();
  }
  // Scene 5 is the fortress and 1 to 4 are the arcade stages. Several limits below differ between
  // the two.
  bool fortress() const { return GetParam() == 5; }
  // The stage manager's setting xPos_PlayerRespawn, as the scene stores it.
  float respawn_x() const {
    // Reads the value from the scene's component, so the positions tested against it follow the
    // content and not a constant in the test. If the component is missing, a failure is recorded
    // and 0 is used to carry on.
    const auto* stage = component_of<game::ST_Manager>(*the(By::Name, "00_STAGE_MANAGERS").node);
    EXPECT_TRUE(stage);
    return stage ? stage->xPos_PlayerRespawn : 0.0f;
  }

  // Held for the whole test, because the nodes in placed point into it.
  std::shared_ptr<const engine::SceneDescription> description;
  std::vector<Placed> placed;
};

// The finds of the stage code skip inactive objects, so every looked-up object must be active
// at creation along its whole branch, carry its kinds and have its children.
void check_lookups(const std::vector<Lookup>& lookups,
                   const std::function<std::vector<const Placed*>(const Lookup&)>& matching) {
  // The count is a fatal assertion, so the first object that is missing ends this function and
  // later lookups go unchecked; kinds and children are non-fatal and are all reported.
  for (const Lookup& lookup : lookups) {
    // The trace reads like name "PAD" or tag "StageLimits". The conditional is in parentheses
    // because + binds more tightly than the choice between the two prefixes.
    SCOPED_TRACE((lookup.by == By::Name ? "name \"" : "tag \"") + lookup.key + "\"");
    const std::vector<const Placed*> found = matching(lookup);
    ASSERT_GE(static_cast<int>(found.size()), lookup.at_least);
    if (lookup.by == By::Name) {
      EXPECT_EQ(found.size(), 1u) << "found by name, so one object only";
    }
    for (const Placed* p : found) {
      SCOPED_TRACE(p->path);
      EXPECT_TRUE(p->active_in_hierarchy) << "inactive at creation: the finds skip it";
      for (const Kind& kind : lookup.kinds) EXPECT_TRUE(has(*p->node, kind)) << "no " << kind.name;
      for (const std::string& child : lookup.children) EXPECT_TRUE(child_of(*p->node, child)) << "no child " << child;
    }
  }
}

// The lambda lends check_lookups this fixture's matching, which a free function could not call by
// itself because it is protected. A fortress scene has to pass both tables.
TEST_P(StageSceneTest, HoldsEveryObjectTheStageCodeFinds) {
  check_lookups(stage_lookups(), [this](const Lookup& l) { return matching(l); });
  if (fortress()) check_lookups(fortress_lookups(), [this](const Lookup& l) { return matching(l); });
}

// Records where each manager stands in the object's component list. Both start at -1, so a missing
// manager fails as well: without the player the first check fails, and without the UI no index is
// smaller than -1.
TEST_P(StageSceneTest, TheManagersRunPlayerBeforeUI) {
  const ObjectNode& managers = *the(By::Name, "00_STAGE_MANAGERS").node;
  int player = -1, ui = -1, index = 0;
  for (const auto& component : managers.body().components) {
    if (kPlayerManager.matches(*component)) player = index;
    if (kUIManager.matches(*component)) ui = index;
    ++index;
  }
  EXPECT_GE(player, 0);
  EXPECT_LT(player, ui) << "S2: Player_Manager is created and started before UI_Manager";
}

TEST_P(StageSceneTest, TriggersStandWhereTheFirstFrameExpectsThem) {
  // front at xPos_PlayerRespawn - 120, back at + 80.
  const float respawn = respawn_x();
  // The run goes towards smaller x, so the front trigger lies below the respawn point and the back
  // trigger above it. A respawn at x -10 would need them at -130 and 70.
  EXPECT_FLOAT_EQ(the(By::Tag, "StageTriggerFront").position.x, respawn - 120.0f);
  EXPECT_FLOAT_EQ(the(By::Tag, "StageTriggerBack").position.x, respawn + 80.0f);
  // Both reach across the whole lane, -23.35 to 9.84 in z.
  for (const char* trigger : {"StageTriggerFront", "StageTriggerBack"}) {
    const Placed& p = the(By::Tag, trigger);
    // The reach in z is the object's position plus the volume's centre, half the size to each
    // side. A volume at z -7 with no offset and a size of 40 spans -27 to 13 and covers the lane.
    const auto* volume = component_of<engine::TriggerVolume>(*p.node);
    ASSERT_TRUE(volume) << trigger;
    EXPECT_LE(p.position.z + volume->center.z - volume->size.z / 2, -23.35f) << trigger;
    EXPECT_GE(p.position.z + volume->center.z + volume->size.z / 2, 9.84f) << trigger;
  }
}

// The x extent of an object's volume (no object on the way to it is turned or scaled).
std::pair<float, float> x_extent(const Placed& p) {
  // An object without a volume counts as a single point at its position, so callers get a usable
  // range in either case.
  const auto* volume = component_of<engine::TriggerVolume>(*p.node);
  if (!volume) return {p.position.x, p.position.x};
  // The volume's offset grows with the object's scale. With a box of size 4, an offset of 1, a
  // scale of -2 and a position of 10, the centre is 10 - 2 = 8, half is 2 * 2 = 4, and the extent
  // is 4 to 12.
  const float centre = p.position.x + volume->center.x * p.node->scale.x;
  // The radius holds for a sphere and for a capsule standing across x. A box uses half its x size,
  // and a capsule lying along x (direction 0) uses half its height.
  float half = volume->radius;
  if (volume->shape == engine::VolumeShape::Box) half = volume->size.x / 2;
  if (volume->shape == engine::VolumeShape::Capsule && volume->direction == 0) half = volume->height / 2;
  // The absolute value keeps half positive for a mirrored object. A negative one would swap the
  // two ends of the range.
  half *= std::abs(p.node->scale.x);
  return {centre - half, centre + half};
}

TEST_P(StageSceneTest, TheSoldierIsNotPlacedInsideTheEndBarrier) {
  // arcade soldier at -8.7, fortress at 0; the barrier stands at -5.6 until tracking moves it.
  const Placed& barrier = the(By::Name, "PlayerEndBarrier");
  // A copy, so that moving it to the starting x leaves the scene's own entry alone. Its z, scale
  // and volume stay those of the scene.
  Placed at_creation = barrier;
  at_creation.position.x = -5.6f;
  const auto [barrier_min, barrier_max] = x_extent(at_creation);

  const ObjectNode* soldier = template_node("scenario_gameprefabs/Player");
  ASSERT_TRUE(soldier);
  // The soldier comes from a template and is not in placed, so an entry is made by hand. Only its
  // x differs between arcade and fortress, and it has to be set before the extent is taken.
  Placed placed_soldier{soldier, "Player", soldier->position, true};
  placed_soldier.position.x = fortress() ? 0.0f : -8.7f;
  const auto [soldier_min, soldier_max] = x_extent(placed_soldier);
  // The soldier may stand on either side of the barrier. Both comparisons are strict, so volumes
  // that merely touch count as overlapping.
  EXPECT_TRUE(soldier_max < barrier_min || soldier_min > barrier_max)
      << "soldier " << soldier_min << ".." << soldier_max << ", barrier " << barrier_min << ".." << barrier_max;
}

TEST_P(StageSceneTest, TheCameraStartsWhereTheRifleAndMachineGunViewsExpectIt) {
  const Placed& camera_object = the(By::Name, "MAIN_CAMERA");
  const auto* camera = component_of<engine::Camera>(*camera_object.node);
  ASSERT_TRUE(camera);
  EXPECT_TRUE(camera->orthographic);
  EXPECT_TRUE(camera->is_main);
  // Together with the upper limits below, the next check means that at least one of the two values
  // is at its maximum. An angle of 27 with a size of 46 passes; 27 with 40 fails, although both
  // lie within their ranges.
  const float rotation_x = camera_object.node->rotation.x;
  // the rifle view must change nothing in arcade stages.
  EXPECT_TRUE(rotation_x >= 29.0f || camera->orthographic_size >= 46.0f);
  // The machine-gun and rifle views work between 26 and 29 degrees and sizes 34 to 46.
  EXPECT_GE(rotation_x, 26.0f);
  EXPECT_LE(rotation_x, 29.0f);
  EXPECT_GE(camera->orthographic_size, 34.0f);
  EXPECT_LE(camera->orthographic_size, 46.0f);
  // Here both values must be at the upper limit, where an arcade stage needs only one of them
  // there.
  if (fortress()) {
    EXPECT_FLOAT_EQ(rotation_x, 29.0f);
    EXPECT_FLOAT_EQ(camera->orthographic_size, 46.0f);
  }
}

// Looks at direct children only. There must be exactly two, and each needs a renderer of its own;
// one on the pointer object or deeper down does not count.
TEST_P(StageSceneTest, TheGrenadePointerShowsItsTwoPartsInColour) {
  const ObjectNode& pointer = *the(By::Name, "GrenadePointer").node;
  ASSERT_EQ(pointer.body().children.size(), 2u) << "a circle and a line";
  for (const ObjectNode& part : pointer.body().children) EXPECT_TRUE(has(part, kRenderer)) << part.name;
}

// Takes each edge's z extent and asks on which side of the lane it lies. An edge at z -25 with a
// size of 2 spans -26 to -24, which is wholly below -23.35, so it counts as the left one. Two
// edges on the same side leave one flag false and fail the last check.
TEST_P(StageSceneTest, TheLaneEdgesLieBesideTheLaneForItsWholeLength) {
  const std::vector<const Placed*> edges = matching(tag("StageLimits"));
  ASSERT_EQ(edges.size(), 2u);
  bool left = false, right = false;
  for (const Placed* edge : edges) {
    const auto* volume = component_of<engine::TriggerVolume>(*edge->node);
    ASSERT_TRUE(volume);
    const float near_edge_min = edge->position.z + volume->center.z - volume->size.z / 2;
    const float near_edge_max = edge->position.z + volume->center.z + volume->size.z / 2;
    left = left || near_edge_max <= -23.35f;
    right = right || near_edge_min >= 9.84f;
    // The fortress lane is held to a much shorter length than the arcade ones, along which the
    // soldier advances.
    EXPECT_GE(volume->size.x, fortress() ? 200.0f : 1000.0f) << edge->path;
  }
  EXPECT_TRUE(left && right) << "one edge beyond each side of the lane";
}

// Tests the clip itself and prints its path on failure, so a path that led to no clip is named in
// the message.
TEST_P(StageSceneTest, TheBackgroundSpeakerPlaysTheStageMusicInALoop) {
  const auto* music = component_of<engine::AudioSource>(*the(By::Name, "AudioBackGround_Speaker").node);
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->loop);
  EXPECT_TRUE(music->play_on_start);
  EXPECT_TRUE(music->clip) << music->clip_path;
}

TEST_P(StageSceneTest, ThePadRestsAtTheBottomCentreOverAFullScreenParent) {
  const Placed& pad = the(By::Name, "PAD");
  const auto* rect = component_of<engine::UiRect>(*pad.node);
  ASSERT_TRUE(rect);
  // Both anchors are the same point, so the pad is pinned to a spot at half the width and 15
  // percent of the height. EachStageSceneBootsWithItsHudAndPadFound expects the running pad to
  // have stored this same point.
  EXPECT_NEAR(rect->anchor_min.x, 0.5f, 1e-6f);
  EXPECT_NEAR(rect->anchor_min.y, 0.15f, 1e-6f);
  EXPECT_EQ(rect->anchor_min, rect->anchor_max);
  const auto* picture = component_of<engine::Image>(*pad.node);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->accepts_pointer) << "a press on the pad must reach it";
  // Its parent covers the whole screen, so the anchors it is given are screen fractions.
  const std::string parent_path = pad.path.substr(0, pad.path.rfind('/'));
  // The parent is found by cutting the last segment off the pad's path: "StageCanvas/PadArea/PAD"
  // gives "StageCanvas/PadArea". If the pad were a root there would be no slash, the search would
  // find the pad itself, and the anchor checks below would fail.
  const auto parent =
      std::find_if(placed.begin(), placed.end(), [&](const Placed& p) { return p.path == parent_path; });
  ASSERT_NE(parent, placed.end());
  const auto* area = component_of<engine::UiRect>(*parent->node);
  ASSERT_TRUE(area);
  // Anchors from 0 to 1 with no extra size make the area exactly as large as its own parent.
  EXPECT_EQ(area->anchor_min, glm::vec2(0.0f));
  EXPECT_EQ(area->anchor_max, glm::vec2(1.0f));
  EXPECT_EQ(area->size, glm::vec2(0.0f));
  EXPECT_TRUE(component_of<engine::Canvas>(*the(By::Tag, "StageCanvas").node)) << "under the stage canvas";
  // rfind with a start of 0 can match only at the beginning, so this tests for a prefix.
  EXPECT_EQ(pad.path.rfind("StageCanvas/", 0), 0u);
}

TEST_P(StageSceneTest, OnlyTheButtonsAndThePadTakePressesOnTheHud) {
  // Pictures that took presses would swallow those meant for the pad or the buttons under them.
  for (const Placed& p : placed) {
    // The prefix has no slash, so the canvas itself is checked along with what lies below it.
    if (p.path.rfind("StageCanvas", 0) != 0) continue;
    const auto* picture = component_of<engine::Image>(*p.node);
    // Objects without a picture, or with one that ignores the pointer, cannot take a press here
    // and are passed over.
    if (!picture || !picture->accepts_pointer) continue;
    EXPECT_TRUE(has(*p.node, kButton) || has(*p.node, kPad)) << p.path << " takes presses but is no button";
  }
  EXPECT_FLOAT_EQ(component_of<engine::Image>(*the(By::Name, "PlayerEndBarrierUI").node)->color.a, 0.7f);
}

// Finds the signs by their behaviour, whatever they are called. The picture has to be on the same
// object as the behaviour. The least count keeps the test from passing on a scene that has no
// signs.
TEST_P(StageSceneTest, ReadySignsArePicturesThatPulse) {
  int signs = 0;
  for (const Placed& p : placed) {
    if (!has(*p.node, KIND(game::MachinegunGrenade_Ready_Signs_Behaviour))) continue;
    ++signs;
    EXPECT_TRUE(has(*p.node, kImage)) << p.path;
  }
  EXPECT_GE(signs, 2) << "one by the gold bar, one by the grenade button";
}

// A scrollbar reaches its handle by a path, while other code finds the same handle by its name.
// The test first checks that the path leads to a picture, then that both ways end at the same
// object.
TEST_P(StageSceneTest, ScrollbarsFindTheirHandles) {
  for (const char* bar : {"AdrenalineBar", "GoldScrollbar", "GrenadeScrollbar"}) {
    const ObjectNode& node = *the(By::Name, bar).node;
    const auto* scrollbar = component_of<engine::Scrollbar>(node);
    ASSERT_TRUE(scrollbar) << bar;
    const ObjectNode* handle = child_of(node, scrollbar->handle_path);
    ASSERT_TRUE(handle) << bar << ": no " << scrollbar->handle_path;
    EXPECT_TRUE(has(*handle, kImage)) << bar;
  }
  const char* handles[][2] = {
      {"AdrenalineBar", "AdrenalineBarHandle"}, {"GoldScrollbar", "GoldHandle"}, {"GrenadeScrollbar", "GrenadeHandle"}};
  for (const auto& [bar, handle] : handles) {
    const auto* scrollbar = component_of<engine::Scrollbar>(*the(By::Name, bar).node);
    ASSERT_TRUE(scrollbar);
    // Compares node addresses, so a second handle with equal contents does not pass. If the two
    // differed, changes made to the handle found by name would not show on the one the bar moves.
    EXPECT_EQ(child_of(*the(By::Name, bar).node, scrollbar->handle_path), the(By::Name, handle).node) << bar;
  }
  if (fortress()) {
    const ObjectNode& wave = *the(By::Name, "WaveProgression_Scrollbar").node;
    // The fortress lookups name this path as a child of the bar. Here the bar itself must use it
    // too.
    EXPECT_EQ(component_of<engine::Scrollbar>(wave)->handle_path, "SlidingArea/Handle");
    EXPECT_TRUE(has(*child_of(wave, "SlidingArea/Handle"), kImage));
  }
}

TEST_P(StageSceneTest, TheGroundWearsTheStagesOwnTexture) {
  // Stage 3 gives "01_MODEL/SCENERY_TEXTs/Ground_03_D". The scene number is a single digit, so the
  // fixed zero in front is enough.
  const std::string texture = "01_MODEL/SCENERY_TEXTs/Ground_0" + std::to_string(GetParam()) + "_D";
  int tiles = 0;
  for (const Placed& p : placed) {
    const auto* renderer = component_of<engine::MeshRenderer>(*p.node);
    // The path selects the tiles, and the texture object then shows that the path led to
    // something. Counting them catches a scene whose ground wears another stage's texture.
    if (renderer && renderer->main_texture_path == texture) {
      ++tiles;
      EXPECT_TRUE(renderer->material.main_texture) << p.path;
    }
  }
  EXPECT_GT(tiles, 0) << texture;
  // One directional light anywhere in the scene is enough; its place and active flag are not
  // looked at.
  bool lit = false;
  for (const Placed& p : placed) lit = lit || has(*p.node, kLight);
  EXPECT_TRUE(lit) << "a light";
}

// Applies each rule to every object of the scene, chosen by tag or name. All checks are non-fatal,
// so one run reports every object that breaks a rule, each under its path.
TEST_P(StageSceneTest, FollowsTheContentRulesOfTheCode) {
  const float respawn = respawn_x();
  for (const Placed& p : placed) {
    SCOPED_TRACE(p.path);
    const std::string& tag_of = p.node->tag;
    // no soldiers or obstacle dressing in the first 120 units ahead of the respawn point.
    if (tag_of == "EnemySoldier" || tag_of == "Obstacle") {
      // Both ends are open. With a respawn at x 0, a soldier at -50 fails while one at -120
      // passes. The object's own position counts, not the reach of its volume.
      EXPECT_FALSE(p.position.x < respawn && p.position.x > respawn - 120.0f)
          << "a soldier or obstacle dressing in the first 120 units";
    }
    // every tagged object carries the behaviour the wake passes and clean-ups call.
    if (tag_of == "Enemy") {
      EXPECT_TRUE(has(*p.node, KIND(game::Enemy_Behaviour))) << "a tagged object without its behaviour";
    }
    if (tag_of == "Obstacle") {
      EXPECT_TRUE(has(*p.node, KIND(game::Obstacle_Behaviour))) << "a tagged object without its behaviour";
    }
    if (tag_of == "Atrezzo") {
      EXPECT_TRUE(has(*p.node, KIND(game::Atrezzo_Behaviour))) << "a tagged object without its behaviour";
    }
    // helpers' names hold no "Enemy" or "Camera_Blocker" unless they are one.
    if (tag_of == "StageTriggerFront" || tag_of == "StageTriggerBack" || tag_of == "StageLimits" ||
        p.node->name == "PlayerEndBarrier") {
      EXPECT_FALSE(contains(p.node->name, "Enemy") || contains(p.node->name, "Camera_Blocker"))
          << "a helper named like an enemy or a camera blocker";
    }
    // one contact volume per object.
    EXPECT_LE(count_of(*p.node, kVolume), 1) << "more than one contact volume";
    // what wears the stage-variant texture is named after a textured base.
    if (tag_of == "Enemy" || tag_of == "EnemySoldier" || tag_of == "Obstacle") {
      // The base is the name up to the first space, so copies may carry a suffix: "Enemy_PSWagen
      // (2)" in stage 3 asks for "Enemy_PSWagen_03_D". A name without a space is used whole, since
      // find then gives npos and substr takes everything.
      const std::string& object_name = p.node->name;
      const std::string base = object_name.substr(0, object_name.find(' '));
      const std::string key = base + "_0" + std::to_string(GetParam()) + "_D";
      const std::vector<std::string>& keys = game::RS_Manager::TextureKeys();
      EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << "no texture " << key;
    }
  }
}

TEST_P(StageSceneTest, EveryGateHasItsCameraBlockerWithinReach) {
  // Has to stay ahead of the table below, which has entries for indices 0 to 4 only; the fortress
  // would read past its end.
  if (fortress()) return;  // the fortress has no gates
  // The soldier's x when a gate dies falls in one of the stage's two analytics sections.
  const float checkpoint01[] = {0.0f, -637.0f, -835.0f, -1071.0f, -841.0f};
  // Collected first because a blocker may come before or after its gate in the scene.
  std::vector<const Placed*> blockers;
  for (const Placed& p : placed) {
    if (contains(p.node->name, "Camera_Blocker")) blockers.push_back(&p);
  }
  for (const Placed& gate : placed) {
    if (!contains(gate.node->name, "Enemy_Gate")) continue;
    SCOPED_TRACE(gate.path);
    EXPECT_EQ(gate.node->tag, "Enemy");
    // the blocker stands less than 120 units behind its gate, so the gate is awake (the
    // front trigger runs 120 ahead) by the time the blocker stops the run.
    const Placed* blocker = nullptr;
    for (const Placed* candidate : blockers) {
      // Behind means a larger x. A gate at -500 accepts a blocker at -450, but not one at -380,
      // which is exactly 120 away. If several stand in reach, the last one in walk order is taken.
      if (candidate->position.x > gate.position.x && candidate->position.x < gate.position.x + 120.0f) {
        blocker = candidate;
      }
    }
    ASSERT_TRUE(blocker) << "no camera blocker within 120 units behind the gate";
    EXPECT_LE(blocker->position.x, 0.0f) << "outside the analytics sections";
    // The blocker's x stands for where the soldier is held while the gate lives. In stage 1 it
    // must lie above -637 and at most at 0; entry 0 of the table only fills the place of the scene
    // that is no stage.
    EXPECT_GT(blocker->position.x, checkpoint01[GetParam()]) << "outside the analytics sections";
  }
  // a boss is not found by the enemies' tags.
  for (const Placed& p : placed) {
    // Any object with "Boss" in its name is held to this, including one nested below another.
    if (contains(p.node->name, "Boss")) {
      EXPECT_NE(p.node->tag, "Enemy") << p.path;
      EXPECT_NE(p.node->tag, "EnemySoldier") << p.path;
    }
  }
}

// A suite of its own, so its test runs for the fortress only. It does not repeat the tests of
// StageSceneTest, because googletest registers those under the base suite's name.
class FortressSceneTest : public StageSceneTest {};

TEST_P(FortressSceneTest, SpawnersAndBarriersStandWhereTheWavesNeedThem) {
  const std::vector<const Placed*> barriers = matching(tag("Barrier"));
  ASSERT_GE(barriers.size(), 1u);
  // Starts above any real position so that the first barrier replaces it. The loop keeps the
  // smallest lower x of all barriers, which is the edge that enemies coming from smaller x meet
  // first.
  float front_barrier = 1e9f;
  for (const Placed* barrier : barriers) {
    front_barrier = std::min(front_barrier, x_extent(*barrier).first);
    int shown = 0;
    // Counts only direct children with a renderer; one further down would not be seen here.
    for (const ObjectNode& child : barrier->node->body().children) shown += has(child, kRenderer) ? 1 : 0;
    EXPECT_GT(shown, 0) << barrier->path << ": direct children with renderers show its colour";
  }
  EXPECT_LT(the(By::Name, "EN_Spawner").position.x, front_barrier) << "the enemies spawn ahead of the barriers";
  EXPECT_FLOAT_EQ(the(By::Name, "REW_Spawner").position.x, 0.0f) << "rewards on the soldier's line";
  EXPECT_GT(the(By::Tag, "StageTriggerBack").position.x, 40.0f) << "no enemy or reward ever reaches the back";
}

// Gives one run, with scene 5. The scene number must agree with fortress(), since the inherited
// helpers choose their values by it.
INSTANTIATE_TEST_SUITE_P(Fortress, FortressSceneTest, ::testing::Values(5));
// The last argument names each run, so a failure reads Stage3 or Fortress instead of a bare index.
// The names must differ from one another.
INSTANTIATE_TEST_SUITE_P(Stages, StageSceneTest, ::testing::Values(1, 2, 3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 5 ? std::string("Fortress") : "Stage" + std::to_string(info.param);
                         });

// --- The persistent objects -------------------------------------------------------------------

TEST_F(ContentTest, ThePersistentObjectsCarryTheGameWideManagers) {
  std::shared_ptr<const engine::SceneDescription> persistent = store->scene(game::kPersistentScenePath);
  ASSERT_TRUE(persistent);
  const std::vector<Placed> placed = walk_all(persistent->objects);
  // Looks at the roots alone, so a manager placed below another object counts as missing. Returns
  // null if no root has the kind, which the callers test before they use the node.
  auto root_with = [&](const Kind& kind) -> const ObjectNode* {
    for (const ObjectNode& root : persistent->objects) {
      if (has(root, kind)) return &root;
    }
    return nullptr;
  };
  EXPECT_TRUE(root_with(KIND(game::RS_Manager)));
  EXPECT_TRUE(root_with(KIND(game::Analytics_Manager)));
  const ObjectNode* adverts = root_with(KIND(game::Advertisements_Manager));
  ASSERT_TRUE(adverts);
  EXPECT_EQ(component_of<game::Advertisements_Manager>(*adverts)->placement, "stageclearvideo");
  const ObjectNode* game_state = root_with(KIND(game::Tarvo_GameManager));
  ASSERT_TRUE(game_state);
  // Must be a direct child of the object that holds the game state; the same name elsewhere in the
  // file is not accepted.
  const ObjectNode* canvas = child_of(*game_state, "GameCanvas");
  ASSERT_TRUE(canvas) << "the game canvas lives under the game-state object, so it survives loads";
  const auto* overlay = component_of<engine::Canvas>(*canvas);
  ASSERT_TRUE(overlay);
  EXPECT_GT(overlay->sort_order, 0) << "drawn above the stage canvases";
  // The opposite check: no numbered scene may hold either of these two managers at any depth. A
  // copy in a scene would add a second one whenever that scene loads, which
  // ThePersistentObjectsAreMadeOnceWhicheverSceneComesFirst watches for at run time.
  for (int index = 0; index < game::kSceneCount; ++index) {
    std::shared_ptr<const engine::SceneDescription> description = scene(index);
    ASSERT_TRUE(description);
    for (const Placed& p : walk_all(description->objects)) {
      EXPECT_FALSE(has(*p.node, KIND(game::RS_Manager)) || has(*p.node, KIND(game::Tarvo_GameManager)))
          << game::scene_path(index) << ": " << p.path << ": the persistent objects are made once, by the boot";
    }
  }
}

// --- Templates --------------------------------------------------------------------------------

TEST_F(ContentTest, TheSoldierCarriesItsTagBodyAndRifle) {
  // Reads the template's own tree, before anything is made from it. Paths such as "GunHolder" are
  // relative to the root, and a missing part stops the test before its pointer is used.
  const ObjectNode* soldier = template_node("scenario_gameprefabs/Player");
  ASSERT_TRUE(soldier);
  EXPECT_EQ(soldier->name, "Player");
  EXPECT_EQ(soldier->tag, "Player01");
  EXPECT_TRUE(has(*soldier, KIND(game::Player01Behaviour)));
  EXPECT_EQ(count_of(*soldier, kVolume), 1) << "one volume: every contact counts once";
  EXPECT_FLOAT_EQ(soldier->position.z, -6.755f) << "placed in the middle of the lane";
  const ObjectNode* body = child_of(*soldier, "Mesh");
  ASSERT_TRUE(body);
  EXPECT_TRUE(has(*body, kRenderer)) << "the renderer that flashes when hit";
  const ObjectNode* holder = child_of(*soldier, "GunHolder");
  ASSERT_TRUE(holder);
  // Fatal because front() below is undefined on an empty list. Exactly one child is asked for, so
  // an extra gun fails as well.
  ASSERT_EQ(holder->body().children.size(), 1u) << "the soldier starts with one gun";
  const ObjectNode& rifle = holder->body().children.front();
  EXPECT_TRUE(contains(rifle.name, "GunPlayer_Light"));
  EXPECT_EQ(rifle.tag, "PlayerGun");
  EXPECT_TRUE(child_of(rifle, "ShotSpawn"));
  int parts = 0;
  std::vector<Placed> all;
  // Walks the whole tree, root and rifle included, so every renderer counts wherever it hangs. The
  // starting position has no effect on this count.
  walk(*soldier, "", glm::vec3(0.0f), true, all);
  for (const Placed& p : all) parts += has(*p.node, kRenderer) ? 1 : 0;
  EXPECT_GE(parts, 10) << "a soldier made of primitives: helmet, head, body, arms, legs, rifle";
}

// The file name doubles as the expected part of the object's name, so renaming one without the
// other fails here. The rifle is checked here as a template of its own and above as the gun
// already in the soldier's hands.
TEST_F(ContentTest, PlayerGunsCarryTheirTagNameAndShotSpawn) {
  for (const char* gun : {"GunPlayer_Light", "GunPlayer_Middle"}) {
    const ObjectNode* node = template_node(std::string("02_PLAYER_AND_ENEMIES/GUNS_Prefabs/") + gun);
    ASSERT_TRUE(node) << gun;
    EXPECT_EQ(node->tag, "PlayerGun") << gun;
    EXPECT_TRUE(contains(node->name, gun));
    EXPECT_TRUE(child_of(*node, "ShotSpawn")) << gun;
  }
}

// Takes the keys from the registry's own list, so a new tutorial key needs a panel file named
// "Tutorial_" plus the key before this passes. Presses are stopped by two things together: the
// group that blocks input and a picture on the root that accepts the pointer.
TEST_F(ContentTest, EveryTutorialPanelHasItsGroupPictureTextAndOkButton) {
  for (const std::string& key : game::RS_Manager::TutorialKeys()) {
    SCOPED_TRACE(key);
    const ObjectNode* panel = template_node("04_UI_AND_DISPLAY/Tutorial_Displays/Tutorial_" + key);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(has(*panel, kGroup)) << "a UI group on the root";
    EXPECT_TRUE(has(*panel, KIND(game::TutorialStep_Behaviour))) << "the panel's behaviour on the root";
    EXPECT_TRUE(has(*panel, kRect));
    const auto* group = component_of<engine::UiGroup>(*panel);
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->blocks_input) << "the panel blocks input over the HUD";
    const auto* cover = component_of<engine::Image>(*panel);
    ASSERT_TRUE(cover) << "a full-screen picture that catches presses";
    EXPECT_TRUE(cover->accepts_pointer);
    const ObjectNode* ok = child_of(*panel, "Ok_Button");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(has(*ok, kButton));
    EXPECT_TRUE(has(*ok, kImage));
    const ObjectNode* picture = child_of(*panel, "Picture");
    ASSERT_TRUE(picture);
    const auto* image = component_of<engine::Image>(*picture);
    ASSERT_TRUE(image);
    // Tests the sprite object and prints the path, so a picture whose path led nowhere is told
    // apart from a missing component.
    EXPECT_TRUE(image->sprite) << image->sprite_path;
    const ObjectNode* words = child_of(*panel, "Text");
    ASSERT_TRUE(words);
    const auto* label = component_of<engine::Text>(*words);
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->text.empty());
  }
}

TEST_F(ContentTest, StageFlowTemplatesCarryWhatTheirCallersUse) {
  for (const char* path :
       {"04_UI_AND_DISPLAY/UI_Prefabs/StageTextEnding", "04_UI_AND_DISPLAY/UI_Prefabs/StageTextInitialitation"}) {
    const ObjectNode* node = template_node(path);
    ASSERT_TRUE(node) << path;
    const ObjectNode* words = child_of(*node, "Text");
    ASSERT_TRUE(words) << path;
    EXPECT_TRUE(has(*words, kText)) << path;
  }
  for (const char* path :
       {"04_UI_AND_DISPLAY/UI_Prefabs/Stage_BlackEnding", "04_UI_AND_DISPLAY/UI_Prefabs/Stage_BlackIntro"}) {
    const ObjectNode* node = template_node(path);
    ASSERT_TRUE(node) << path;
    EXPECT_TRUE(has(*node, kImage)) << path;
  }
  const ObjectNode* go = template_node("04_UI_AND_DISPLAY/UI_Prefabs/Go_UI");
  ASSERT_TRUE(go);
  EXPECT_EQ(go->tag, "Go_UI") << "the flash finds its instance by the tag of its own name";
  const ObjectNode* managers = template_node("08_MANAGERS/00_STAGE_MANAGERS");
  ASSERT_TRUE(managers);
  // The same four managers that stage_lookups asks for on the object in each scene. The template
  // and the scenes are separate content, so each is checked.
  EXPECT_TRUE(has(*managers, kStageManager) && has(*managers, kPlayerManager) && has(*managers, kUIManager) &&
              has(*managers, kAUDManager));
  const ObjectNode* blocker = template_node("02_PLAYER_AND_ENEMIES/MISC/Camera_Blocker");
  ASSERT_TRUE(blocker);
  EXPECT_TRUE(contains(blocker->name, "Camera_Blocker"));
  EXPECT_TRUE(has(*blocker, KIND(game::CameraBlocker_Behaviour)));
  EXPECT_EQ(count_of(*blocker, kVolume), 1);
}

// Every other template the registry loads, with what its readers find in it.
struct TemplateLookup {
  std::string path;
  std::string tag;                     // "" for any
  std::vector<Kind> kinds;             // on the root
  std::vector<std::string> children;   // paths below the root
  // Applies to children.front() only, so the order of the children matters. The health bars list
  // the handle first to have the picture looked for on the handle and not on the bar.
  std::vector<Kind> child_kinds = {};  // on the first child path
};

// One row per template: path, tag, kinds on the root, paths below it, kinds on the first of those.
// The prefixes s, fx, ui and menus shorten the folders. A row without the last entry asks nothing
// of its children beyond their presence.
std::vector<TemplateLookup> template_lookups() {
  const std::string s = "scenario_gameprefabs/", fx = "05_EFFECTS/Prefabs/", ui = "04_UI_AND_DISPLAY/UI_Prefabs/",
                    menus = "04_UI_AND_DISPLAY/Menu_Prefabs/";
  const Kind enemy = KIND(game::Enemy_Behaviour);
  const Kind animator = KIND(engine::Animator);
  const Kind body = KIND(engine::RigidBody);
  std::vector<TemplateLookup> all = {
      {s + "Enemy_Soldier",
       "EnemySoldier",
       {kRenderer, kVolume, enemy, animator},
       {"Weapon/ShotSpawn", "Mesh_Body", "Mesh_Equip", "Mesh_Head"}},
      {s + "Enemy_PSWagen", "Enemy", {kRenderer, kVolume, enemy}, {"Weapon", "Weapon/ShotSpawn"}, {kRenderer}},
      {s + "Enemy_PanzerS", "Enemy", {kRenderer, kVolume, enemy}, {"Weapon", "Weapon/ShotSpawn"}, {kRenderer}},
      {s + "Rewards_AdrenalineBox", "Reward", {kRenderer, kVolume}, {}},
      {s + "Rewards_Gold", "Reward", {kRenderer, kVolume}, {}},
      {s + "Rewards_Power", "Reward", {kRenderer, kVolume}, {}},
      {s + "Rewards_MachineGun", "Reward", {kRenderer, kVolume}, {}},
      {s + "Rewards_DoubleShoot", "Reward", {kRenderer, kVolume}, {}},
      {s + "Rewards_Empty", "Reward", {}, {}},
      {fx + "PlayerShot", "ShotsPlayer01", {kVolume, body}, {}},
      {fx + "ShotEnemy_00", "ShotsEnemy", {kVolume, body}, {}},
      {fx + "ShotEnemy_01", "ShotsEnemy", {kVolume, body, KIND(game::ShotEnemy_Explosive)}, {}},
      {fx + "ShotEnemy_02", "ShotsEnemy", {kVolume, body, KIND(game::ShotEnemy_Explosive)}, {}},
      {fx + "Grenade", "Grenade", {kVolume, KIND(game::Grenade_Behaviour)}, {}},
      {fx + "GrenadeExplosion", "GrenadeExplosion", {kVolume}, {}},
      {fx + "ShotEnemyExplosion", "", {kVolume}, {}},
      {fx + "StationaryEnemyExplosion", "", {kRenderer}, {}},
      {fx + "BombCrater", "", {kRenderer}, {}},
      {ui + "NumbersPopUpMotion", "", {kRect}, {"Text", "Image"}, {kText}},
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
      {ui + "WaveWarning", "", {kRect, kGroup}, {"Text"}, {kText}},
      {ui + "NewRecord", "", {kRect}, {"Text", "RetryButton", "QuitButton"}, {kText}},
      {ui + "BossIncoming_UI", "BossIncoming_UI", {kRect, kImage}, {}},
      {ui + "Attack_UI", "Attack_UI", {kRect}, {}},
      {ui + "DontFallBack_UI", "DontFallBack_UI", {kRect}, {}},
      {ui + "DontLetThemThrough_UI", "DontLetThemThrough_UI", {kRect}, {}},
      {ui + "Boom_Animation", "", {kRect, kImage}, {}},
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
  // Adds Argh_Animation_0 to Argh_Animation_2. The registry test below expects the matching list
  // to hold three entries.
  for (int i = 0; i < 3; ++i) all.push_back({ui + "Argh_Animation_" + std::to_string(i), "", {kRect}, {}});
  // These need nothing but a rectangle on the root, so they share one row shape.
  for (const char* plain : {"RewardCollectedUI", "HealthCollectedUI", "GameOverTextAnimation", "WeaponReloadsUI",
                            "Gun_RifleOnUI", "Gun_MachinegunOnUI"}) {
    all.push_back({ui + plain, "", {kRect}, {}});
  }
  return all;
}

TEST_F(ContentTest, EveryOtherRegistryTemplateCarriesWhatItsReadersFind) {
  for (const TemplateLookup& lookup : template_lookups()) {
    SCOPED_TRACE(lookup.path);
    const ObjectNode* node = template_node(lookup.path);
    ASSERT_TRUE(node);
    // An empty tag in the table means that any tag will do, so nothing is compared.
    if (!lookup.tag.empty()) {
      EXPECT_EQ(node->tag, lookup.tag);
    }
    for (const Kind& kind : lookup.kinds) EXPECT_TRUE(has(*node, kind)) << "no " << kind.name;
    EXPECT_LE(count_of(*node, kVolume), 1) << "one contact volume";
    for (const std::string& child : lookup.children) EXPECT_TRUE(child_of(*node, child)) << "no child " << child;
    if (!lookup.children.empty()) {
      // May be null when the child is missing. The test of first before has keeps that a plain
      // failure instead of a null dereference.
      const ObjectNode* first = child_of(*node, lookup.children.front());
      for (const Kind& kind : lookup.child_kinds) {
        EXPECT_TRUE(first && has(*first, kind)) << lookup.children.front() << ": no " << kind.name;
      }
    }
  }
  // The menus' buttons are found by name among all objects: every one of them a button.
  for (const char* menu : {"PauseMenu", "PlayerDown_Arcade_Menu", "PlayerDown_Fortress_Menu"}) {
    const ObjectNode* node = template_node(std::string("04_UI_AND_DISPLAY/Menu_Prefabs/") + menu);
    ASSERT_TRUE(node);
    // Goes by the name and not by the table, so a button added to a menu later is checked too.
    // Only direct children are looked at.
    for (const ObjectNode& child : node->body().children) {
      if (contains(child.name, "Button")) {
        EXPECT_TRUE(has(child, kButton)) << menu << "/" << child.name;
      }
    }
    EXPECT_TRUE(component_of<engine::UiGroup>(*node)->blocks_input) << menu << ": blocks input over the HUD";
  }
  const ObjectNode* arcade_menu = template_node("04_UI_AND_DISPLAY/Menu_Prefabs/PlayerDown_Arcade_Menu");
  ASSERT_TRUE(arcade_menu);
  EXPECT_TRUE(has(*child_of(*arcade_menu, "ArcadeCoins_UI"), kText));
  EXPECT_TRUE(has(*child_of(*arcade_menu, "ContinueScrollbar"), kScrollbar));
  // Enemy shots leave from outside their owner's volume: every "ShotSpawn" of every enemy
  // template in the scenario folder, wherever it hangs.
  int spawns = 0;
  for (const auto& [path, is_scene] : object_files(store->root())) {
    if (is_scene || path.rfind("scenario_gameprefabs/Enemy_", 0) != 0) continue;
    SCOPED_TRACE(path);
    // Asks for the built object and not the description, because the check below needs world
    // matrices, with turning and scaling taken into account.
    const engine::SceneObject* built = store->object_template(path);
    ASSERT_TRUE(built);
    const auto* volume = built->get<engine::TriggerVolume>();
    ASSERT_TRUE(volume) << "an enemy carries a contact volume";
    // An explicit stack replaces recursion. It starts with the enemy itself, so the whole tree
    // below it is visited; the order does not matter for this check.
    std::vector<const engine::SceneObject*> stack{built};
    while (!stack.empty()) {
      const engine::SceneObject* at = stack.back();
      stack.pop_back();
      // Has to come before the name test, because the continue below would otherwise cut off the
      // branches of all objects not named "ShotSpawn".
      for (const engine::SceneObject* child : at->children()) stack.push_back(child);
      if (at->name() != "ShotSpawn") continue;
      ++spawns;
      // Brings the spawn point into the enemy's own space, in which the volume's centre and size
      // are given. For an unturned, unscaled enemy at x 10 with a spawn at world x 7, local x is
      // -3; a box of size 4 around the origin reaches only to -2, so the point is outside.
      const glm::vec3 local = glm::vec3(glm::inverse(built->world_matrix()) * glm::vec4(at->position(), 1.0f));
      const glm::vec3 offset = local - volume->center;
      bool outside = true;
      if (volume->shape == engine::VolumeShape::Box) {
        // Being beyond the box on one axis is enough. A point exactly on a face still counts as
        // inside.
        outside = std::abs(offset.x) > volume->size.x / 2 || std::abs(offset.y) > volume->size.y / 2 ||
                  std::abs(offset.z) > volume->size.z / 2;
      } else if (volume->shape == engine::VolumeShape::Sphere) {
        outside = glm::length(offset) > volume->radius;
      }
      EXPECT_TRUE(outside) << "a ShotSpawn inside the owner's volume";
    }
  }
  // Keeps the loop from passing without having tested anything, for example if the folder or the
  // object's name changed.
  EXPECT_GE(spawns, 3);
}

// --- The registry, filled from the real resource tree -----------------------------------------

class BootedContentTest : public ::testing::Test {
 protected:
  // Prepares the world but boots nothing, so each test picks its scene, or boots worlds of its own
  // as two of them do.
  void SetUp() override {
    engine::add_standard_systems(world);
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
  }
  void TearDown() override {
    // The booted game leaves its registry and state in statics, which outlive the world. Without
    // the reset the next test in this process would start from them.
    engine::StaticState::reset_all();
    engine::PlatformServices::reset();
  }
  // A fatal assertion can be used here because the method returns nothing. The resource root is
  // the one that ContentTest gives its store, so both fixtures see the same files.
  void boot(int scene) {
    std::string error;
    ASSERT_TRUE(game::boot_game(world, {scene, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
  }

  engine::World world;
  // Follows world in declaration order so that it is destroyed first.
  engine::WorldScope scope{world};
};

// ContentTest shows that the files are right; this one shows that the boot puts them where the
// readers look. The registry lives in statics, so everything below is valid only after boot(0) has
// filled it.
TEST_F(BootedContentTest, TheRegistryFindsEveryKeyItsReadersLookUp) {
  boot(0);
  using game::RS_Manager;
  // Uses find because operator[] would insert an empty entry for a missing key and so hide the
  // gap.
  const auto player = RS_Manager::scenario_prefabs_dict.find("Player");
  ASSERT_NE(player, RS_Manager::scenario_prefabs_dict.end());
  EXPECT_EQ(player->second.kind, engine::ResourceKind::Template);
  ASSERT_TRUE(player->second.object_template);
  EXPECT_EQ(player->second.object_template->tag(), "Player01");
  EXPECT_TRUE(player->second.object_template->child("Mesh"));
  EXPECT_TRUE(player->second.object_template->child("GunHolder"));

  // The panels are objects in the world, held by id, so each has to be resolved before its
  // components can be read. The exact count makes an added or lost tutorial show up here.
  ASSERT_EQ(RS_Manager::Tutorial_Dictionary.size(), 8u);
  for (const auto& [key, panel] : RS_Manager::Tutorial_Dictionary) {
    const engine::SceneObject* made = world.resolve(panel);
    ASSERT_TRUE(made) << key;
    EXPECT_TRUE(made->get<engine::UiGroup>()) << key;
    EXPECT_TRUE(made->get<game::TutorialStep_Behaviour>()) << key;
    ASSERT_TRUE(made->child("Ok_Button")) << key;
    EXPECT_TRUE(made->child("Ok_Button")->get<engine::Button>()) << key;
  }
  // Counts are exact, so adding or removing a texture means changing this number too. The loop
  // after it catches the other case, a key that is present but has no texture behind it. The
  // sounds and backgrounds below are tested the same way.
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
  // The ids were copied into the table when it was built, which is why the table stands after the
  // boot; built earlier, it would hold the values from before. Resolving shows that the object
  // exists, and is_template that it is a pattern for copies and not an object of the scene.
  for (const auto& [slot, id] : templates) {
    const engine::SceneObject* made = world.resolve(id);
    ASSERT_TRUE(made) << slot;
    EXPECT_TRUE(made->is_template()) << slot;
  }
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
  // The table holds addresses of the registry's slots, so the second dereference reads the sprite
  // itself. A test of the pointer alone would always pass.
  for (const auto& [slot, sprite] : sprites) EXPECT_TRUE(*sprite) << slot;
  EXPECT_TRUE(RS_Manager::ScalingObject) << "ScalingObject";
  // Fixes the length first, since a loop over an empty list would check nothing.
  ASSERT_EQ(RS_Manager::Arghs_Animations_List.size(), 3u);
  for (const engine::ObjectId id : RS_Manager::Arghs_Animations_List) EXPECT_TRUE(world.resolve(id));
  for (const char* key :
       {"Player", "Enemy_Soldier", "Enemy_PSWagen", "Enemy_PanzerS", "Rewards_AdrenalineBox", "Rewards_Gold",
        "Rewards_Power", "Rewards_Empty", "Rewards_MachineGun", "Rewards_DoubleShoot"}) {
    // Every key is looked up under the name of its file in the scenario folder, and the entry must
    // be a template and not another kind of resource.
    const auto entry = RS_Manager::scenario_prefabs_dict.find(key);
    ASSERT_NE(entry, RS_Manager::scenario_prefabs_dict.end()) << key;
    EXPECT_EQ(entry->second.kind, engine::ResourceKind::Template) << key;
  }
}

// Boots a new world for each first scene and then moves through others. Each load must neither
// lose the persistent objects nor add a second set.
TEST_F(BootedContentTest, ThePersistentObjectsAreMadeOnceWhicheverSceneComesFirst) {
  for (int first : {0, 1, 5}) {
    SCOPED_TRACE("first scene " + std::to_string(first));
    // Made inside the loop because a world can be booted only once. The fixture's own world stays
    // unbooted in this test.
    engine::World fresh;
    engine::WorldScope fresh_scope(fresh);
    engine::add_standard_systems(fresh);
    std::string error;
    ASSERT_TRUE(game::boot_game(fresh, {first, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
    // Takes the test to apply as a parameter and goes over all objects of the world. The two
    // lambdas below count afresh on each call, so they show the state after the latest load.
    auto count_with = [&fresh](auto probe) {
      int count = 0;
      for (engine::SceneObject* object : fresh.all_objects()) count += probe(*object) ? 1 : 0;
      return count;
    };
    auto registries = [&] {
      return count_with([](engine::SceneObject& o) { return o.get<game::RS_Manager>() != nullptr; });
    };
    auto game_states = [&] {
      return count_with([](engine::SceneObject& o) { return o.get<game::Tarvo_GameManager>() != nullptr; });
    };
    EXPECT_EQ(registries(), 1);
    EXPECT_EQ(game_states(), 1);
    ASSERT_TRUE(fresh.resolve(game::Tarvo_GameManager::GameCanvas)) << "the game canvas is found";
    // The list goes to the menu, to an arcade stage, to the fortress and back to scene 0, so a
    // scene is also entered a second time. With 0 as the first scene, the first step loads the
    // active scene again.
    for (int next : {0, 2, 5, 0}) {
      fresh.load_scene(next);
      // The active scene is compared only after a step has followed the request to load.
      fresh.step(1.0f / 60.0f);
      EXPECT_EQ(fresh.active_scene_index(), next);
      EXPECT_EQ(registries(), 1) << "after loading " << next;
      EXPECT_EQ(game_states(), 1) << "after loading " << next;
      EXPECT_TRUE(fresh.resolve(game::Tarvo_GameManager::GameCanvas)) << "after loading " << next;
      EXPECT_TRUE(fresh.resolve(game::Advertisements_Manager::_instance)) << "after loading " << next;
    }
    // Clears the registry before the next first scene, so that its checks cannot pass on ids and
    // values left by this one.
    engine::StaticState::reset_all();
  }
}

// The second boot has to be refused with its exact message and without side effects. It asks for
// scene 2, so a change of scene would be visible against the first boot's scene 1.
TEST_F(BootedContentTest, AWorldIsBootedOnce) {
  boot(1);
  std::string error;
  EXPECT_FALSE(game::boot_game(world, {2, "", HEDGEROW_SOURCE_RESOURCES}, error));
  EXPECT_EQ(error, "the world is already booted");
  // Lets a frame pass before the scene is compared, so a load that was requested and carried out
  // late would still be noticed.
  world.step(1.0f / 60.0f);
  EXPECT_EQ(world.active_scene_index(), 1);
  EXPECT_TRUE(world.resolve(game::RS_Manager::_instance)) << "the registry is left as it was";
  EXPECT_FALSE(game::RS_Manager::Tutorial_Dictionary.empty());
}

// Boots straight into each stage and reads what the managers have found for themselves, where
// StageSceneTest only shows that the objects are there to be found.
TEST_F(BootedContentTest, EachStageSceneBootsWithItsHudAndPadFound) {
  for (int index = 1; index <= 5; ++index) {
    SCOPED_TRACE("scene " + std::to_string(index));
    engine::World fresh;
    engine::WorldScope fresh_scope(fresh);
    engine::add_standard_systems(fresh);
    std::string error;
    ASSERT_TRUE(game::boot_game(fresh, {index, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
    EXPECT_EQ(fresh.active_scene_index(), index);
    EXPECT_EQ(fresh.active_scene_name(), game::scene_title(index));
    EXPECT_TRUE(fresh.resolve(game::UI_Manager::StageCanvas));
    EXPECT_TRUE(fresh.resolve(game::ScreenController_Manager::PAD));
    // The point the pad remembers as its resting place, equal to the anchors that the scene file
    // gives it.
    EXPECT_EQ(game::ScreenController_Manager::_anchorMinOrig, glm::vec2(0.5f, 0.15f));
    // An arcade stage starts a new run (three coins); the stage manager's creation spends its first-run flag.
    EXPECT_EQ(game::Tarvo_GameManager::ArcadeCoins, index <= 4 ? 3 : 0) << "an arcade stage starts a new run";
    // Expected in the fortress too, although only the arcade stages hand out coins.
    EXPECT_FALSE(game::Tarvo_GameManager::IsArcadeFirstRun);
    fresh.step(1.0f / 60.0f);
    // Needed between the rounds: without it the three coins of stage 4 would still be there in
    // scene 5, where 0 is expected.
    engine::StaticState::reset_all();
  }
}

}  // namespace

namespace {

// --- The HUD on screens of several shapes -------------------------------------------------------

struct Screen {
  // Becomes part of the test's name, so it must be unique and consist of letters, digits or
  // underscores.
  const char* name;
  // Width and height as passed to set_screen_size; the rectangles read below are compared with the
  // same numbers.
  glm::vec2 size;
};

// Has no members, since the screen size must be set before the boot; the test builds its own world
// and cleans up at its end.
class HudLayoutTest : public ::testing::TestWithParam<Screen> {};

TEST_P(HudLayoutTest, EveryHudElementIsOnScreenAndNoButtonCoversAnother) {
  engine::World world;
  engine::WorldScope scope(world);
  engine::Input& input = engine::add_standard_systems(world);
  const glm::vec2 screen = GetParam().size;
  // Set before the boot so that the HUD is laid out for this screen from its first frame.
  input.set_screen_size(screen.x, screen.y);
  engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
  for (int index : {1, 5}) {
    SCOPED_TRACE("scene " + std::to_string(index));
    std::string error;
    if (index == 1) {
      ASSERT_TRUE(game::boot_game(world, {index, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
    } else {
      // The same world goes on to the fortress. A second boot would be refused, so the scene is
      // loaded directly, and at once, because the step below should already run in it.
      world.load_scene_now(index);
    }
    world.step(1.0f / 60.0f);
    const engine::SceneObject* canvas = world.find_with_tag("StageCanvas");
    ASSERT_TRUE(canvas);
    // Gives an element's rectangle on the screen. A name that is not found records a failure and
    // yields a default rectangle, so the remaining elements are still checked.
    auto rect_of = [&world](const char* name) {
      // Also the elements the HUD hides at its start (the double-shooting display).
      const engine::SceneObject* object = nullptr;
      // Searches all objects instead of using a find, since finds skip inactive ones. The first
      // object with the name is kept.
      for (const engine::SceneObject* candidate : world.all_objects()) {
        if (candidate->name() == name && !object) object = candidate;
      }
      EXPECT_TRUE(object) << name;
      const engine::UiRect* rect = object ? object->get<engine::UiRect>() : nullptr;
      return rect ? rect->screen_rect() : engine::ScreenRect{};
    };
    const char* shown[] = {"AdrenalineText",        "AdrenalineBar", "GoldText",
                           "GoldScrollbar",         "PowerCanvas",   "DoubleShoot_UI",
                           "HitsCounterCanvas",     "PauseButton",   "GrenadeButton",
                           "GrenadeScrollbar",      "PAD",           "WeaponAnnouncement",
                           "Achivements_Announcer", "PowerReciever", "GoldPopUpReciever"};
    for (const char* name : shown) {
      // Allows half a pixel beyond each border for rounding: on a screen 1280 wide, a right edge
      // at 1280.5 still passes. The width must be above zero, or an element squeezed to nothing
      // would count as on screen.
      const engine::ScreenRect r = rect_of(name);
      EXPECT_GE(r.min.x, -0.5f) << name;
      EXPECT_GE(r.min.y, -0.5f) << name;
      EXPECT_LE(r.max.x, screen.x + 0.5f) << name;
      EXPECT_LE(r.max.y, screen.y + 0.5f) << name;
      EXPECT_GT(r.size().x, 0.0f) << name;
    }
    const engine::ScreenRect pad = rect_of("PAD");
    // On the 1280 by 720 screen the point is (640, 108). The input script of a test can press
    // there by fractions whatever the screen's shape.
    EXPECT_TRUE(pad.contains(glm::vec2(0.5f, 0.15f) * screen)) << "a press at (0.5, 0.15) takes the pad";
    const char* pressable[] = {"PAD", "PauseButton", "GrenadeButton"};
    for (const char* a : pressable) {
      for (const char* b : pressable) {
        // Takes each pair once and never an element with itself: of GrenadeButton, PAD and
        // PauseButton only the pairs in alphabetical order remain, three in all. The conversion to
        // std::string makes this a comparison of text and not of addresses.
        if (std::string(a) >= b) continue;
        const engine::ScreenRect ra = rect_of(a), rb = rect_of(b);
        // Two rectangles are apart if one ends before the other begins on at least one axis.
        // Shared edges are allowed.
        const bool apart = ra.max.x <= rb.min.x || rb.max.x <= ra.min.x || ra.max.y <= rb.min.y || rb.max.y <= ra.min.y;
        EXPECT_TRUE(apart) << a << " overlaps " << b;
      }
    }
  }
  // Comes after both scenes, since the services and statics set up by the boot are still used by
  // the second one.
  engine::PlatformServices::reset();
  engine::StaticState::reset_all();
}

// Runs the layout test on two wide screens, a squarer one and an upright one. The last argument
// uses the screen's name for the run, so a failure shows at once which shape it concerns.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(Screen{"Wide", {1280.0f, 720.0f}}, Screen{"Phone", {2400.0f, 1080.0f}},
                                           Screen{"Tablet", {1024.0f, 768.0f}}, Screen{"Portrait", {720.0f, 1280.0f}}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
