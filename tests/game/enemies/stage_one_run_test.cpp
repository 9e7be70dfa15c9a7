// Stage 1 booted from its files and played for a minute with the pad held, the soldier weaving
// across the lane and every tutorial already seen, watched frame by frame: the vehicles drive
// and the patrol's soldiers sway, shells burst at the soldier's line and a blast on him costs
// 50 adrenaline, obstacles and dressing spend the bullets that reach them, and the crates break
// into their rewards under the rewards holder.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/enemies/Expandable_Behaviour.h"
#include "game/enemies/ObstacleAtrezzo_Behaviour.h"
#include "game/enemies/Obstacle_Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"

namespace {

using game::ST_Manager;

constexpr float kStep = 1.0f / 60.0f;

// How far a thing got from where it was first seen, along x and across z.
struct Travel {
  bool seen = false;
  glm::vec3 first{0.0f};
  glm::vec3 farthest{0.0f};

  void at(glm::vec3 position) {
    if (!seen) first = position;
    seen = true;
    const glm::vec3 away = glm::abs(position - first);
    farthest = glm::max(farthest, away);
  }
};

class StageOneRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = new Run();
    run_->play();
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }

  struct Run {
    engine::World world;
    engine::WorldScope scope{world};
    bool booted = false;
    std::string error;

    Travel tank, car, patrol;
    int blasts = 0, blasts_at_the_line = 0, blast_hurts = 0;
    int bullets_spent_on_obstacles = 0, bullets_spent_on_dressing = 0;
    std::set<std::string> broken;  // destructibles that broke into their reward
    std::set<std::string> rewards_left;

    Run() {
      input = &engine::add_standard_systems(world);
      engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
      booted = game::boot_game(world, {1, "", HEDGEROW_SOURCE_RESOURCES}, error);
    }
    ~Run() { engine::PlatformServices::reset(); }

    void play() {
      if (!booted) return;
      game::Tarvo_GameManager::Tutorial_movement_isBeenPlayed = true;
      game::Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = true;
      game::Tarvo_GameManager::Tutorial_grenade_isBeenPlayed = true;
      game::Tarvo_GameManager::Tutorial_Gold_isBeenPlayed = true;
      game::Tarvo_GameManager::Tutorial_power_isBeenPlayed = true;
      const glm::vec2 screen = engine::screen_size(world);
      for (int frame = 0; frame < 60 * 60; ++frame) {
        const float t = static_cast<float>(frame) * kStep;
        // The soldier comes at 5 s; from 5.5 s the pad is held and slides slowly left and right,
        // but for two stretches in line with the medical crate (past the hedgehog and the
        // sandbags that shield it) and with the ammunition crate.
        if (frame == 330) input->pointer_down(glm::vec2(0.5f, 0.15f) * screen);
        if (frame > 330 && frame % 30 == 0) {
          float pad_x = 0.5f + 0.3f * std::sin(t * 0.5f);
          if (t >= 18.5f && t < 20.5f) pad_x = 0.587f;  // z 0.5
          if (t >= 20.5f && t < 22.0f) pad_x = 0.425f;  // z -13
          input->pointer_move(glm::vec2(pad_x, 0.15f) * screen);
        }
        before_step();
        world.step(kStep);
        after_step();
      }
    }

   private:
    struct Bullet {
      glm::vec3 at;
      bool player;
    };

    void before_step() {
      adrenaline_ = game::Player_Manager::AdrenalineFloat;
      bullets_.clear();
      crates_.clear();
      const engine::SceneObject* holder = world.resolve(ST_Manager::ShotsHolder);
      for (const engine::SceneObject* shot : holder ? holder->children() : std::vector<engine::SceneObject*>{}) {
        if (shot->compare_tag("ShotsPlayer01") || shot->name() == "ShotEnemy_00(Clone)") {
          bullets_[shot->id()] = {shot->position(), shot->compare_tag("ShotsPlayer01")};
        }
      }
      for (const engine::SceneObject* object : world.all_objects()) {
        if (object->get<game::Expandable_Behaviour>()) crates_[object->id()] = object->name();
      }
    }

    void after_step() {
      if (const engine::SceneObject* t = world.find("Enemy_Tank (1)")) tank.at(t->position());
      if (const engine::SceneObject* c = world.find("Enemy_PSWagen (1)")) car.at(c->position());
      if (const engine::SceneObject* s = world.find("Enemy_Soldier (7)")) patrol.at(s->position());
      const engine::SceneObject* soldier =
          ST_Manager::Player01IsOnStage ? world.resolve(ST_Manager::Player01) : nullptr;
      for (const engine::SceneObject* object : world.all_objects()) {
        if (object->name() != "ShotEnemyExplosion(Clone)" || !seen_blasts_.insert(object->id()).second) continue;
        ++blasts;
        if (soldier && object->position().x >= soldier->position().x - 1.0f) ++blasts_at_the_line;
      }
      if (adrenaline_ - game::Player_Manager::AdrenalineFloat >= 50.0f) ++blast_hurts;
      for (const auto& [id, bullet] : bullets_) {
        if (world.alive(id)) continue;
        if (near_a(bullet.at,
                   [](const engine::SceneObject& o) { return o.get<game::Obstacle_Behaviour>() != nullptr; }))
          ++bullets_spent_on_obstacles;
        if (near_a(bullet.at,
                   [](const engine::SceneObject& o) { return o.get<game::ObstacleAtrezzo_Behaviour>() != nullptr; }))
          ++bullets_spent_on_dressing;
      }
      const engine::SceneObject* rewards = world.resolve(ST_Manager::RewardsHolder);
      for (const engine::SceneObject* reward : rewards ? rewards->children() : std::vector<engine::SceneObject*>{}) {
        if (reward->name().find("(Clone)") != std::string::npos) rewards_left.insert(reward->name());
      }
      for (const auto& [id, name] : crates_) {
        const engine::SceneObject* crate = world.resolve(id);
        if (crate && crate->get<game::Expandable_Behaviour>()->Health <= 0) broken.insert(name);
      }
    }

    template <class Is>
    bool near_a(glm::vec3 at, Is is) const {
      for (const engine::SceneObject* object : world.all_objects()) {
        if (is(*object) &&
            glm::distance(glm::vec2(at.x, at.z), glm::vec2(object->position().x, object->position().z)) < 4.0f)
          return true;
      }
      return false;
    }

    engine::Input* input = nullptr;
    float adrenaline_ = 0.0f;
    std::unordered_map<engine::ObjectId, Bullet> bullets_;
    std::unordered_map<engine::ObjectId, std::string> crates_;
    std::unordered_set<engine::ObjectId> seen_blasts_;
  };

  static Run* run_;
};

StageOneRun::Run* StageOneRun::run_ = nullptr;

TEST_F(StageOneRun, TheTankCrossesTheLaneTheArmouredCarWeavesAndThePatrolSways) {
  ASSERT_TRUE(run_->booted) << run_->error;
  EXPECT_GT(run_->tank.farthest.z, 8.0f);
  EXPECT_GT(run_->car.farthest.z, 8.0f);
  EXPECT_GT(run_->patrol.farthest.x, 20.0f) << "the patrol's soldiers sway along the lane";
  EXPECT_GT(run_->patrol.farthest.z, 10.0f) << "and across it";
}

TEST_F(StageOneRun, ShellsBurstAtTheSoldiersLineAndABlastOnHimCosts50) {
  ASSERT_TRUE(run_->booted) << run_->error;
  EXPECT_GT(run_->blasts_at_the_line, 3);
  EXPECT_GE(run_->blast_hurts, 1);
}

TEST_F(StageOneRun, ObstaclesAndDressingSpendTheBulletsThatReachThem) {
  ASSERT_TRUE(run_->booted) << run_->error;
  EXPECT_GT(run_->bullets_spent_on_obstacles, 0);
  EXPECT_GT(run_->bullets_spent_on_dressing, 0);
}

TEST_F(StageOneRun, CratesBreakIntoTheirRewardsUnderTheRewardsHolder) {
  ASSERT_TRUE(run_->booted) << run_->error;
  for (const char* crate : {"Expandable_AmmoCrate (1)", "Expandable_MedicalCrate (1)", "Expandable_FuelDrums (1)"}) {
    EXPECT_EQ(run_->broken.count(crate), 1u) << crate;
  }
  for (const char* reward : {"Rewards_DoubleShoot(Clone)", "Rewards_AdrenalineBox(Clone)", "Rewards_Gold(Clone)"}) {
    EXPECT_EQ(run_->rewards_left.count(reward), 1u) << reward;
  }
}

}  // namespace
