// The fortress at its busiest, on its own scene and code, one whole game step (World::step at
// 60 fps) per iteration:
//
// - BM_FortressWaveStep/W/B: the wave manager raised to wave W (difficulty 1.24^(W-1)) and its
//   3 + 2W spawn groups dropped by the enemy spawner, their awake enemies with their health
//   bars, a third of them vehicles, held in rows before the 3 barriers; the spawners sweeping and
//   the reward spawner dropping; the soldier holding the pad with the machine gun and double
//   shooting, and B bullets in flight, in machine-gun pairs, past the enemies where a stream of
//   6 s shots spends most of its flight. Wave 20 with 300 bullets (129 enemies) is the goal's
//   load, at most 0.1 ms of CPU per step; waves 5 and 31 (39 and 195 enemies) show the cost per
//   enemy and bullet ("per_thing").
// - BM_FortressContinueFrame: wave 20's lane of 43 groups, the soldier down, and the frame in
//   which the continue clears the lane: about 130 deaths, each with its effects, reward and
//   "KILL" token, and the new soldier. Goal: at most 2 ms for that frame.
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include <benchmark/benchmark.h>

#include "awake_enemies.h"
#include "engine/input/input.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/fortress/FR_Barrier_Behaviour.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/player/Player_Manager.h"
#include "game/player/Shot.h"
#include "game/player/WP_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/ST_Manager.h"
#include "shots_in_flight.h"

namespace {

using game::FortressStage_Manager;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kFortress = 5;
constexpr int kContinueWave = 20;
constexpr float kLasting = 1e9f;
constexpr float kMachineGunSpeed = 95.0f;
constexpr float kDoubleShotYaw = 2.0f;
constexpr float kFirstRowX = -30.0f;  // the barriers stand at -16
constexpr float kRowSpacing = 7.0f;

class BusyFortress {
 public:
  BusyFortress(int wave, int bullets) : wave_(wave), bullets_(bullets) {
    input_ = &engine::add_standard_systems(world);
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
    std::string error;
    ok = game::boot_game(world, {kFortress, "", HEDGEROW_SOURCE_RESOURCES}, error) && starts_run();
  }
  ~BusyFortress() { engine::PlatformServices::reset(); }

  // A new run of the fortress, past its start-up panel, raised to its wave with the wave's groups
  // on the lane.
  bool starts_run() {
    for (int frame = 0; frame < 320 && !game::ST_Manager::Player01IsOnStage; ++frame) world.step(kStep);
    input_->click("Ok_Button");
    for (int frame = 0; frame < 120 && !game::ST_Manager::StageIsRunning; ++frame) world.step(kStep);
    manager = FortressStage_Manager::find_on_stage();
    if (!manager || !game::ST_Manager::StageIsRunning) return false;
    for (const char* tag : {"Enemy", "EnemySoldier"}) {
      for (engine::SceneObject* early : world.find_all_with_tag(tag)) world.remove(*early);
    }
    while (FortressStage_Manager::Wave < wave_) manager->_increasesDifficulty();
    spawns_wave();
    // The spawners keep sweeping and the rewards keep coming; no more groups this run.
    manager->EN_Spawner_counter_limit = kLasting;
    world.step(kStep);
    for (engine::ObjectId id : enemies) {
      auto* enemy = world.resolve(id)->get<game::Enemy_Behaviour>();
      enemy->Health = enemy->Health_orig = kLasting;
    }
    return true;
  }

  void arms_soldier() {
    game::WP_Manager::Set_Machinegun_AsCurrentGun();
    game::Player_Manager::MachineGunIsRunning = true;
    game::Player_Manager::DoubleShootGetsActive();
    input_->pointer_down(glm::vec2(0.5f, 0.15f) * engine::screen_size(world));
  }

  // The bullets back to the load, the soldier and the barriers kept standing, the machine gun fed, and
  // the enemies back at their rows.
  void top_up() {
    engine::SceneObject* holder = world.resolve(game::ST_Manager::ShotsHolder);
    const engine::SceneObject* bullet = world.resolve(game::RS_Manager::PlayerShot);
    std::uniform_real_distribution<float> x(row_x(enemies.size()) - 500.0f, row_x(enemies.size()));
    std::uniform_real_distribution<float> z(-22.0f, 9.0f);
    for (int flying = shots_in_flight(world); bullet && flying < bullets_; flying += 2) {
      const glm::vec3 at(x(random_), 3.4f, z(random_));
      fires(*bullet, holder, at, 0.0f);
      fires(*bullet, holder, at, kDoubleShotYaw);
    }
    game::Player_Manager::AdrenalineFloat = 200.0f;
    game::Player_Manager::GoldInt_Current = kLasting;
    game::Player_Manager::DoubleShootDuration = kLasting;
    for (engine::SceneObject* barrier : world.find_all_with_tag("Barrier")) {
      barrier->get<game::FR_Barrier_Behaviour>()->Health = game::FR_Barrier_Behaviour::kFullHealth;
    }
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      engine::SceneObject* enemy = world.resolve(enemies[i]);
      if (!enemy) continue;
      glm::vec3 at = enemy->position();
      at.x = row_x(i);
      enemy->set_position(at);
    }
  }

  int awake_enemies() const { return ::awake_enemies(world, enemies); }

  engine::World world;
  engine::WorldScope scope{world};
  FortressStage_Manager* manager = nullptr;
  std::vector<engine::ObjectId> enemies;
  bool ok = false;

 private:
  // The wave's groups as the enemy spawner drops them, at places across the lane.
  void spawns_wave() {
    enemies.clear();
    engine::SceneObject* spawner = world.resolve(manager->EN_Spawner);
    for (int group = 0; FortressStage_Manager::EN_per_wave > 0; ++group, --FortressStage_Manager::EN_per_wave) {
      glm::vec3 at = spawner->position();
      at.z = -21.0f + 28.0f * static_cast<float>(group % 8) / 7.0f;
      spawner->set_position(at);
      manager->_enemySpawns();
      for (engine::ObjectId id : {manager->EnemyInst, manager->Soldier01, manager->Soldier02}) enemies.push_back(id);
    }
    FortressStage_Manager::IsInstancing = true;
  }
  float row_x(std::size_t i) const { return kFirstRowX - kRowSpacing * static_cast<float>(i / 8); }
  void fires(const engine::SceneObject& bullet, engine::SceneObject* holder, const glm::vec3& at, float yaw) {
    engine::SceneObject& shot = world.instantiate(bullet, holder, at, glm::vec3(0.0f, -90.0f + yaw, 0.0f));
    auto* behaviour = shot.get<game::Shot>();
    behaviour->Power = 20;
    behaviour->speed = kMachineGunSpeed;
  }

  int wave_;
  int bullets_;
  engine::Input* input_ = nullptr;
  std::mt19937 random_{7};
};

void BM_FortressWaveStep(benchmark::State& state) {
  BusyFortress fortress(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!fortress.ok) {
    state.SkipWithError("the fortress did not reach its wave");
    return;
  }
  fortress.arms_soldier();
  fortress.top_up();
  double flying = 0.0;
  for (auto _ : state) {
    fortress.world.step(kStep);
    state.PauseTiming();
    flying += shots_in_flight(fortress.world);
    fortress.top_up();
    state.ResumeTiming();
  }
  state.counters["bullets_after_step"] = benchmark::Counter(flying, benchmark::Counter::kAvgIterations);
  state.counters["awake_enemies"] = fortress.awake_enemies();
  state.counters["barriers"] = static_cast<double>(fortress.world.find_all_with_tag("Barrier").size());
  state.counters["wave"] = FortressStage_Manager::Wave;
  state.counters["objects"] = static_cast<double>(fortress.world.live_object_count());
  state.counters["per_thing"] =
      benchmark::Counter(static_cast<double>(fortress.enemies.size()) + static_cast<double>(state.range(1)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FortressWaveStep)
    ->Args({5, 200})
    ->Args({20, 300})
    ->Args({31, 400})
    ->ArgNames({"wave", "bullets"})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

void BM_FortressContinueFrame(benchmark::State& state) {
  BusyFortress fortress(kContinueWave, 0);
  if (!fortress.ok) {
    state.SkipWithError("the fortress did not reach its wave");
    return;
  }
  double deaths = 0.0;
  double made = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    // The soldier has fallen and the down menu waits for the continue.
    game::Player_Manager::AdrenalineFloat = 0.0f;
    if (engine::SceneObject* soldier = fortress.world.resolve(game::ST_Manager::Player01))
      fortress.world.remove(*soldier);
    game::ST_Manager::Player01IsOnStage = false;
    fortress.world.step(kStep);
    const int on_lane = fortress.awake_enemies();
    std::unordered_set<engine::ObjectId> before;
    for (const engine::SceneObject* object : fortress.world.all_objects()) before.insert(object->id());
    state.ResumeTiming();

    fortress.manager->Fortress_Game_Continues();
    fortress.world.step(kStep);

    state.PauseTiming();
    deaths += on_lane - fortress.awake_enemies();
    for (const engine::SceneObject* object : fortress.world.all_objects()) made += before.count(object->id()) == 0;
    fortress.world.load_scene(kFortress);
    fortress.world.step(kStep);
    fortress.ok = fortress.starts_run();
    state.ResumeTiming();
    if (!fortress.ok) {
      state.SkipWithError("the fortress did not start again");
      return;
    }
  }
  state.counters["deaths"] = benchmark::Counter(deaths, benchmark::Counter::kAvgIterations);
  state.counters["new_objects"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FortressContinueFrame)->Unit(benchmark::kMicrosecond)->Iterations(40)->Repetitions(5);

}  // namespace
