// The four boss templates as the game loads them, and where each arcade stage lays its boss: the
// parts, tags and volumes the boss code relies on, shots that leave from outside every volume at
// a height where they reach the soldier, volumes the soldier's bullets and grenades meet, and a
// boss that is plainly one (larger than any enemy, built like no other boss); then in each stage
// the prelude, the blocker and the stage end in the order the fight needs.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/mat4x4.hpp>

#include "engine/physics/overlap.h"
#include "engine/physics/placed_volume.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemies/BossChild_Behaviour.h"
#include "game/enemies/Boss_Behaviour.h"
#include "game/enemies/ShotSpawn_Autoaim_Behaviour.h"
#include "game/stage/BossPrelude_Trigger.h"
#include "game/stage/CameraBlocker_Behaviour.h"
#include "game/stage/StageClear_Trigger.h"
#include "tests/game/content_support.h"

namespace {

using namespace content_checks;

// The boss that ends each arcade stage, by scene index.
const char* const kBossOfStage[] = {"", "SuperTank", "SuperFlak88", "ThreeTowers", "SuperPSWagen"};
constexpr float kLaneMiddle = -6.755f;

class BossContentTest : public ContentTest {
 protected:
  // A live copy of the boss template in the middle of the lane, as a stage lays it.
  engine::SceneObject& boss(const std::string& kind) {
    const std::string path = "02_PLAYER_AND_ENEMIES/BOSSES/" + kind;
    const engine::SceneObject* original = store->object_template(path);
    EXPECT_NE(original, nullptr) << store->why_missing(path, engine::ResourceKind::Template);
    if (!original) return world.create_object("missing");
    engine::SceneObject& made =
        world.instantiate(*original, nullptr, glm::vec3(-400.0f, original->local_position().y, kLaneMiddle));
    made.set_name(kind);
    return made;
  }
};

// The parts of a boss that carry a volume: the boss itself and its two children.
std::vector<const engine::SceneObject*> volume_parts(const engine::SceneObject& boss) {
  return {&boss, boss.child("Child_01"), boss.child("Child_02")};
}

bool inside(const engine::SceneObject& part, glm::vec3 point) {
  const engine::PlacedVolume placed = engine::place_volume(*part.get<engine::TriggerVolume>(), part);
  const glm::vec3 offset = point - placed.box.center;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(glm::dot(offset, placed.box.axes[axis])) > placed.box.half_size[axis]) return false;
  }
  return true;
}

int renderers_under(const engine::SceneObject& object) {
  int count = object.get<engine::MeshRenderer>() ? 1 : 0;
  for (const engine::SceneObject* child : object.children()) count += renderers_under(*child);
  return count;
}

TEST_F(BossContentTest, EveryBossCarriesWhatTheBossCodeFinds) {
  for (int stage = 1; stage <= 4; ++stage) {
    const std::string kind = kBossOfStage[stage];
    SCOPED_TRACE(kind);
    engine::SceneObject& b = boss(kind);
    EXPECT_TRUE(b.get<game::Boss_Behaviour>());
    EXPECT_TRUE(b.get<engine::MeshRenderer>()) << "the root's mesh, which flashes when hit";
    EXPECT_NE(b.tag(), "Enemy") << "the enemies' clean-ups and the end barrier leave the boss alone";
    EXPECT_EQ(b.get<engine::RigidBody>() != nullptr, kind == "SuperPSWagen") << "the armoured car rolls on its body";
    const engine::SceneObject* weapon = b.child("MainWeapon");
    ASSERT_TRUE(weapon);
    EXPECT_TRUE(weapon->get<game::ShotSpawn_Autoaim_Behaviour>());
    ASSERT_TRUE(b.child("MainWeapon/ShotSpawn"));
    // The weapon turns to aim: its scale across and along the lane must match, or it would shear.
    const glm::mat4 turned = weapon->world_matrix();
    EXPECT_NEAR(glm::length(glm::vec3(turned[0])), glm::length(glm::vec3(turned[2])), 1e-4f);
    for (const char* name : {"Child_01", "Child_02"}) {
      const engine::SceneObject* child = b.child(name);
      ASSERT_TRUE(child) << name;
      EXPECT_EQ(child->tag(), "BossChild") << name;
      EXPECT_TRUE(child->get<game::BossChild_Behaviour>()) << name;
      EXPECT_TRUE(child->get<engine::MeshRenderer>()) << name;
      EXPECT_TRUE(child->child("ShotSpawn")) << name;
    }
    for (const engine::SceneObject* part : volume_parts(b)) {
      ASSERT_EQ(part->get_all<engine::TriggerVolume>().size(), 1u) << part->name();
      const engine::PlacedVolume placed = engine::place_volume(*part->get<engine::TriggerVolume>(), *part);
      // The soldier's bullets fly about 3.4 above the ground, and each part must stop them.
      EXPECT_TRUE(inside(*part, {placed.box.center.x, 3.4f, placed.box.center.z})) << part->name();
    }
    // A grenade skims the ground: it must meet the boss.
    EXPECT_TRUE(inside(b, {b.position().x, 0.2f, b.position().z}));
    // One bullet hits one part: no two volumes overlap.
    const std::vector<const engine::SceneObject*> parts = volume_parts(b);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(engine::volumes_overlap(engine::place_volume(*parts[i]->get<engine::TriggerVolume>(), *parts[i]),
                                             engine::place_volume(*parts[j]->get<engine::TriggerVolume>(), *parts[j])))
            << parts[i]->name() << " and " << parts[j]->name();
      }
    }
  }
}

TEST_F(BossContentTest, ShotsLeaveFromOutsideEveryVolumeTowardsTheSoldierAtHisHeight) {
  for (int stage = 1; stage <= 4; ++stage) {
    const std::string kind = kBossOfStage[stage];
    SCOPED_TRACE(kind);
    engine::SceneObject& b = boss(kind);
    world.step(1.0f / 60.0f);  // the main weapon aims at the soldier (none: along the lane)
    for (const char* path : {"MainWeapon/ShotSpawn", "Child_01/ShotSpawn", "Child_02/ShotSpawn"}) {
      const engine::SceneObject* spawn = b.child(path);
      ASSERT_TRUE(spawn) << path;
      for (const engine::SceneObject* part : volume_parts(b)) {
        EXPECT_FALSE(inside(*part, spawn->position())) << path << " lies inside " << part->name();
      }
      EXPECT_NEAR(spawn->forward().x, 1.0f, 1e-3f) << path << ": shots fly towards the soldier";
      // Bullets fly level at their spawn's height and shells burst there: the soldier stands 0 to 6 high.
      EXPECT_GT(spawn->position().y, 1.0f) << path;
      EXPECT_LT(spawn->position().y, 5.0f) << path;
    }
  }
}

TEST_F(BossContentTest, EachBossIsPlainlyOneAndBuiltLikeNoOther) {
  std::set<std::multiset<int>> shapes;
  for (int stage = 1; stage <= 4; ++stage) {
    const std::string kind = kBossOfStage[stage];
    engine::SceneObject& b = boss(kind);
    glm::vec3 low(1e9f), high(-1e9f);
    for (const engine::SceneObject* part : volume_parts(b)) {
      const engine::PlacedVolume placed = engine::place_volume(*part->get<engine::TriggerVolume>(), *part);
      low = glm::min(low, placed.min);
      high = glm::max(high, placed.max);
    }
    EXPECT_GE(high.z - low.z, 18.0f) << kind << ": across most of the lane, wider than any enemy";
    EXPECT_GE(renderers_under(b), 15) << kind;
    std::multiset<int> parts;
    std::vector<const engine::SceneObject*> open{&b};
    while (!open.empty()) {
      const engine::SceneObject* at = open.back();
      open.pop_back();
      if (const auto* mesh = at->get<engine::MeshRenderer>()) parts.insert(static_cast<int>(mesh->primitive));
      for (const engine::SceneObject* child : at->children()) open.push_back(child);
    }
    EXPECT_TRUE(shapes.insert(parts).second) << kind << " is built like another boss";
  }
}

class StageBossLayoutTest : public ContentTest, public ::testing::WithParamInterface<int> {};

TEST_P(StageBossLayoutTest, TheBossIsAnnouncedAwakeBeforeTheRunStopsAndHasTheStageEndBehindIt) {
  std::shared_ptr<const engine::SceneDescription> description = scene(GetParam());
  ASSERT_TRUE(description);
  std::vector<const Placed*> bosses, preludes, blockers, ends, obstacles;
  const std::vector<Placed> placed = walk_all(description->objects);
  for (const Placed& p : placed) {
    if (has(*p.node, KIND(game::Boss_Behaviour))) bosses.push_back(&p);
    if (has(*p.node, KIND(game::BossPrelude_Trigger))) preludes.push_back(&p);
    if (has(*p.node, KIND(game::CameraBlocker_Behaviour))) blockers.push_back(&p);
    if (has(*p.node, KIND(game::StageClear_Trigger))) ends.push_back(&p);
    if (p.node->tag == "Obstacle") obstacles.push_back(&p);
  }
  ASSERT_EQ(bosses.size(), 1u);
  ASSERT_EQ(preludes.size(), 1u);
  ASSERT_GE(ends.size(), 1u);
  const Placed& b = *bosses[0];
  EXPECT_EQ(b.node->name, kBossOfStage[GetParam()]);
  EXPECT_NEAR(b.position.z, kLaneMiddle, 1e-3f);
  // The front trigger runs 120 ahead of the soldier: the prelude comes before the boss wakes...
  const float prelude = preludes[0]->position.x;
  EXPECT_GT(prelude, b.position.x + 130.0f);
  // ... and the boss is awake, holding the run as a gate does, when its blocker stops the camera.
  const Placed* blocker = nullptr;
  for (const Placed* candidate : blockers) {
    if (candidate->position.x > b.position.x && candidate->position.x < b.position.x + 110.0f) blocker = candidate;
  }
  ASSERT_TRUE(blocker) << "a camera blocker in front of the boss";
  EXPECT_LT(blocker->position.x, prelude);
  EXPECT_GT(blocker->position.x, b.position.x + 40.0f) << "the fight at a distance";
  for (const Placed* end : ends) EXPECT_LT(end->position.x, b.position.x) << "the stage end lies behind the boss";
  for (const Placed* obstacle : obstacles) {
    EXPECT_GT(std::abs(obstacle->position.x - b.position.x), 12.0f) << obstacle->path << " stands inside the boss";
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageBossLayoutTest, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Stage" + std::to_string(info.param);
                         });

}  // namespace
