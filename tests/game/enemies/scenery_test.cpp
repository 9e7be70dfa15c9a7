// Set dressing, the water, the spawn-point sway and the short-lived effects on the real
// templates: scenery told by the stage's own triggers, not by their tag; the stream drifting in
// two layers also while the stage is paused; the two sways and what rides on them; a crater's
// whole-degree turn; the timed removals of craters, dust and flashes; the flash lights' spin and
// growth; the field scenery shown throughout and touched by nothing.
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/trigger_volume.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemies/SurvivorElementsRespawner_Behaviour.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/ST_Manager.h"
#include "tests/game/enemies/stage_elements_world.h"

namespace {

using game::testing::shown;
using game::testing::StageElementsWorld;

constexpr const char* kTruck = "03_STAGE_ELEMENTS/Scenery/Atrezzo_WreckedTruck";

TEST(SetDressing, HiddenFromItsCreationUntilTheStagesOwnFrontTriggerReachesIt) {
  StageElementsWorld lane;
  engine::SceneObject& truck = lane.place(kTruck, "Atrezzo_WreckedTruck (1)", {-200.0f, 0.0f, -30.0f});
  EXPECT_EQ(shown(truck).drawn, 0) << "hidden at creation, before it starts";
  lane.tagged("StageTriggerFront", {-200.0f, 2.0f, -30.0f}, glm::vec3(6.0f));  // a stranger with the tag
  lane.step(2);
  EXPECT_EQ(shown(truck).drawn, 0);
  lane.front->set_position({-200.0f, 0.0f, -6.755f});
  lane.step();
  EXPECT_EQ(shown(truck).hidden, 0);
}

TEST(SetDressing, OnlyTheStagesOwnBackTriggerTakesItAway) {
  StageElementsWorld lane;
  const engine::ObjectId truck = lane.place(kTruck, "Atrezzo_WreckedTruck (1)", {-60.0f, 0.0f, -30.0f}).id();
  lane.tagged("StageTriggerBack", {-60.0f, 2.0f, -30.0f}, glm::vec3(6.0f));
  lane.step(2);
  EXPECT_TRUE(lane.world.alive(truck));
  lane.back->set_position({-60.0f, 0.0f, -6.755f});
  lane.step(2);
  EXPECT_FALSE(lane.world.alive(truck));
}

// The resource paths of the field scenery templates ("Scenery_..." beside the set dressing).
std::vector<std::string> field_scenery_paths() {
  std::vector<std::string> paths;
  const std::filesystem::path folder = std::filesystem::path(HEDGEROW_SOURCE_RESOURCES) / "03_STAGE_ELEMENTS/Scenery";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string stem = entry.path().stem().string();
    if (stem.rfind("Scenery_", 0) == 0) paths.push_back("03_STAGE_ELEMENTS/Scenery/" + stem);
  }
  return paths;
}

bool takes_contacts(const engine::SceneObject& object) {
  if (object.get<engine::TriggerVolume>()) return true;
  for (const engine::SceneObject* part : object.children()) {
    if (takes_contacts(*part)) return true;
  }
  return false;
}

// Houses, trees and hedges in the fields are drawn from the stage's start to its end: the front
// trigger does not wake them, the back trigger does not take them, and no bullet or blast meets
// them.
TEST(FieldScenery, ShownThroughoutAndTouchedByNothing) {
  const std::vector<std::string> paths = field_scenery_paths();
  ASSERT_GE(paths.size(), 10u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    StageElementsWorld lane;
    engine::SceneObject& scenery = lane.place(path, "Scenery (1)", {-200.0f, 0.0f, -30.0f});
    const engine::ObjectId id = scenery.id();
    EXPECT_EQ(scenery.tag(), "Untagged");
    EXPECT_FALSE(takes_contacts(scenery));
    lane.step();
    EXPECT_GT(shown(scenery).drawn, 0);
    EXPECT_EQ(shown(scenery).hidden, 0) << "shown before the front trigger comes near";
    lane.front->set_position({-200.0f, 0.0f, -6.755f});
    lane.back->set_position({-200.0f, 0.0f, -6.755f});
    lane.step(2);
    ASSERT_TRUE(lane.world.alive(id)) << "the back trigger leaves it";
    EXPECT_EQ(shown(scenery).hidden, 0);
  }
}

TEST(Water, TheSurfaceDriftsOneLengthIn30SecondsAndItsRipplesHalfAgainAsFastTheOtherWay) {
  StageElementsWorld lane;
  engine::SceneObject& water =
      lane.place("03_STAGE_ELEMENTS/Scenery/Water_Stream", "Water_Stream (1)", {-60.0f, 0.07f, 0.0f});
  game::ST_Manager::StageIsRunning = false;  // it drifts also while the stage is paused
  lane.seconds(15.0f);
  const auto* surface = water.get<engine::MeshRenderer>();
  ASSERT_TRUE(surface->get_texture("_Detail")) << "the template gives it its ripple layer";
  // 900 frames of drift: the first frame starts it and drifts it too.
  const float phase = 900.0f * StageElementsWorld::kStep / 30.0f;
  EXPECT_NEAR(surface->get_texture_offset("_MainTex").y, phase, 1e-4f);
  EXPECT_NEAR(surface->get_texture_offset("_Detail").y, -1.5f * phase, 1e-4f);
  EXPECT_EQ(surface->get_texture_offset("_MainTex").x, 0.0f);
}

// A sway object built as the stage lays one out, with a reward riding on it.
engine::SceneObject& sway(StageElementsWorld& lane, const char* name) {
  engine::SceneObject& carrier = lane.world.create_object(name);
  carrier.set_position({-60.0f, 0.0f, -16.0f});
  carrier.add<game::SurvivorElementsRespawner_Behaviour>();
  engine::SceneObject& gold =
      lane.place("scenario_gameprefabs/Rewards_Gold", "Rewards_Gold (1)", {-60.0f, 1.6f, -16.0f});
  gold.set_parent(&carrier, true);
  return carrier;
}

TEST(SpawnPointSway, EnemiesSwayAlongAndAcrossTheLaneRewardsAcrossItAndBackAlsoWhilePaused) {
  struct Case {
    const char* name;
    float out_seconds;
    glm::vec3 farthest;  // from where it starts
  };
  const Case cases[] = {{"Patrol_ENEMIES (1)", 4.0f, {32.0f, 0.0f, -16.0f}},
                        {"Supply_REWARDS (1)", 3.2f, {0.0f, 0.0f, 25.6f}},
                        {"Sandbags (1)", 4.0f, {0.0f, 0.0f, 0.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageElementsWorld lane;
    engine::SceneObject& carrier = sway(lane, c.name);
    const glm::vec3 start = carrier.position();
    game::ST_Manager::StageIsRunning = false;
    lane.step();  // the start step
    lane.seconds(c.out_seconds);
    const glm::vec3 out = carrier.position() - start;
    EXPECT_NEAR(out.x, c.farthest.x, 0.2f);
    EXPECT_NEAR(out.z, c.farthest.z, 0.2f);
    EXPECT_EQ(out.y, 0.0f);
    EXPECT_NEAR(carrier.children().front()->position().z - carrier.position().z, 0.0f, 1e-3f) << "the reward rides";
    lane.seconds(c.out_seconds);
    EXPECT_NEAR(glm::distance(carrier.position(), start), 0.0f, 0.3f) << "and back";
  }
}

TEST(CraterTurn, EachCraterTakesAWholeRandomYawAndKeepsItsOtherAngles) {
  StageElementsWorld lane;
  const engine::SceneObject* crater = lane.world.resolve(game::RS_Manager::BombCrater);
  ASSERT_TRUE(crater);
  std::vector<engine::SceneObject*> craters;
  for (int i = 0; i < 40; ++i) craters.push_back(&lane.world.instantiate(*crater, nullptr, glm::vec3(-60.0f, 0, 0)));
  lane.step();
  std::set<int> yaws;
  for (const engine::SceneObject* made : craters) {
    const glm::vec3 angles = made->local_euler();
    EXPECT_EQ(angles.y, std::round(angles.y));
    EXPECT_GE(angles.y, 0.0f);
    EXPECT_LE(angles.y, 359.0f);
    EXPECT_EQ(angles.x, crater->local_euler().x);
    EXPECT_EQ(angles.z, crater->local_euler().z);
    yaws.insert(static_cast<int>(angles.y));
  }
  EXPECT_GT(yaws.size(), 30u) << "spread, not stamped";
}

TEST(TimedRemoval, CratersStay15SecondsTheirDust02AndABlastsFlash01) {
  StageElementsWorld lane;
  const engine::SceneObject* crater_template = lane.world.resolve(game::RS_Manager::BombCrater);
  const engine::SceneObject* blast_template = lane.world.resolve(game::RS_Manager::ShotEnemyExplosion);
  ASSERT_TRUE(crater_template && blast_template);
  engine::SceneObject& crater = lane.world.instantiate(*crater_template, nullptr, glm::vec3(-60.0f, 0, 0));
  engine::SceneObject& blast = lane.world.instantiate(*blast_template, nullptr, glm::vec3(-40.0f, 0, 0));
  const engine::ObjectId crater_id = crater.id(), dust = crater.child("Dust")->id();
  const engine::ObjectId blast_id = blast.id(), flash = blast.child("Flash")->id();
  struct Check {
    float at;  // seconds after the start step
    bool crater, dust, blast, flash;
  };
  const Check checks[] = {{0.05f, true, true, true, true},
                          {0.12f, true, true, true, false},
                          {0.25f, true, false, false, false},
                          {14.9f, true, false, false, false},
                          {15.05f, false, false, false, false}};
  lane.step();  // the start step: every timer begins here
  float elapsed = 0.0f;
  for (const Check& check : checks) {
    for (; elapsed + 1e-4f < check.at; elapsed += StageElementsWorld::kStep) lane.step();
    SCOPED_TRACE(check.at);
    EXPECT_EQ(lane.world.alive(crater_id), check.crater);
    EXPECT_EQ(lane.world.alive(dust), check.dust);
    EXPECT_EQ(lane.world.alive(blast_id), check.blast);
    EXPECT_EQ(lane.world.alive(flash), check.flash);
  }
}

TEST(FlashLights, AnEnemysMuzzleFlashSpinsAndGrows240InItsLifeABulletHitsFlash40) {
  struct Case {
    engine::ObjectId* flare;
    float grows;  // degrees of turn and scale added in 0.08 s
  };
  for (const Case& c :
       {Case{&game::RS_Manager::FlareLight_Heavy, 240.0f}, Case{&game::RS_Manager::FlareLight_BulletHit, 40.0f}}) {
    StageElementsWorld lane;
    const engine::SceneObject* original = lane.world.resolve(*c.flare);
    ASSERT_TRUE(original);
    SCOPED_TRACE(original->name());
    engine::SceneObject& flash = lane.world.instantiate(*original, nullptr, glm::vec3(-60.0f, 1.0f, 0.0f));
    const engine::ObjectId id = flash.id();
    const glm::vec3 scale = flash.local_scale();
    lane.step(4);  // four frames of 1/60 s, the first with its start step
    const float turned = 4.0f * StageElementsWorld::kStep * c.grows / 0.08f;
    EXPECT_NEAR(flash.local_scale().x - scale.x, turned, 1e-3f * c.grows);
    EXPECT_NEAR(std::remainder(flash.euler().y - original->local_euler().y - turned, 360.0f), 0.0f, 0.01f * c.grows);
    lane.step(2);
    EXPECT_FALSE(lane.world.alive(id)) << "gone 0.08 s after it starts";
  }
}

}  // namespace
