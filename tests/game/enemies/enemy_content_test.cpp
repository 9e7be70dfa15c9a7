// The enemy templates, their shots, blasts, health bar and rewards as the game loads them: the
// tags, children, volumes and parts the enemy code relies on, shot spawns outside their own
// enemy's volume and at a height where bullets reach the soldier, and a look of its own for
// every kind; and what each arcade stage lays along its lane.
#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/mat4x4.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/object_node.h"
#include "engine/resources/resource_store.h"
#include "engine/standard_systems.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/boot/game_components.h"
#include "game/boot/scene_list.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/Enemy_Vert_Mov_Behaviour.h"
#include "game/enemies/ShotEnemy_Explosive.h"
#include "game/enemies/ShotSpawn_Autoaim_Behaviour.h"
#include "game/enemies/StationaryExplosion.h"
#include "game/player/Rewards_Behaviour.h"
#include "game/player/Shot.h"

namespace {

constexpr const char* kKinds[] = {"Enemy_Bunker",  "Enemy_Flak88", "Enemy_MachineGunNest",
                                  "Enemy_Turret",  "Enemy_Tank",   "Enemy_PanzerS",
                                  "Enemy_PSWagen", "Enemy_Gate",   "Enemy_Soldier"};

class EnemyContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::add_standard_systems(world);
    auto added = std::make_unique<engine::ResourceStore>(HEDGEROW_SOURCE_RESOURCES, world, game::game_components());
    store = added.get();
    world.add_system(std::move(added));
  }

  // A live copy of the template at the origin, as a stage places it.
  engine::SceneObject& placed(const std::string& path) {
    const engine::SceneObject* original = store->object_template(path);
    EXPECT_NE(original, nullptr) << store->why_missing(path, engine::ResourceKind::Template);
    if (!original) return world.create_object("missing");
    return world.instantiate(*original, nullptr, glm::vec3(0.0f, original->local_position().y, 0.0f));
  }

  engine::World world;
  engine::WorldScope scope{world};
  engine::ResourceStore* store = nullptr;
};

int renderers_under(const engine::SceneObject& object) {
  int count = object.get<engine::MeshRenderer>() ? 1 : 0;
  for (const engine::SceneObject* child : object.children()) count += renderers_under(*child);
  return count;
}

// Whether a world point lies inside the object's box volume.
bool inside_volume(const engine::SceneObject& object, glm::vec3 point) {
  const auto* volume = object.get<engine::TriggerVolume>();
  const glm::vec3 local = glm::vec3(glm::inverse(object.world_matrix()) * glm::vec4(point, 1.0f)) - volume->center;
  return std::abs(local.x) <= volume->size.x / 2 && std::abs(local.y) <= volume->size.y / 2 &&
         std::abs(local.z) <= volume->size.z / 2;
}

TEST_F(EnemyContentTest, EveryKindCarriesWhatTheEnemyCodeFinds) {
  for (const char* kind : kKinds) {
    SCOPED_TRACE(kind);
    engine::SceneObject& enemy = placed(std::string("scenario_gameprefabs/") + kind);
    const bool soldier = std::string(kind) == "Enemy_Soldier";
    EXPECT_EQ(enemy.tag(), soldier ? "EnemySoldier" : "Enemy");
    EXPECT_TRUE(enemy.get<game::Enemy_Behaviour>());
    EXPECT_TRUE(enemy.get<engine::MeshRenderer>()) << "the root's own mesh, hidden while it sleeps";
    ASSERT_EQ(enemy.get_all<engine::TriggerVolume>().size(), 1u) << "one volume: every hit counts once";
    EXPECT_EQ(enemy.get<engine::TriggerVolume>()->shape, engine::VolumeShape::Box);
    const engine::SceneObject* weapon = enemy.child("Weapon");
    ASSERT_TRUE(weapon);
    EXPECT_TRUE(weapon->get<engine::MeshRenderer>());
    const engine::SceneObject* spawn = enemy.child("Weapon/ShotSpawn");
    ASSERT_TRUE(spawn);
    // Enemies remove enemy bullets that touch them: a shot must leave its own enemy's volume.
    EXPECT_FALSE(inside_volume(enemy, spawn->position())) << "the shot spawn lies inside the volume";
    // Shots fly along the spawn's forward direction, towards the soldier at higher x, level.
    EXPECT_NEAR(spawn->forward().x, 1.0f, 1e-4f);
    EXPECT_NEAR(spawn->forward().y, 0.0f, 1e-4f);
    // Plain bullets fly level at their spawn's height and must meet the soldier (0 to 6 high);
    // shell blasts grow tall, but shells must still be low enough for the soldier's bullets.
    EXPECT_GT(spawn->position().y, 0.5f);
    EXPECT_LT(spawn->position().y, 7.0f);
    // The player's bullets fly about 3.4 above the ground: the volume must reach that height.
    EXPECT_TRUE(inside_volume(enemy, {enemy.position().x, 3.4f, enemy.position().z}));
    EXPECT_GE(renderers_under(enemy), 8) << "each kind is a model of its own, made of parts";
    if (soldier) {
      for (const char* part : {"Mesh_Body", "Mesh_Equip", "Mesh_Head"}) {
        const engine::SceneObject* mesh = enemy.child(part);
        ASSERT_TRUE(mesh) << part;
        EXPECT_TRUE(mesh->get<engine::MeshRenderer>()) << part;
      }
      const auto* animator = enemy.get<engine::Animator>();
      ASSERT_TRUE(animator);
      for (const char* name :
           {"IsRunning", "IsIdleing", "IsDying01", "IsDying02", "IsDying03", "IsDying04", "IsDying05"}) {
        EXPECT_EQ(animator->bools().count(name), 1u) << name;
      }
      EXPECT_TRUE(enemy.get<game::ShotSpawn_Autoaim_Behaviour>());
    }
    const bool vehicle = std::string(kind) == "Enemy_PSWagen" || std::string(kind) == "Enemy_PanzerS";
    EXPECT_EQ(enemy.get<engine::RigidBody>() != nullptr, vehicle) << "vehicles drive by their rigid body";
  }
}

TEST_F(EnemyContentTest, NoTwoKindsShareAShape) {
  // A player tells a tank from a bunker at a glance: no two kinds are built of the same parts.
  std::set<std::multiset<int>> shapes;
  for (const char* kind : kKinds) {
    engine::SceneObject& enemy = placed(std::string("scenario_gameprefabs/") + kind);
    std::multiset<int> parts;
    std::vector<const engine::SceneObject*> open{&enemy};
    while (!open.empty()) {
      const engine::SceneObject* at = open.back();
      open.pop_back();
      if (const auto* mesh = at->get<engine::MeshRenderer>()) parts.insert(static_cast<int>(mesh->primitive));
      for (const engine::SceneObject* child : at->children()) open.push_back(child);
    }
    EXPECT_TRUE(shapes.insert(parts).second) << kind << " is built like another kind";
  }
}

TEST_F(EnemyContentTest, ShotsFlyAndShellsBurst) {
  engine::SceneObject& bullet = placed("05_EFFECTS/Prefabs/ShotEnemy_00");
  EXPECT_EQ(bullet.tag(), "ShotsEnemy");
  EXPECT_EQ(bullet.name(), "ShotEnemy_00(Clone)");
  ASSERT_TRUE(bullet.get<game::Shot>());
  EXPECT_GT(bullet.get<game::Shot>()->speed, 0.0f);
  EXPECT_TRUE(bullet.get<engine::RigidBody>());
  EXPECT_EQ(bullet.get_all<engine::TriggerVolume>().size(), 1u);
  for (const char* shell : {"ShotEnemy_01", "ShotEnemy_02"}) {
    SCOPED_TRACE(shell);
    engine::SceneObject& s = placed(std::string("05_EFFECTS/Prefabs/") + shell);
    EXPECT_EQ(s.tag(), "ShotsEnemy");
    EXPECT_TRUE(s.get<game::ShotEnemy_Explosive>());
    EXPECT_TRUE(s.get<engine::RigidBody>());
    EXPECT_TRUE(s.get<engine::MeshRenderer>()) << "the colour a hit flashes";
    EXPECT_EQ(s.get_all<engine::TriggerVolume>().size(), 1u);
  }
  engine::SceneObject& blast = placed("05_EFFECTS/Prefabs/ShotEnemyExplosion");
  EXPECT_EQ(blast.name(), "ShotEnemyExplosion(Clone)");
  EXPECT_TRUE(blast.get<game::StationaryExplosion>());
  EXPECT_EQ(blast.get_all<engine::TriggerVolume>().size(), 1u);
  EXPECT_TRUE(placed("05_EFFECTS/Prefabs/StationaryEnemyExplosion").get<game::StationaryExplosion>());
}

TEST_F(EnemyContentTest, HealthBarIsAScrollbarWithAHandleOnItsOwnCanvasBelowTheHud) {
  engine::SceneObject& bar = placed("04_UI_AND_DISPLAY/UI_Prefabs/EN_H_DisplayerUI");
  const engine::SceneObject* canvas = bar.child("Canvas");
  ASSERT_TRUE(canvas);
  ASSERT_TRUE(canvas->get<engine::Canvas>());
  EXPECT_EQ(canvas->get<engine::Canvas>()->sort_order, -1);
  const engine::SceneObject* scrollbar = bar.child("Canvas/EN_H_Scrollbar");
  ASSERT_TRUE(scrollbar);
  ASSERT_TRUE(scrollbar->get<engine::Scrollbar>());
  const engine::SceneObject* handle = scrollbar->child("SlidingArea/Handle");
  ASSERT_TRUE(handle);
  EXPECT_EQ(scrollbar->get<engine::Scrollbar>()->handle(), handle);
  ASSERT_TRUE(handle->get<engine::Image>());
  EXPECT_FALSE(handle->get<engine::Image>()->accepts_pointer) << "bars must not swallow presses meant for the pad";
  // Within the 90 x 25 the enemy gives it, the bar is a thin strip with a dark track that shows
  // what is gone: at half health the handle fills half the track and stays on it.
  scrollbar->get<engine::Scrollbar>()->set_size(0.5f);
  const engine::ScreenRect outer = scrollbar->get<engine::UiRect>()->screen_rect();
  const engine::SceneObject* track = scrollbar->child("Track");
  ASSERT_TRUE(track && track->get<engine::Image>());
  const engine::ScreenRect strip = track->get<engine::UiRect>()->screen_rect();
  const engine::ScreenRect inner = handle->get<engine::UiRect>()->screen_rect();
  EXPECT_EQ(outer.size(), glm::vec2(90.0f, 25.0f));
  EXPECT_LE(strip.size().y, 12.0f) << "a bar over every enemy must not crowd the lane";
  EXPECT_GE(strip.size().x, 50.0f);
  EXPECT_GE(inner.min.x, strip.min.x);
  EXPECT_GE(inner.min.y, strip.min.y);
  EXPECT_LE(inner.max.x, strip.max.x);
  EXPECT_LE(inner.max.y, strip.max.y);
  EXPECT_NEAR(inner.size().x, strip.size().x / 2.0f, 3.0f);
  EXPECT_EQ(scrollbar->get<engine::Image>(), nullptr) << "only the track and the handle are drawn";
}

TEST_F(EnemyContentTest, RewardsArePickupsOfTheirKind) {
  for (const char* reward : {"Rewards_AdrenalineBox", "Rewards_Gold", "Rewards_Power"}) {
    SCOPED_TRACE(reward);
    engine::SceneObject& pickup = placed(std::string("scenario_gameprefabs/") + reward);
    EXPECT_EQ(pickup.tag(), "Reward");
    EXPECT_TRUE(pickup.get<game::Rewards_Behaviour>());
    EXPECT_TRUE(pickup.get<engine::MeshRenderer>());
    EXPECT_EQ(pickup.get_all<engine::TriggerVolume>().size(), 1u);
  }
}

// Stage 1's first stretch, as laid out: it wakes in order, and its gate holds the run.
// What an arcade stage lays along its lane, counted from its scene file.
struct StageLayout {
  int enemies = 0;  // machines and foot soldiers, those of patrols included
  std::set<std::string> kinds;
  std::vector<float> gates;
  std::vector<float> turrets;
  std::vector<float> blockers;
  int destructibles = 0;
  int obstacles = 0;
};

void count(const engine::ObjectNode& laid, StageLayout& layout) {
  const std::string& name = laid.name;
  if (laid.tag == "Enemy" || laid.tag == "EnemySoldier") {
    ++layout.enemies;
    layout.kinds.insert(name.substr(0, name.find(' ')));
  }
  if (laid.tag == "Enemy" && name.find("Gate") != std::string::npos) layout.gates.push_back(laid.position.x);
  if (name.find("Enemy_Turret") != std::string::npos) layout.turrets.push_back(laid.position.x);
  if (name.find("Camera_Blocker") != std::string::npos) layout.blockers.push_back(laid.position.x);
  if (name.rfind("Expandable_", 0) == 0) ++layout.destructibles;
  if (laid.tag == "Obstacle") ++layout.obstacles;
  if (!laid.placed_template) {
    for (const engine::ObjectNode& child : laid.body().children) count(child, layout);
  }
}

TEST_F(EnemyContentTest, EachArcadeStageLaysAFullBattleThatGrowsFromStageToStage) {
  int enemies_before = 0;
  for (int index = 1; index <= 4; ++index) {
    SCOPED_TRACE("stage " + std::to_string(index));
    std::shared_ptr<const engine::SceneDescription> stage = store->scene(game::scene_path(index));
    ASSERT_TRUE(stage);
    StageLayout layout;
    for (const engine::ObjectNode& root : stage->objects) {
      if (root.tag == "EnemiesAndObstaclesHolder") count(root, layout);
    }
    EXPECT_GE(layout.enemies, 60);
    EXPECT_GT(layout.enemies, enemies_before) << "each stage brings more enemies than the one before";
    enemies_before = layout.enemies;
    EXPECT_GE(layout.kinds.size(), 7u) << "enemies of several kinds (the gate is one)";
    EXPECT_GE(layout.gates.size(), 2u);
    EXPECT_GE(layout.destructibles, 3) << "crates and drums that break into rewards";
    EXPECT_GE(layout.obstacles, 5);
    for (const float gate : layout.gates) {
      // Turrets between the gate and its blocker guard it and fall with it.
      const auto blocker = std::find_if(layout.blockers.begin(), layout.blockers.end(),
                                        [&](float x) { return x > gate && x < gate + 120.0f; });
      ASSERT_NE(blocker, layout.blockers.end()) << "the gate at " << gate;
      const auto guards = std::count_if(layout.turrets.begin(), layout.turrets.end(),
                                        [&](float x) { return x > gate - 5.0f && x < *blocker; });
      EXPECT_GE(guards, 2) << "turrets that guard the gate at " << gate << " and fall with it";
    }
  }
}

}  // namespace
