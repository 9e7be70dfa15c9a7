// The densest moment of each arcade stage, one whole game step (World::step at 60 fps) per
// iteration.
//
// - BM_StageDensestMoment/N: stage N booted from its files until the stage places the soldier,
//   who is then carried to the point of the lane where the most of the stage's own enemies lie
//   in the 120 units ahead (what the front trigger has woken when the run stops there, as at a
//   gate). Those enemies, obstacles, crates and scenery wake as the trigger would wake them and
//   fight on unharmed: the soldier holds the pad and fires, is kept alive, and walkers and
//   vehicles go back to where they woke after each step, so the moment lasts.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/input/input.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/enemies/Atrezzo_Behaviour.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/Expandable_Behaviour.h"
#include "game/enemies/lane_obstacle.h"
#include "game/player/Player_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "shots_in_flight.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kWakeReach = 120.0f;  // the front trigger runs this far ahead of the front position

class DensestMoment {
 public:
  explicit DensestMoment(int stage) {
    engine::Input& input = engine::add_standard_systems(world);
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
    std::string error;
    ok = game::boot_game(world, {stage, "", HEDGEROW_SOURCE_RESOURCES}, error);
    if (!ok) return;
    game::Tarvo_GameManager::Tutorial_movement_isBeenPlayed = true;
    game::Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = true;
    game::Tarvo_GameManager::Tutorial_grenade_isBeenPlayed = true;
    game::Tarvo_GameManager::Tutorial_Gold_isBeenPlayed = true;
    game::Tarvo_GameManager::Tutorial_power_isBeenPlayed = true;
    for (int frame = 0; frame < 320 && !game::ST_Manager::Player01IsOnStage; ++frame) world.step(kStep);
    engine::SceneObject* soldier = world.resolve(game::ST_Manager::Player01);
    ok = soldier != nullptr;
    if (!ok) return;
    game::ST_Manager::CameraIsMoving = false;
    carry_to(*soldier, densest_front());
    wake_what_lies_ahead();
    input.pointer_down(glm::vec2(0.5f, 0.15f) * engine::screen_size(world));  // the gun fires on its own
  }
  ~DensestMoment() { engine::PlatformServices::reset(); }

  // Keeps the soldier alive and the woken enemies where they woke.
  void hold() {
    game::Player_Manager::AdrenalineFloat = 200.0f;
    for (const Woken& enemy : enemies_) {
      engine::SceneObject* object = world.resolve(enemy.id);
      if (!object) continue;
      glm::vec3 at = object->position();
      at.x = enemy.x;
      object->set_position(at);
    }
  }

  int awake_enemies() const {
    int awake = 0;
    for (const Woken& enemy : enemies_) {
      const engine::SceneObject* object = world.resolve(enemy.id);
      const auto* behaviour = object ? object->get<game::Enemy_Behaviour>() : nullptr;
      awake += behaviour && behaviour->isShooting && !object->pending_removal();
    }
    return awake;
  }

  engine::World world;
  engine::WorldScope scope{world};
  bool ok = false;
  float front = 0.0f;

 private:
  struct Woken {
    engine::ObjectId id;
    float x;
  };

  std::vector<engine::SceneObject*> enemies() {
    std::vector<engine::SceneObject*> all = world.find_all_with_tag("Enemy");
    for (engine::SceneObject* soldier : world.find_all_with_tag("EnemySoldier")) all.push_back(soldier);
    return all;
  }

  // The front position with the most enemies in the 120 units ahead of it.
  float densest_front() {
    const std::vector<engine::SceneObject*> all = enemies();
    int most = -1;
    float best = 0.0f;
    for (const engine::SceneObject* from : all) {
      const float far_end = from->position().x;
      int ahead = 0;
      for (const engine::SceneObject* other : all) {
        ahead += other->position().x >= far_end && other->position().x < far_end + kWakeReach - 1.0f;
      }
      if (ahead > most) {
        most = ahead;
        best = far_end + kWakeReach - 1.0f;
      }
    }
    return best;
  }

  // Moves the soldier, the front position and the camera together, as the run would have.
  void carry_to(engine::SceneObject& soldier, float x) {
    front = x;
    const float by = x - soldier.position().x;
    glm::vec3 at = soldier.position();
    soldier.set_position({x, at.y, at.z});
    game::ST_Manager::PlayerFrontPosition = x;
    if (engine::SceneObject* camera = world.resolve(game::ST_Manager::MainCamera)) {
      const glm::vec3 c = camera->position();
      camera->set_position({c.x + by, c.y, c.z});
    }
  }

  void wake_what_lies_ahead() {
    auto ahead = [&](const engine::SceneObject& o) {
      return o.position().x < front && o.position().x > front - kWakeReach;
    };
    for (engine::SceneObject* enemy : enemies()) {
      if (enemy->position().x >= front) {
        world.remove(*enemy);
      } else if (ahead(*enemy)) {
        auto* behaviour = enemy->get<game::Enemy_Behaviour>();
        behaviour->EnemyGetsActive();
        behaviour->Health = behaviour->Health_orig = 1e9f;  // they fight for the whole run
        enemies_.push_back({enemy->id(), enemy->position().x});
      }
    }
    for (engine::SceneObject* object : world.all_objects()) {
      if (!ahead(*object)) continue;
      if (auto* obstacle = object->get<game::LaneObstacle>()) obstacle->ObstacleGetsActive();
      if (auto* scenery = object->get<game::Atrezzo_Behaviour>()) scenery->AtrezzoGetsActive();
      if (auto* crate = object->get<game::Expandable_Behaviour>()) crate->ExpandableGetsActive();
    }
  }

  std::vector<Woken> enemies_;
};

void BM_StageDensestMoment(benchmark::State& state) {
  DensestMoment moment(static_cast<int>(state.range(0)));
  if (!moment.ok) {
    state.SkipWithError("the stage did not place its soldier");
    return;
  }
  double flying = 0.0;
  for (auto _ : state) {
    moment.world.step(kStep);
    state.PauseTiming();
    moment.hold();
    flying += shots_in_flight(moment.world);
    state.ResumeTiming();
  }
  state.counters["front_x"] = moment.front;
  state.counters["awake_enemies"] = moment.awake_enemies();
  state.counters["shots_in_flight"] = benchmark::Counter(flying, benchmark::Counter::kAvgIterations);
  state.counters["objects"] = static_cast<double>(moment.world.live_object_count());
}
BENCHMARK(BM_StageDensestMoment)->DenseRange(1, 4)->ArgName("stage")->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
