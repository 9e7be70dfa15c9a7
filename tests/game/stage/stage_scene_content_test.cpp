// The stage scenes and the stage flow's templates: every object, tag, child and setting the stage
// code finds is there and of the right kind, and each stage boots with its HUD and pad found.
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/fortress/FR_Barrier_Behaviour.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/player/DoubleShootUI_Counter.h"
#include "game/player/GrenadePointerCircle_Behaviour.h"
#include "game/player/GrenadePointerLine_Behaviour.h"
#include "game/player/HitsCounter_Counter.h"
#include "game/player/MachinegunGrenade_Ready_Signs_Behaviour.h"
#include "game/player/PlayerEndBarrier_Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/CameraBlocker_Behaviour.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/ScreenController_Manager.h"
#include "game/stage/TutorialStep_Behaviour.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/content_support.h"

namespace {

using namespace content_checks;

// --- Stage scenes: what the stage code finds by name and tag -----------------------------------

enum class By { Name, Tag };

// One search the stage code makes in a scene, and what it must turn up. check_lookups() applies
// the kinds and child paths to each object that matches, not just to the first.
struct Lookup {
  By by;
  std::string key;
  std::vector<Kind> kinds;
  std::vector<std::string> children;  // paths below the object that must exist
  // A lower bound, read for both sorts of lookup; a lookup by name is held to exactly one object
  // besides.
  int at_least = 1;                   // objects with that name or tag
};

// Leaves at_least at its default of 1, since the aggregate stops at the children.
Lookup name(std::string key, std::vector<Kind> kinds = {}, std::vector<std::string> children = {}) {
  return {By::Name, std::move(key), std::move(kinds), std::move(children)};
}
// Takes a count in place of child paths: a tag may be shared, as by the two "StageLimits" edges,
// while a name may not.
Lookup tag(std::string key, std::vector<Kind> kinds = {}, int at_least = 1) {
  return {By::Tag, std::move(key), std::move(kinds), {}, at_least};
}

// Kinds that several tests below ask for, built once. KIND ties a component type to a test,
// matches(), and to a name that the failure messages print.
const Kind kPlayerManager = KIND(game::Player_Manager);
const Kind kUIManager = KIND(game::UI_Manager);
const Kind kAUDManager = KIND(game::AUD_Manager);
const Kind kPad = KIND(game::ScreenController_Manager);
const Kind kStageManager = KIND(game::ST_Manager);

// Every stage scene (1 to 5): what the stage, the pad, the player, the audio and the HUD find.
std::vector<Lookup> stage_lookups() {
  // An entry without kinds asks only that the object is there and active. "GrenadePointer" is such
  // a one here; its two parts have a test of their own further down.
  std::vector<Lookup> all = {
      name("00_STAGE_MANAGERS", {kStageManager, kPlayerManager, kUIManager, kAUDManager}),
      tag("StageTriggerFront", {kVolume}),
      tag("StageTriggerBack", {kVolume}),
      name("PlayerEndBarrier", {kVolume, KIND(game::PlayerEndBarrier_Behaviour)}),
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
  // The speakers differ in name alone: each needs one object that carries an audio source. A
  // speaker added to the game is covered once its name joins this list.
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
  // Checked on top of stage_lookups(), not in its place, so scene 5 must satisfy both lists.
  // "Barrier" is a tag because several may stand on the lane; the handle is a path of two steps
  // below the scrollbar.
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

// The fixture for one scene, whose index is the test parameter. It flattens the scene's tree into
// a list of placed objects, so the tests can search by name, tag or path without walking the tree
// again. The entries refer to nodes instead of holding them, so the description stays a member
// beside the list.
class StageSceneTest : public ContentTest, public ::testing::WithParamInterface<int> {
 protected:
  // The base is set up first, since the scene is read through it. A scene that fails to load ends
  // SetUp with a fatal failure, and gtest then skips the test body, so no test runs on an empty
  // list.
  void SetUp() override {
    ContentTest::SetUp();
    description = scene(GetParam());
    ASSERT_TRUE(description);
    placed = walk_all(description->objects);
  }

  // Compares the whole name or tag, case included. Inactive objects are returned too, so that
  // check_lookups() can report them as inactive rather than as missing. The pointers lead into
  // placed and hold as long as that list is not changed.
  std::vector<const Placed*> matching(const Lookup& lookup) const {
    std::vector<const Placed*> found;
    for (const Placed& p : placed) {
      const std::string& value = lookup.by == By::Name ? p.node->name : p.node->tag;
      if (value == lookup.key) found.push_back(&p);
    }
    return found;
  }
  // Gives the first match. When there is none it records a failure and returns an empty object, so
  // callers can follow .node without a null check. Further matches go unnoticed here; for names,
  // check_lookups() catches them.
  const Placed& the(By by, const std::string& key) const {
    const std::vector<const Placed*> found = matching({by, key, {}, {}});
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with a
    // result cannot do.
    EXPECT_FALSE(found.empty()) << key;
    // Static, because the reference handed out must outlive this call.
    static const ObjectNode none;
    static const Placed nothing{&none, "", glm::vec3(0.0f), false};
    return found.empty() ? nothing : *found.front();
  }
  bool fortress() const { return GetParam() == 5; }
  std::shared_ptr<const engine::SceneDescription> description;
  std::vector<Placed> placed;
};

// The finds of the stage code skip inactive objects, so every looked-up object must be active
// at creation along its whole branch, carry its kinds and have its children.
void check_lookups(const std::vector<Lookup>& lookups,
                   const std::function<std::vector<const Placed*>(const Lookup&)>& matching) {
  // The search comes in as a function because the list of placed objects belongs to the fixture,
  // which this free function cannot reach.
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE((lookup.by == By::Name ? "name \"" : "tag \"") + lookup.key + "\"");
    const std::vector<const Placed*> found = matching(lookup);
    // A shortfall is fatal and leaves the whole function, so the lookups after the first missing
    // one are not checked in that run. Fix that one and run again to see the next.
    ASSERT_GE(static_cast<int>(found.size()), lookup.at_least);
    // With the bound above, a name must match exactly once: none fails there, two fail here. A tag
    // may match more often than at_least.
    if (lookup.by == By::Name) {
      EXPECT_EQ(found.size(), 1u) << "found by name, so one object only";
    }
    for (const Placed* p : found) {
      SCOPED_TRACE(p->path);
      EXPECT_TRUE(p->active_in_hierarchy) << "inactive at creation: the finds skip it";
      // Asked of every match: with two "StageLimits" edges, a volume on one of them is not enough.
      for (const Kind& kind : lookup.kinds) EXPECT_TRUE(has(*p->node, kind)) << "no " << kind.name;
      for (const std::string& child : lookup.children) EXPECT_TRUE(child_of(*p->node, child)) << "no child " << child;
    }
  }
}

TEST_P(StageSceneTest, HoldsEveryObjectTheStageCodeFinds) {
  check_lookups(stage_lookups(), [this](const Lookup& l) { return matching(l); });
  // A fatal failure in the first call returns from check_lookups() only, so the fortress list is
  // still checked.
  if (fortress()) check_lookups(fortress_lookups(), [this](const Lookup& l) { return matching(l); });
}

// Reads the order in which the two managers stand in the object's component list, which is the
// order they are created and started in.
TEST_P(StageSceneTest, TheManagersRunPlayerBeforeUI) {
  const ObjectNode& managers = *the(By::Name, "00_STAGE_MANAGERS").node;
  // -1 stands for "not found" and makes a missing manager fail below. With the player at 1 and no
  // UI manager, 1 < -1 is false; with neither, -1 is not >= 0.
  int player = -1, ui = -1, index = 0;
  for (const auto& component : managers.body().components) {
    if (kPlayerManager.matches(*component)) player = index;
    if (kUIManager.matches(*component)) ui = index;
    ++index;
  }
  EXPECT_GE(player, 0);
  EXPECT_LT(player, ui) << "S2: Player_Manager is created and started before UI_Manager";
}

// Where the triggers, the end barrier, the gates' blockers and the boss stand along the lane, and
// the other content rules the stage code relies on, are the content checker's
// (tools/contentcheck, run by ./test over every scene).

TEST_P(StageSceneTest, TriggersReachAcrossTheWholeLane) {
  // -23.35 to 9.84 in z.
  for (const char* trigger : {"StageTriggerFront", "StageTriggerBack"}) {
    // The volume's centre is an offset from the object, so the two are added before half the depth
    // is taken off or put on. The lane is 33.19 deep around z = -6.755: a volume centred there
    // needs a size.z of at least 33.19, and one centred elsewhere needs more.
    const Placed& p = the(By::Tag, trigger);
    const auto* volume = component_of<engine::TriggerVolume>(*p.node);
    ASSERT_TRUE(volume) << trigger;
    EXPECT_LE(p.position.z + volume->center.z - volume->size.z / 2, -23.35f) << trigger;
    EXPECT_GE(p.position.z + volume->center.z + volume->size.z / 2, 9.84f) << trigger;
  }
}

// The x extent of an object's volume (no object on the way to it is turned or scaled).
std::pair<float, float> x_extent(const Placed& p) {
  // An object without a volume counts as a point: both ends are its own x.
  const auto* volume = component_of<engine::TriggerVolume>(*p.node);
  if (!volume) return {p.position.x, p.position.x};
  // The object's own scale moves the volume's centre as well as widening it. At x = -50 with
  // centre 1, size 4 and scale 2, the centre is -48 and the half width 2 * 2 = 4, so the extent is
  // -52 to -44.
  const float centre = p.position.x + volume->center.x * p.node->scale.x;
  // The radius holds for a sphere and for a capsule that does not lie along x. A box, or a capsule
  // with direction 0, replaces it in the next two lines.
  float half = volume->radius;
  if (volume->shape == engine::VolumeShape::Box) half = volume->size.x / 2;
  if (volume->shape == engine::VolumeShape::Capsule && volume->direction == 0) half = volume->height / 2;
  // The absolute value keeps the first end the smaller one when the object is mirrored by a
  // negative scale.
  half *= std::abs(p.node->scale.x);
  return {centre - half, centre + half};
}

TEST_P(StageSceneTest, TheCameraStartsWhereTheRifleAndMachineGunViewsExpectIt) {
  const Placed& camera_object = the(By::Name, "MAIN_CAMERA");
  const auto* camera = component_of<engine::Camera>(*camera_object.node);
  ASSERT_TRUE(camera);
  EXPECT_TRUE(camera->orthographic);
  EXPECT_TRUE(camera->is_main);
  const float rotation_x = camera_object.node->rotation.x;
  // The machine-gun and rifle views work between 26 and 29 degrees and sizes 34 to 46.
  EXPECT_GE(rotation_x, 26.0f);
  EXPECT_LE(rotation_x, 29.0f);
  EXPECT_GE(camera->orthographic_size, 34.0f);
  EXPECT_LE(camera->orthographic_size, 46.0f);
  // The fortress is pinned to the upper end of both ranges, while the other stages may start
  // anywhere inside them.
  if (fortress()) {
    EXPECT_FLOAT_EQ(rotation_x, 29.0f);
    EXPECT_FLOAT_EQ(camera->orthographic_size, 46.0f);
  }
}

// Whether the node or one below it draws.
bool draws(const ObjectNode& node) {
  // Stops at the first renderer on the way down. An object passes even if it has none itself but a
  // descendant does.
  if (has(node, kRenderer)) return true;
  for (const ObjectNode& child : node.body().children) {
    if (draws(child)) return true;
  }
  return false;
}

TEST_P(StageSceneTest, TheGrenadePointerShowsItsTwoPartsInColourAndPulses) {
  const ObjectNode& pointer = *the(By::Name, "GrenadePointer").node;
  // Fatal, so an extra or missing part is reported before the two are looked up by name.
  ASSERT_EQ(pointer.body().children.size(), 2u) << "a circle and a line";
  for (const ObjectNode& part : pointer.body().children) EXPECT_TRUE(draws(part)) << part.name;
  const ObjectNode* circle = child_of(pointer, "GrenadePointer_Circle");
  const ObjectNode* line = child_of(pointer, "GrenadePointer_Line");
  ASSERT_TRUE(circle && line);
  EXPECT_TRUE(has(*circle, KIND(game::GrenadePointerCircle_Behaviour)));
  EXPECT_TRUE(has(*line, KIND(game::GrenadePointerLine_Behaviour)));
  // The circle's pulse widens it by 100 each half second: its frame is wide enough for that to
  // be a pulse, not a flood over the lane.
  EXPECT_GE(circle->scale.x, 300.0f);
  // Equal scales in x and z keep it a circle and not an ellipse. At the least width allowed above,
  // one pulse of 100 takes it from 300 to 400, a third wider.
  EXPECT_FLOAT_EQ(circle->scale.x, circle->scale.z);
}

TEST_P(StageSceneTest, TheLaneEdgesLieBesideTheLaneForItsWholeLength) {
  // The count in a Lookup is not looked at by matching(), so the number of edges is asserted on
  // its own.
  const std::vector<const Placed*> edges = matching(tag("StageLimits"));
  ASSERT_EQ(edges.size(), 2u);
  // Gathered over both edges because the scene may list them in either order. Two edges on the
  // same side leave one flag false and fail at the end.
  bool left = false, right = false;
  for (const Placed* edge : edges) {
    const auto* volume = component_of<engine::TriggerVolume>(*edge->node);
    ASSERT_TRUE(volume);
    // The two z bounds of the edge's volume. A volume at z = -30 with depth 10 spans -35 to -25;
    // since -25 <= -23.35 it lies wholly beyond the left side. One that reaches into the lane sets
    // neither flag.
    const float near_edge_min = edge->position.z + volume->center.z - volume->size.z / 2;
    const float near_edge_max = edge->position.z + volume->center.z + volume->size.z / 2;
    left = left || near_edge_max <= -23.35f;
    right = right || near_edge_min >= 9.84f;
    // The fortress needs a fifth of the length asked of the other stages.
    EXPECT_GE(volume->size.x, fortress() ? 200.0f : 1000.0f) << edge->path;
  }
  EXPECT_TRUE(left && right) << "one edge beyond each side of the lane";
}

TEST_P(StageSceneTest, TheBackgroundSpeakerPlaysTheStageMusicInALoop) {
  const auto* music = component_of<engine::AudioSource>(*the(By::Name, "AudioBackGround_Speaker").node);
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->loop);
  EXPECT_TRUE(music->play_on_start);
  // The path and the clip are checked apart: a path can be spelled as expected and still lead to
  // no sound.
  EXPECT_TRUE(music->clip) << music->clip_path;
  // Each stage has a tune of its own, after its season.
  EXPECT_EQ(music->clip_path, fortress() ? "05_EFFECTS/MUSIC/FortressStageMusic_S"
                                         : "05_EFFECTS/MUSIC/Stage" + std::to_string(GetParam()) + "Music_S");
}

TEST_P(StageSceneTest, ThePadRestsAtTheBottomCentreOverAFullScreenParent) {
  const Placed& pad = the(By::Name, "PAD");
  const auto* rect = component_of<engine::UiRect>(*pad.node);
  ASSERT_TRUE(rect);
  EXPECT_NEAR(rect->anchor_min.x, 0.5f, 1e-6f);
  EXPECT_NEAR(rect->anchor_min.y, 0.15f, 1e-6f);
  // Equal anchors pin the pad to one point of its parent, so it does not stretch with the screen.
  // The boot test at the end expects this same point, (0.5, 0.15), in the pad's manager.
  EXPECT_EQ(rect->anchor_min, rect->anchor_max);
  const auto* picture = component_of<engine::Image>(*pad.node);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->accepts_pointer) << "a press on the pad must reach it";
  // Its parent covers the whole screen, so the anchors it is given are screen fractions.
  const std::string parent_path = pad.path.substr(0, pad.path.rfind('/'));
  // The parent is found by its path, the pad's path without the last part: "A/B/PAD" gives "A/B".
  // A pad at the root would have no slash and find itself, and then fail on the anchors below.
  const auto parent =
      std::find_if(placed.begin(), placed.end(), [&](const Placed& p) { return p.path == parent_path; });
  ASSERT_NE(parent, placed.end());
  const auto* area = component_of<engine::UiRect>(*parent->node);
  ASSERT_TRUE(area);
  // Anchors from 0 to 1 with no size of its own make the rectangle exactly as large as what it
  // lies in.
  EXPECT_EQ(area->anchor_min, glm::vec2(0.0f));
  EXPECT_EQ(area->anchor_max, glm::vec2(1.0f));
  EXPECT_EQ(area->size, glm::vec2(0.0f));
  EXPECT_TRUE(component_of<engine::Canvas>(*the(By::Tag, "StageCanvas").node)) << "under the stage canvas";
  // rfind with start 0 asks whether the path begins with the text. The slash matters: names such
  // as "StageCanvasEffectsHolder" begin with "StageCanvas" too.
  EXPECT_EQ(pad.path.rfind("StageCanvas/", 0), 0u);
}

TEST_P(StageSceneTest, OnlyTheButtonsAndThePadTakePressesOnTheHud) {
  // Pictures that took presses would swallow those meant for the pad or the buttons under them.
  for (const Placed& p : placed) {
    // No slash here, so the canvas object itself is looked at along with everything below it.
    if (p.path.rfind("StageCanvas", 0) != 0) continue;
    const auto* picture = component_of<engine::Image>(*p.node);
    // Pictures that let presses through are of no concern, whatever else the object carries.
    if (!picture || !picture->accepts_pointer) continue;
    EXPECT_TRUE(has(*p.node, kButton) || has(*p.node, kPad)) << p.path << " takes presses but is no button";
  }
  EXPECT_FLOAT_EQ(component_of<engine::Image>(*the(By::Name, "PlayerEndBarrierUI").node)->color.a, 0.7f);
}

TEST_P(StageSceneTest, ReadySignsArePicturesThatPulse) {
  int signs = 0;
  for (const Placed& p : placed) {
    // Found by their behaviour, not by name, so a sign under any name is checked. The count at the
    // end keeps the test from passing on a scene without signs.
    if (!has(*p.node, KIND(game::MachinegunGrenade_Ready_Signs_Behaviour))) continue;
    ++signs;
    EXPECT_TRUE(has(*p.node, kImage)) << p.path;
  }
  EXPECT_GE(signs, 2) << "one by the gold bar, one by the grenade button";
}

TEST_P(StageSceneTest, ScrollbarsFindTheirHandles) {
  for (const char* bar : {"AdrenalineBar", "GoldScrollbar", "GrenadeScrollbar"}) {
    const ObjectNode& node = *the(By::Name, bar).node;
    const auto* scrollbar = component_of<engine::Scrollbar>(node);
    ASSERT_TRUE(scrollbar) << bar;
    // The scrollbar names its handle by a path below itself. The path is followed from the bar, so
    // a handle elsewhere in the scene does not count.
    const ObjectNode* handle = child_of(node, scrollbar->handle_path);
    ASSERT_TRUE(handle) << bar << ": no " << scrollbar->handle_path;
    EXPECT_TRUE(has(*handle, kImage)) << bar;
  }
  const char* handles[][2] = {
      {"AdrenalineBar", "AdrenalineBarHandle"}, {"GoldScrollbar", "GoldHandle"}, {"GrenadeScrollbar", "GrenadeHandle"}};
  for (const auto& [bar, handle] : handles) {
    const auto* scrollbar = component_of<engine::Scrollbar>(*the(By::Name, bar).node);
    ASSERT_TRUE(scrollbar);
    // Compares node addresses: the handle the scrollbar reaches by path and the object found by
    // name must be one and the same. A second picture of the same name would not do.
    EXPECT_EQ(child_of(*the(By::Name, bar).node, scrollbar->handle_path), the(By::Name, handle).node) << bar;
  }
  if (fortress()) {
    // The wave bar exists in scene 5 only, so it stays out of the lists above, which run for every
    // stage.
    const ObjectNode& wave = *the(By::Name, "WaveProgression_Scrollbar").node;
    EXPECT_EQ(component_of<engine::Scrollbar>(wave)->handle_path, "SlidingArea/Handle");
    EXPECT_TRUE(has(*child_of(wave, "SlidingArea/Handle"), kImage));
  }
}

TEST_P(StageSceneTest, TheGroundWearsTheStagesOwnTexture) {
  // Scene 2, for example, must show "01_MODEL/SCENERY_TEXTs/Ground_02_D".
  const std::string texture = "01_MODEL/SCENERY_TEXTs/Ground_0" + std::to_string(GetParam()) + "_D";
  int tiles = 0;
  for (const Placed& p : placed) {
    const auto* renderer = component_of<engine::MeshRenderer>(*p.node);
    // Other meshes are passed over, since scenery may wear other textures. At least one tile must
    // match, and each that does must have its texture loaded, not just named.
    if (renderer && renderer->main_texture_path == texture) {
      ++tiles;
      EXPECT_TRUE(renderer->material.main_texture) << p.path;
    }
  }
  EXPECT_GT(tiles, 0) << texture;
  bool lit = false;
  for (const Placed& p : placed) lit = lit || has(*p.node, kLight);
  EXPECT_TRUE(lit) << "a light";
}

// A suite of its own so that its tests can be instantiated for scene 5 alone. It shares the
// fixture's helpers, but the tests written for StageSceneTest do not run a second time under it.
class FortressSceneTest : public StageSceneTest {};

TEST_P(FortressSceneTest, SpawnersAndBarriersStandWhereTheWavesNeedThem) {
  const std::vector<const Placed*> barriers = matching(tag("Barrier"));
  ASSERT_GE(barriers.size(), 1u);
  // Starts beyond any barrier, so the first one replaces it. The front runs towards smaller x, so
  // the barrier edge met last by the soldier is the smallest: extents of -12 to -8 and -6 to -2
  // give -12, and the spawner must stand below that.
  float front_barrier = 1e9f;
  for (const Placed* barrier : barriers) {
    front_barrier = std::min(front_barrier, x_extent(*barrier).first);
    int shown = 0;
    // Counts direct children only, unlike draws(), which also accepts a renderer deeper down.
    for (const ObjectNode& child : barrier->node->body().children) shown += has(child, kRenderer) ? 1 : 0;
    EXPECT_GT(shown, 0) << barrier->path << ": direct children with renderers show its colour";
  }
  EXPECT_LT(the(By::Name, "EN_Spawner").position.x, front_barrier) << "the enemies spawn ahead of the barriers";
  EXPECT_FLOAT_EQ(the(By::Name, "REW_Spawner").position.x, 0.0f) << "rewards on the soldier's line";
  EXPECT_GT(the(By::Tag, "StageTriggerBack").position.x, 40.0f) << "no enemy or reward ever reaches the back";
}

INSTANTIATE_TEST_SUITE_P(Fortress, FortressSceneTest, ::testing::Values(5));
// The last argument names each case by its stage, as in "Stage3" or "Fortress", where gtest would
// otherwise number them from 0. The names must stay unique within the suite.
INSTANTIATE_TEST_SUITE_P(Stages, StageSceneTest, ::testing::Values(1, 2, 3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 5 ? std::string("Fortress") : "Stage" + std::to_string(info.param);
                         });

TEST_F(ContentTest, EveryTutorialPanelHasItsGroupPictureTextAndOkButton) {
  // The keys come from the game's own list, so a tutorial added there fails here until its panel
  // template exists.
  for (const std::string& key : game::RS_Manager::TutorialKeys()) {
    SCOPED_TRACE(key);
    // The template's name is built from the key: "movement" would ask for "Tutorial_movement".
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
    // The name must match exactly: the headless runs press this button by it, with "click
    // Ok_Button".
    const ObjectNode* ok = child_of(*panel, "Ok_Button");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(has(*ok, kButton));
    EXPECT_TRUE(has(*ok, kImage));
    const ObjectNode* picture = child_of(*panel, "Picture");
    ASSERT_TRUE(picture);
    const auto* image = component_of<engine::Image>(*picture);
    ASSERT_TRUE(image);
    // Tests the loaded sprite; the path is only printed to show which picture is absent.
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
    // The stage texts keep their words on a child named "Text", while the black covers below carry
    // the picture on the root.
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
  // The same four managers that stage_lookups() asks of the object with this name in every stage
  // scene.
  EXPECT_TRUE(has(*managers, kStageManager) && has(*managers, kPlayerManager) && has(*managers, kUIManager) &&
              has(*managers, kAUDManager));
  const ObjectNode* blocker = template_node("02_PLAYER_AND_ENEMIES/MISC/Camera_Blocker");
  ASSERT_TRUE(blocker);
  EXPECT_TRUE(contains(blocker->name, "Camera_Blocker"));
  EXPECT_TRUE(has(*blocker, KIND(game::CameraBlocker_Behaviour)));
  EXPECT_EQ(count_of(*blocker, kVolume), 1);
}

TEST_F(BootedContentTest, EachStageSceneBootsWithItsHudAndPadFound) {
  for (int index = 1; index <= 5; ++index) {
    SCOPED_TRACE("scene " + std::to_string(index));
    // Each scene boots in a world of its own. The scope is declared after the world it refers to,
    // so it ends first when the round is over.
    engine::World fresh;
    engine::WorldScope fresh_scope(fresh);
    // The systems are added before the boot, so they are in place when the scene's objects are
    // created.
    engine::add_standard_systems(fresh);
    std::string error;
    ASSERT_TRUE(game::boot_game(fresh, {index, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
    EXPECT_EQ(fresh.active_scene_index(), index);
    EXPECT_EQ(fresh.active_scene_name(), game::scene_title(index));
    // The managers keep what they found in statics. Resolving those in this world shows that the
    // boot filled them with objects that live here.
    EXPECT_TRUE(fresh.resolve(game::UI_Manager::StageCanvas));
    EXPECT_TRUE(fresh.resolve(game::ScreenController_Manager::PAD));
    EXPECT_EQ(game::ScreenController_Manager::_anchorMinOrig, glm::vec2(0.5f, 0.15f));
    // An arcade stage starts a new run (three coins); the stage manager's creation spends its first-run flag.
    EXPECT_EQ(game::Tarvo_GameManager::ArcadeCoins, index <= 4 ? 3 : 0) << "an arcade stage starts a new run";
    EXPECT_FALSE(game::Tarvo_GameManager::IsArcadeFirstRun);
    fresh.step(1.0f / 60.0f);
    // Statics outlast the world, so they are put back before the next round. Otherwise the three
    // coins of scene 4 would still be there when scene 5 expects 0.
    engine::StaticState::reset_all();
  }
}

}  // namespace
