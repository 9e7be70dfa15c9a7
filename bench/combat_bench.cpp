// The busiest moments of the arcade combat loop, one whole game step (World::step at 60 fps) per
// iteration (the fortress's own are in fortress_bench.cpp).
//
// - BM_CombatFrame: stage 1 booted from its files and run until the stage places the soldier,
//   the run stopped as at a gate, the soldier holding the pad and firing the rifle, 40 awake
//   enemies of every kind firing in bursts across the lane, and 200 bullets in flight in the
//   110 units ahead, topped up there as machines stop them.
// - BM_CombatEffectsFrame: stage 1 as in BM_CombatFrame with what the fight puts on the screen
//   instead of bullets: 40 gold pop-ups flying to the HUD and 20 hit stains fading; the goal is
//   under 0.15 ms.
// - BM_MovingEnemiesWithShells: stage 1 as in BM_CombatFrame with only the enemies that move and
//   turn (tanks crossing the lane, armoured vehicles driving and weaving, flak guns scanning) and
//   60 explosive shells kept in flight at the soldier besides the 200 bullets.
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "awake_enemies.h"
#include "engine/input/input.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/start_routine_on.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/ShotEnemy_Explosive.h"
#include "game/player/Player_Manager.h"
#include "game/player/Shot.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/PopUpMotion_Behaviour.h"
#include "game/ui/UI_Manager.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kStage1 = 1;
constexpr float kRifleSpeed = 105.0f;
constexpr float kRowSpacing = 20.0f;
constexpr int kPopUps = 40;
constexpr int kStains = 20;

const std::vector<const char*> kEveryKind = {"Enemy_Bunker", "Enemy_Flak88",  "Enemy_MachineGunNest", "Enemy_Turret",
                                             "Enemy_Tank",   "Enemy_PanzerS", "Enemy_PSWagen",        "Enemy_Soldier"};
const std::vector<const char*> kMovingKinds = {"Enemy_Tank", "Enemy_PSWagen", "Enemy_PanzerS", "Enemy_Flak88"};
struct Load {
  int scene;
  const std::vector<const char*>* kinds;
  int enemies;
  int bullets;     // in flight anywhere in the 110 units ahead of the soldier
  int shells = 0;  // explosive shells kept in flight from the enemies' rows at the soldier
};

class BusyStage {
 public:
  explicit BusyStage(const Load& load) : load_(load) {
    engine::Input& input = engine::add_standard_systems(world);
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
    std::string error;
    ok = game::boot_game(world, {load.scene, "", HEDGEROW_SOURCE_RESOURCES}, error);
    if (!ok) return;
    // Past the tutorials, the stage places the soldier 5 s in; then the run stops, as at a gate.
    game::Tarvo_GameManager::Tutorial_movement_isBeenPlayed = true;
    game::Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = true;
    game::Tarvo_GameManager::Tutorial_grenade_isBeenPlayed = true;
    game::Tarvo_GameManager::Tutorial_Gold_isBeenPlayed = true;
    game::Tarvo_GameManager::Tutorial_power_isBeenPlayed = true;
    for (int frame = 0; frame < 320 && !game::ST_Manager::Player01IsOnStage; ++frame) world.step(kStep);
    const engine::SceneObject* soldier = world.resolve(game::ST_Manager::Player01);
    ok = soldier != nullptr;
    if (!ok) return;
    game::ST_Manager::CameraIsMoving = false;
    soldier_x_ = soldier->position().x;
    for (const char* tag : {"Enemy", "EnemySoldier"}) {
      for (engine::SceneObject* laid : world.find_all_with_tag(tag)) world.remove(*laid);
    }
    place_enemies();
    world.step(kStep);
    for (engine::ObjectId id : enemies_) {
      auto* enemy = world.resolve(id)->get<game::Enemy_Behaviour>();
      enemy->EnemyGetsActive();
      enemy->Health = enemy->Health_orig = 1e9f;  // they fire for the whole run
    }
    input.pointer_down(glm::vec2(0.5f, 0.15f) * engine::screen_size(world));  // the gun fires on its own
    top_up();
  }
  ~BusyStage() { engine::PlatformServices::reset(); }

  // Brings the bullets in flight back to the load with more of the player's shots (those that
  // hit a machine are spent) and the shells back to theirs, keeps the soldier alive and the
  // enemies at their rows; returns how many bullets were still flying.
  int top_up() {
    int flying = 0;
    int shells = 0;
    engine::SceneObject* holder = world.resolve(game::ST_Manager::ShotsHolder);
    const float far_end = row_x(load_.enemies - 1) - 10.0f;
    if (holder) {
      for (const engine::SceneObject* shot : holder->children()) {
        if (shot->pending_removal()) continue;
        flying += shot->compare_tag("ShotsPlayer01") || shot->compare_tag("ShotsEnemy");
        shells += shot->get<game::ShotEnemy_Explosive>() != nullptr;
      }
    }
    const int still_flying = flying;
    shells_in_flight += shells;
    const engine::SceneObject* shell = world.resolve(game::RS_Manager::ShotEnemy_01);
    std::uniform_real_distribution<float> rows(far_end, soldier_x_ - 20.0f), across(-22.0f, 9.0f);
    for (; shell && shells < load_.shells; ++shells) {
      world.instantiate(*shell, holder, glm::vec3(rows(random_), 3.4f, across(random_)), glm::vec3(0.0f, 90.0f, 0.0f));
    }
    const engine::SceneObject* bullet = world.resolve(game::RS_Manager::PlayerShot);
    std::uniform_real_distribution<float> x(soldier_x_ - 120.0f, soldier_x_ - 10.0f), z(-22.0f, 9.0f);
    for (; bullet && flying < load_.bullets; ++flying) fire(*bullet, holder, glm::vec3(x(random_), 3.4f, z(random_)));
    game::Player_Manager::AdrenalineFloat = 200.0f;
    // Vehicles go back to their rows after each step, so that the crowd stays as placed; they
    // still move and turn within the step.
    for (std::size_t i = 0; i < enemies_.size(); ++i) {
      engine::SceneObject* enemy = world.resolve(enemies_[i]);
      if (!enemy) continue;
      glm::vec3 at = enemy->position();
      at.x = row_x(static_cast<int>(i));
      enemy->set_position(at);
    }
    return still_flying;
  }

  // Brings the gold pop-ups still flying back to 40, each from an enemy to the gold display, and
  // the hit stains on the screen back to 20; the gold they bring is taken away again, so that
  // the machine gun never takes over. Returns the pop-ups that were still flying.
  int top_up_effects() {
    game::Player_Manager::GoldInt_Current = 0.0f;
    int flying = 0;
    int stains = 0;
    for (const engine::SceneObject* object : world.all_objects()) {
      const auto* pop_up = object->get<game::PopUpMotion_Behaviour>();
      flying += pop_up && pop_up->_counter <= 1.0f && !object->pending_removal();
      stains += object->name() == "HitStainUI(Clone)" && !object->pending_removal();
    }
    const int still_flying = flying;
    const engine::SceneObject* original = world.resolve(game::RS_Manager::NumbersPopUpMotion);
    for (; original && flying < kPopUps; ++flying) {
      engine::SceneObject& pop_up =
          world.instantiate(*original, world.resolve(game::UI_Manager::StageCanvasHealthBarsHolder));
      const engine::ObjectId from = enemies_[static_cast<std::size_t>(flying) % enemies_.size()];
      engine::start_routine_on(pop_up.get<game::PopUpMotion_Behaviour>(),
                               &game::PopUpMotion_Behaviour::PopUpMotion_AnimationIE, "Gold", "+100",
                               engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, from, game::UI_Manager::GoldPopUpReciever_RT,
                               2.0f, 1.5f, engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, 1.0f);
    }
    for (; stains < kStains; ++stains) {
      game::UI_Manager::EffectToUI(game::RS_Manager::HitStainUI, {}, {}, game::UI_Manager::StageCanvas,
                                   game::UI_Manager::StageCanvasEffectsHolder);
    }
    return still_flying;
  }

  int awake_enemies() const { return ::awake_enemies(world, enemies_); }

  engine::World world;
  engine::WorldScope scope{world};
  bool ok = false;
  double shells_in_flight = 0.0;  // summed over the top-ups

 private:
  // Rows of eight across the lane, 20 units apart from 20 units ahead of the soldier on.
  float row_x(int i) const { return soldier_x_ - 20.0f - kRowSpacing * static_cast<float>(i / 8); }

  void place_enemies() {
    engine::SceneObject* holder = world.resolve(game::ST_Manager::EnemiesAndObstaclesHolder);
    const std::vector<const char*>& kinds = *load_.kinds;
    for (int i = 0; i < load_.enemies; ++i) {
      const std::string kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
      const engine::SceneObject* original = game::RS_Manager::scenario_prefabs_dict[kind].object_template;
      if (!original) continue;
      const float z = -21.0f + 4.2f * static_cast<float>(i % 8);
      engine::SceneObject& enemy =
          world.instantiate(*original, holder, glm::vec3(row_x(i), original->local_position().y, z));
      enemy.set_name(kind + " (" + std::to_string(i) + ")");
      enemies_.push_back(enemy.id());
    }
  }

  void fire(const engine::SceneObject& bullet, engine::SceneObject* holder, const glm::vec3& at) {
    engine::SceneObject& shot = world.instantiate(bullet, holder, at, glm::vec3(0.0f, -90.0f, 0.0f));
    auto* behaviour = shot.get<game::Shot>();
    behaviour->Power = 20;
    behaviour->speed = kRifleSpeed;
  }

  Load load_;
  std::vector<engine::ObjectId> enemies_;
  float soldier_x_ = 0.0f;
  std::mt19937 random_{7};
};

void run_steps(benchmark::State& state, const Load& load) {
  BusyStage stage(load);
  if (!stage.ok) {
    state.SkipWithError("the stage did not boot");
    return;
  }
  double survived = 0.0;
  stage.shells_in_flight = 0.0;
  for (auto _ : state) {
    stage.world.step(kStep);
    state.PauseTiming();
    survived += stage.top_up();
    state.ResumeTiming();
  }
  // Bullets still flying after each step, of those it began with (plus the enemies' new ones).
  state.counters["bullets_after_step"] = benchmark::Counter(survived, benchmark::Counter::kAvgIterations);
  if (load.shells > 0) {
    state.counters["shells_after_step"] =
        benchmark::Counter(stage.shells_in_flight, benchmark::Counter::kAvgIterations);
  }
  state.counters["awake_enemies"] = stage.awake_enemies();
  state.counters["objects"] = static_cast<double>(stage.world.live_object_count());
  state.counters["per_thing"] =
      benchmark::Counter(static_cast<double>(load.enemies + load.bullets),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CombatFrame(benchmark::State& state) { run_steps(state, {kStage1, &kEveryKind, 40, 200}); }
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_CombatEffectsFrame(benchmark::State& state) {
  BusyStage stage({kStage1, &kEveryKind, 40, 0});
  if (!stage.ok) {
    state.SkipWithError("stage 1 did not boot");
    return;
  }
  stage.top_up_effects();
  double flying = 0.0;
  for (auto _ : state) {
    stage.world.step(kStep);
    state.PauseTiming();
    stage.top_up();
    flying += stage.top_up_effects();
    state.ResumeTiming();
  }
  // Pop-ups still flying after each step, of the 40 it began with.
  state.counters["pop_ups_after_step"] = benchmark::Counter(flying, benchmark::Counter::kAvgIterations);
  state.counters["awake_enemies"] = stage.awake_enemies();
  state.counters["objects"] = static_cast<double>(stage.world.live_object_count());
}
BENCHMARK(BM_CombatEffectsFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_MovingEnemiesWithShells(benchmark::State& state) { run_steps(state, {kStage1, &kMovingKinds, 40, 200, 60}); }
BENCHMARK(BM_MovingEnemiesWithShells)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
