// The busiest moments of the combat loop, one whole game step (World::step at 60 fps) per
// iteration; the goal is at most 0.1 ms of CPU per step at the fortress's busiest moment.
//
// - BM_CombatFrame: stage 1 booted from its files and run until the stage places the soldier,
//   the run stopped as at a gate, the soldier holding the pad and firing the rifle, 40 awake
//   enemies of every kind firing in bursts across the lane, and 200 bullets in flight in the
//   110 units ahead, topped up there as machines stop them.
// - BM_FortressStep/E/B: the fortress scene (its 3 barriers) with E awake enemies from the
//   templates its waves send, a third of them vehicles, each with its floating health bar,
//   walking and driving at the barriers from rows held in place, the soldier firing the machine
//   gun with double shooting into them, and B bullets in flight, half of them machine-gun pairs.
//   The load's bullets fly past the enemies, where a stream of 6 s shots spends most of its
//   flight. 130/300 is the fortress at wave 20; the sweep from 40/200 to 200/400 shows the cost
//   per enemy and bullet ("per_thing") staying flat.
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
#include "game/player/WP_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/PopUpMotion_Behaviour.h"
#include "game/ui/UI_Manager.h"
#include "stage_kept_running.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kStage1 = 1;
constexpr int kFortress = 5;
constexpr float kRifleSpeed = 105.0f;
constexpr float kMachineGunSpeed = 95.0f;
constexpr float kDoubleShotYaw = 2.0f;
constexpr int kPopUps = 40;
constexpr int kStains = 20;

const std::vector<const char*> kEveryKind = {"Enemy_Bunker", "Enemy_Flak88",  "Enemy_MachineGunNest", "Enemy_Turret",
                                             "Enemy_Tank",   "Enemy_PanzerS", "Enemy_PSWagen",        "Enemy_Soldier"};
const std::vector<const char*> kMovingKinds = {"Enemy_Tank", "Enemy_PSWagen", "Enemy_PanzerS", "Enemy_Flak88"};
// What the fortress's waves send: foot soldiers, and a vehicle in every three.
const std::vector<const char*> kFortressKinds = {"Enemy_Soldier", "Enemy_Tank",    "Enemy_Soldier",
                                                 "Enemy_Soldier", "Enemy_PanzerS", "Enemy_Soldier",
                                                 "Enemy_Soldier", "Enemy_PSWagen", "Enemy_Soldier"};

struct Load {
  int scene;
  const std::vector<const char*>* kinds;
  int enemies;
  int bullets;
  bool machine_gun;   // the soldier fires the machine gun with double shooting; half the bullets are its
  float row_spacing;  // units of lane between rows of eight enemies
  // Where the load's shots fly: anywhere in the 110 units ahead of the soldier, or past the
  // enemies, where a stream of shots that lasts 6 s spends most of its flight; then only the
  // soldier's gun fires into the crowd, at its own rate.
  bool shots_past_the_enemies;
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
    mark_every_tutorial_seen();
    for (int frame = 0; frame < 320 && !game::ST_Manager::Player01IsOnStage; ++frame) world.step(kStep);
    close_the_tutorial_panel(world, input);
    const engine::SceneObject* soldier = world.resolve(game::ST_Manager::Player01);
    ok = soldier != nullptr && game::ST_Manager::StageIsRunning;
    if (!ok) return;
    game::ST_Manager::CameraIsMoving = false;
    soldier_x_ = soldier->position().x;
    for (const char* tag : {"Enemy", "EnemySoldier"}) {
      for (engine::SceneObject* laid : world.find_all_with_tag(tag)) world.remove(*laid);
    }
    place_enemies();
    if (load.machine_gun) {
      game::WP_Manager::Set_Machinegun_AsCurrentGun();
      game::Player_Manager::MachineGunIsRunning = true;
      game::Player_Manager::DoubleShootGetsActive();
    }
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
  // hit a machine are spent) and the shells back to theirs, keeps the soldier alive, the machine
  // gun fed and the enemies at their rows; returns how many bullets were still flying.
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
    // Over the 110 units ahead, or beyond the last row over the rest of a shot's flight.
    std::uniform_real_distribution<float> x =
        load_.shots_past_the_enemies ? std::uniform_real_distribution<float>(far_end - 500.0f, far_end)
                                     : std::uniform_real_distribution<float>(soldier_x_ - 120.0f, soldier_x_ - 10.0f);
    std::uniform_real_distribution<float> z(-22.0f, 9.0f);
    while (bullet && flying < load_.bullets) {
      const glm::vec3 at(x(random_), 3.4f, z(random_));
      // Every other top-up shot is a machine-gun pair when the machine gun fires.
      if (load_.machine_gun && (top_ups_++ % 2) == 0) {
        fire(*bullet, holder, at, 0.0f, kMachineGunSpeed);
        fire(*bullet, holder, at, kDoubleShotYaw, kMachineGunSpeed);
        flying += 2;
      } else {
        fire(*bullet, holder, at, 0.0f, kRifleSpeed);
        flying += 1;
      }
    }
    game::Player_Manager::AdrenalineFloat = 200.0f;
    if (load_.machine_gun) {
      game::Player_Manager::GoldInt_Current = 1e9f;
      game::Player_Manager::DoubleShootDuration = 1e9f;
    }
    // Walkers and vehicles go back to their rows after each step, so that the crowd stays as
    // placed rather than piling up at the barriers; they still move and turn within the step.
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

  int awake_enemies() const {
    int awake = 0;
    for (engine::ObjectId id : enemies_) {
      const engine::SceneObject* enemy = world.resolve(id);
      const auto* behaviour = enemy ? enemy->get<game::Enemy_Behaviour>() : nullptr;
      awake += behaviour && behaviour->isShooting && !enemy->pending_removal();
    }
    return awake;
  }

  engine::World world;
  engine::WorldScope scope{world};
  bool ok = false;
  double shells_in_flight = 0.0;  // summed over the top-ups

 private:
  // Rows of eight across the lane from 20 units ahead of the soldier on. The fortress packs them
  // as its 130 enemies of wave 20 stand before the barriers, and a larger load stands over a
  // longer stretch, so that every load meets the same crowd per unit of lane.
  float row_x(int i) const { return soldier_x_ - 20.0f - load_.row_spacing * static_cast<float>(i / 8); }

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

  void fire(const engine::SceneObject& bullet, engine::SceneObject* holder, const glm::vec3& at, float yaw,
            float speed) {
    engine::SceneObject& shot = world.instantiate(bullet, holder, at, glm::vec3(0.0f, -90.0f + yaw, 0.0f));
    auto* behaviour = shot.get<game::Shot>();
    behaviour->Power = 20;
    behaviour->speed = speed;
  }

  Load load_;
  std::vector<engine::ObjectId> enemies_;
  float soldier_x_ = 0.0f;
  int top_ups_ = 0;
  std::mt19937 random_{7};
};

void run_steps(benchmark::State& state, const Load& load) {
  BusyStage stage(load);
  if (!stage.ok) {
    state.SkipWithError("the stage did not boot or did not start running");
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
  fail_unless_the_stage_ran(state);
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

void BM_CombatFrame(benchmark::State& state) { run_steps(state, {kStage1, &kEveryKind, 40, 200, false, 20.0f, false}); }
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_CombatEffectsFrame(benchmark::State& state) {
  BusyStage stage({kStage1, &kEveryKind, 40, 0, false, 20.0f, false});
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
  fail_unless_the_stage_ran(state);
  // Pop-ups still flying after each step, of the 40 it began with.
  state.counters["pop_ups_after_step"] = benchmark::Counter(flying, benchmark::Counter::kAvgIterations);
  state.counters["awake_enemies"] = stage.awake_enemies();
  state.counters["objects"] = static_cast<double>(stage.world.live_object_count());
}
BENCHMARK(BM_CombatEffectsFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_MovingEnemiesWithShells(benchmark::State& state) {
  run_steps(state, {kStage1, &kMovingKinds, 40, 200, false, 20.0f, false, 60});
}
BENCHMARK(BM_MovingEnemiesWithShells)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_FortressStep(benchmark::State& state) {
  run_steps(state, {kFortress, &kFortressKinds, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                    true, 6.5f, true});
}
BENCHMARK(BM_FortressStep)
    ->Args({40, 200})
    ->Args({130, 300})
    ->Args({200, 400})
    ->ArgNames({"enemies", "bullets"})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
