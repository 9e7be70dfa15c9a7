// Stage 1 booted from its files and played for a minute as the program plays it, every tutorial
// closed as it opens and the pad held, the soldier weaving across the lane and lining up with
// each crate as he comes to it, watched frame by frame: the vehicles drive and the patrol's
// soldiers sway, shells burst at the soldier's line and a blast on him costs 50 adrenaline,
// obstacles and dressing spend the bullets that reach them, and the crates break into their
// rewards under the rewards holder.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"
#include "game/enemies/Expandable_Behaviour.h"
#include "game/enemies/ObstacleAtrezzo_Behaviour.h"
#include "game/enemies/Obstacle_Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/stage/ST_Manager.h"
#include "tests/game/booted_stage.h"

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
    Run() : stage(1, tutorials_closed_and_pad_held()) {}

    void play() {
      if (!booted) return;
      engine::Input* input = stage.world.system<engine::Input>();
      const glm::vec2 screen = engine::screen_size(stage.world);
      for (int frame = 0; frame < 60 * 60; ++frame) {
        if (frame > 400 && frame % 15 == 0) input->pointer_move(glm::vec2(pad_x(frame), 0.15f) * screen);
        before_step();
        stage.runner->run_frames(1);
        after_step();
      }
    }

    game::testing::BootedStage stage;
    engine::World& world = stage.world;
    const bool booted = stage.booted;

    Travel tank, car, patrol;
    int blasts = 0, blasts_at_the_line = 0, blast_hurts = 0;
    int bullets_spent_on_obstacles = 0, bullets_spent_on_dressing = 0;
    std::set<std::string> broken;  // destructibles that broke into their reward
    std::set<std::string> rewards_left;

   private:
    // The movement tutorial's OK, the pad held at its resting place, and an OK press every half
    // second for the panels that open on the way.
    static std::string tutorials_closed_and_pad_held() {
      std::string script = "6.0 click Ok_Button\n6.5 down 0.5 0.15\n";
      for (int half = 14; half < 120; ++half) script += std::to_string(half * 0.5) + " click Ok_Button\n";
      return script;
    }

    // Where the pad goes: in line with the medical crate (past the hedgehog and the sandbags
    // that shield it), then with the ammunition crate, then with the fuel drums while they stand
    // beyond the camera blocker; elsewhere beside the line of the nearest shell flying at him
    // (near enough for its blast, far enough for his bullets to miss it), or, with none in
    // flight, slowly from side to side.
    float pad_x(int frame) const {
      const engine::SceneObject* soldier =
          ST_Manager::Player01IsOnStage ? world.resolve(ST_Manager::Player01) : nullptr;
      const float x = soldier ? soldier->position().x : 0.0f;
      float z = 13.0f * std::sin(static_cast<float>(frame) * kStep * 0.5f) - 6.755f;
      if (const engine::SceneObject* shell = nearest_shell(x)) {
        z = shell->position().z + (shell->position().z < -6.755f ? 2.5f : -2.5f);
      }
      if (x < -129.0f && x > -148.0f) z = 0.5f;
      if (x <= -148.0f && x > -162.0f) z = -13.0f;
      if (x < -226.0f && world.find("Expandable_FuelDrums (1)")) z = 4.0f;
      return (z + 48.35f) / 83.19f;  // the pad's x for that lane position
    }

    // The shell in flight nearest to the soldier's line from ahead, if any.
    const engine::SceneObject* nearest_shell(float soldier_x) const {
      const engine::SceneObject* nearest = nullptr;
      for (const engine::SceneObject* object : world.all_objects()) {
        if (object->name() != "ShotEnemy_01(Clone)" || object->position().x >= soldier_x) continue;
        if (!nearest || object->position().x > nearest->position().x) nearest = object;
      }
      return nearest;
    }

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

    float adrenaline_ = 0.0f;
    std::unordered_map<engine::ObjectId, Bullet> bullets_;
    std::unordered_map<engine::ObjectId, std::string> crates_;
    std::unordered_set<engine::ObjectId> seen_blasts_;
  };

  static Run* run_;
};

StageOneRun::Run* StageOneRun::run_ = nullptr;

TEST_F(StageOneRun, TheTankCrossesTheLaneTheArmouredCarWeavesAndThePatrolSways) {
  ASSERT_TRUE(run_->booted);
  EXPECT_GT(run_->tank.farthest.z, 8.0f);
  EXPECT_GT(run_->car.farthest.z, 8.0f);
  EXPECT_GT(run_->patrol.farthest.x, 20.0f) << "the patrol's soldiers sway along the lane";
  EXPECT_GT(run_->patrol.farthest.z, 10.0f) << "and across it";
}

TEST_F(StageOneRun, ShellsBurstAtTheSoldiersLineAndABlastOnHimCosts50) {
  ASSERT_TRUE(run_->booted);
  EXPECT_GT(run_->blasts_at_the_line, 3);
  EXPECT_GE(run_->blast_hurts, 1);
}

TEST_F(StageOneRun, ObstaclesAndDressingSpendTheBulletsThatReachThem) {
  ASSERT_TRUE(run_->booted);
  EXPECT_GT(run_->bullets_spent_on_obstacles, 0);
  EXPECT_GT(run_->bullets_spent_on_dressing, 0);
}

TEST_F(StageOneRun, CratesBreakIntoTheirRewardsUnderTheRewardsHolder) {
  ASSERT_TRUE(run_->booted);
  for (const char* crate : {"Expandable_AmmoCrate (1)", "Expandable_MedicalCrate (1)", "Expandable_FuelDrums (1)"}) {
    EXPECT_EQ(run_->broken.count(crate), 1u) << crate;
  }
  for (const char* reward : {"Rewards_DoubleShoot(Clone)", "Rewards_AdrenalineBox(Clone)", "Rewards_Gold(Clone)"}) {
    EXPECT_EQ(run_->rewards_left.count(reward), 1u) << reward;
  }
}

}  // namespace
