// The busiest moment of a boss fight: stage 3 booted from its files and played until its boss,
// the ThreeTowers, wakes in front of the soldier (the stage's gates fall at their first hit on
// the way); the boss held in its turbo (15 shots a second) with both children firing, the
// soldier holding the pad with the machine gun and double shooting, the gold rain falling, and
// 30 awake stage enemies of every kind firing across the lane, with the whole stage's dormant
// obstacles and scenery in the contact system around the triggers. The gold rain is kept at
// six pieces lying about, as in a fight whose soldier picks them up. One iteration is one
// whole game step (World::step) at 60 fps; the goal is under 0.1 ms of CPU per step.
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
#include "game/enemies/BossChild_Behaviour.h"
#include "game/enemies/Boss_Behaviour.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/player/WP_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "shots_in_flight.h"
#include "stage_kept_running.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kEnemies = 30;
constexpr float kLasting = 1e9f;  // health and gold that last the whole run
constexpr std::size_t kGoldLying = 6;

const char* const kKinds[] = {"Enemy_Bunker", "Enemy_Flak88",  "Enemy_MachineGunNest", "Enemy_Turret",
                              "Enemy_Tank",   "Enemy_PanzerS", "Enemy_PSWagen",        "Enemy_Soldier"};

class BossFight {
 public:
  BossFight() {
    input = &engine::add_standard_systems(world);
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
    std::string error;
    ok = game::boot_game(world, {3, "", HEDGEROW_SOURCE_RESOURCES}, error);
    if (!ok) return;
    mark_every_tutorial_seen();
    for (int frame = 0; frame < 320 && !game::ST_Manager::Player01IsOnStage; ++frame) world.step(kStep);
    hold_the_pad();
    // The run to the boss, its prelude, and the boss waking. The stage's gates fall at their
    // first hit, so a soldier who only holds the pad gets there in a minute or two of play.
    const std::vector<engine::ObjectId> gates = stage_gates();
    for (int frame = 0; frame < 60 * 240 && !game::Boss_Behaviour::BossIsAlive; ++frame) {
      world.step(kStep);
      game::Player_Manager::AdrenalineFloat = 200.0f;
      for (engine::ObjectId id : gates) {
        if (engine::SceneObject* gate = world.resolve(id)) gate->get<game::Enemy_Behaviour>()->Health = 1.0f;
      }
    }
    const engine::SceneObject* soldier = world.resolve(game::ST_Manager::Player01);
    boss = world.find("ThreeTowers");
    ok = soldier && boss && game::Boss_Behaviour::BossIsAlive;
    if (!ok) return;
    hold_the_pad();  // the prelude took the pad out of play until now
    auto* fighter = boss->get<game::Boss_Behaviour>();
    fighter->H_boss = fighter->H_boss_orig = kLasting;
    fighter->_turboIsOn = true;
    fighter->_turboCounter = kLasting;  // the turbo lasts
    for (const char* name : {"Child_01", "Child_02"}) {
      auto* child = boss->child(name)->get<game::BossChild_Behaviour>();
      child->H_bossChild = child->H_bossChild_orig = kLasting;
    }
    game::Player_Manager::GoldInt_Current = kLasting;
    game::Player_Manager::MachineGunIsRunning = true;
    game::WP_Manager::Set_Machinegun_AsCurrentGun();
    game::Player_Manager::DoubleShootingIsActive = true;
    game::Player_Manager::DoubleShootDuration = kLasting;
    place_enemies(soldier->position().x);
    world.step(kStep);
    for (engine::ObjectId id : enemies) {
      auto* enemy = world.resolve(id)->get<game::Enemy_Behaviour>();
      enemy->EnemyGetsActive();
      enemy->Health = enemy->Health_orig = kLasting;
    }
  }
  ~BossFight() { engine::PlatformServices::reset(); }

  // Keeps the soldier standing, the vehicles among the enemies within their band, and the gold
  // on the ground at what a fight leaves lying (the soldier picks up the rest).
  void top_up() {
    game::Player_Manager::AdrenalineFloat = 200.0f;
    std::vector<engine::SceneObject*> gold;
    for (engine::SceneObject* reward : world.find_all_with_tag("Reward")) {
      if (reward->name() == "Rewards_Gold(Clone)") gold.push_back(reward);
    }
    for (std::size_t i = 0; i + kGoldLying < gold.size(); ++i) world.remove(*gold[i]);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      engine::SceneObject* enemy = world.resolve(enemies[i]);
      if (!enemy) continue;
      glm::vec3 at = enemy->position();
      if (at.x > soldier_x - 12.0f || at.x < soldier_x - 60.0f) {
        at.x = row_x(static_cast<int>(i));
        enemy->set_position(at);
      }
    }
  }

  int shots_in_the_air() const { return shots_in_flight(world); }

  engine::World world;
  engine::WorldScope scope{world};
  engine::Input* input = nullptr;
  engine::SceneObject* boss = nullptr;
  bool ok = false;
  std::vector<engine::ObjectId> enemies;

 private:
  void hold_the_pad() {
    const glm::vec2 at = glm::vec2(0.5f, 0.15f) * engine::screen_size(world);
    input->pointer_up();
    world.step(kStep);
    input->pointer_down(at);
    world.step(kStep);
  }
  std::vector<engine::ObjectId> stage_gates() {
    std::vector<engine::ObjectId> gates;
    for (engine::SceneObject* enemy : world.find_all_with_tag("Enemy")) {
      if (enemy->name().rfind("Enemy_Gate", 0) == 0 && enemy->get<game::Enemy_Behaviour>())
        gates.push_back(enemy->id());
    }
    return gates;
  }
  float row_x(int i) const { return soldier_x - 15.0f - 10.0f * static_cast<float>(i / 8); }
  // Four rows across the lane between the soldier and the boss.
  void place_enemies(float x) {
    soldier_x = x;
    for (int i = 0; i < kEnemies; ++i) {
      const std::string kind = kKinds[i % 8];
      const engine::SceneObject* original = game::RS_Manager::scenario_prefabs_dict[kind].object_template;
      if (!original) continue;
      const float z = -21.0f + 4.2f * static_cast<float>(i % 8);
      engine::SceneObject& enemy =
          world.instantiate(*original, nullptr, glm::vec3(row_x(i), original->local_position().y, z));
      enemy.set_name(kind + " (" + std::to_string(i) + ")");
      enemies.push_back(enemy.id());
    }
  }

  float soldier_x = 0.0f;
};

void BM_BossTurboFrame(benchmark::State& state) {
  BossFight fight;
  if (!fight.ok) {
    state.SkipWithError("stage 3 did not reach its boss");
    return;
  }
  double in_the_air = 0.0;
  for (auto _ : state) {
    fight.world.step(kStep);
    state.PauseTiming();
    fight.top_up();
    in_the_air += fight.shots_in_the_air();
    state.ResumeTiming();
  }
  fail_unless_the_stage_ran(state);
  const auto* boss = fight.boss->get<game::Boss_Behaviour>();
  state.counters["shots_in_the_air"] = benchmark::Counter(in_the_air, benchmark::Counter::kAvgIterations);
  state.counters["turbo"] = boss->_turboValue;
  state.counters["awake_enemies"] = static_cast<double>(fight.enemies.size());
  state.counters["objects"] = static_cast<double>(fight.world.live_object_count());
}
BENCHMARK(BM_BossTurboFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
