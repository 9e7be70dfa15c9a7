// The busiest moments of the combat loop: stage 1 booted from its files and run until the stage
// places the soldier, the run stopped as at a gate, the soldier holding the pad and firing, and
// 40 awake enemies of every kind firing in bursts across the lane. One iteration is one whole
// game step (World::step) at 60 fps.
//   BM_CombatFrame: with 200 bullets in flight; the goal is under 0.1 ms of CPU per step.
//   BM_CombatEffectsFrame: with what the fight puts on the screen instead: 40 gold pop-ups
//   flying to the HUD and 20 hit stains fading; the goal is under 0.15 ms.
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
#include "game/player/Player_Manager.h"
#include "game/player/Shot.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/PopUpMotion_Behaviour.h"
#include "game/ui/UI_Manager.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kEnemies = 40;
constexpr int kBullets = 200;
constexpr int kPopUps = 40;
constexpr int kStains = 20;

const char* const kKinds[] = {"Enemy_Bunker", "Enemy_Flak88",  "Enemy_MachineGunNest", "Enemy_Turret",
                              "Enemy_Tank",   "Enemy_PanzerS", "Enemy_PSWagen",        "Enemy_Soldier"};

class CombatStage {
 public:
  CombatStage() {
    engine::Input& input = engine::add_standard_systems(world);
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
    std::string error;
    ok = game::boot_game(world, {1, "", HEDGEROW_SOURCE_RESOURCES}, error);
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
    soldier_x = soldier->position().x;
    for (const char* tag : {"Enemy", "EnemySoldier"}) {
      for (engine::SceneObject* laid : world.find_all_with_tag(tag)) world.remove(*laid);
    }
    place_enemies();
    world.step(kStep);
    for (engine::ObjectId id : enemies) {
      auto* enemy = world.resolve(id)->get<game::Enemy_Behaviour>();
      enemy->EnemyGetsActive();
      enemy->Health = enemy->Health_orig = 1e9f;  // they fire for the whole run
    }
    input.pointer_down(glm::vec2(0.5f, 0.15f) * engine::screen_size(world));  // the rifle fires on its own
    top_up();
  }
  ~CombatStage() { engine::PlatformServices::reset(); }

  // Brings the bullets in flight back to `bullets` with more of the player's shots (those that hit
  // a machine are spent), and keeps the soldier alive; returns how many were still flying.
  int top_up(int bullets = kBullets) {
    int flying = 0;
    engine::SceneObject* holder = world.resolve(game::ST_Manager::ShotsHolder);
    if (holder) {
      for (const engine::SceneObject* shot : holder->children()) {
        flying += !shot->pending_removal() && (shot->compare_tag("ShotsPlayer01") || shot->compare_tag("ShotsEnemy"));
      }
    }
    const engine::SceneObject* bullet = world.resolve(game::RS_Manager::PlayerShot);
    const int still_flying = flying;
    std::uniform_real_distribution<float> x(soldier_x - 120.0f, soldier_x - 10.0f), z(-22.0f, 9.0f);
    for (; bullet && flying < bullets; ++flying) {
      engine::SceneObject& shot =
          world.instantiate(*bullet, holder, glm::vec3(x(random), 3.4f, z(random)), glm::vec3(0.0f, -90.0f, 0.0f));
      auto* behaviour = shot.get<game::Shot>();
      behaviour->Power = 20;
      behaviour->speed = 105.0f;
    }
    game::Player_Manager::AdrenalineFloat = 200.0f;
    // Vehicles turn back at other enemies and may drive out of the band: put them back.
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      engine::SceneObject* enemy = world.resolve(enemies[i]);
      if (!enemy) continue;
      glm::vec3 at = enemy->position();
      if (at.x > soldier_x - 15.0f || at.x < soldier_x - 105.0f) {
        at.x = row_x(static_cast<int>(i));
        enemy->set_position(at);
      }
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
      const engine::ObjectId from = enemies[static_cast<std::size_t>(flying) % enemies.size()];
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

  engine::World world;
  engine::WorldScope scope{world};
  bool ok = false;
  std::vector<engine::ObjectId> enemies;

  int awake_enemies() const {
    int awake = 0;
    for (engine::ObjectId id : enemies) {
      const engine::SceneObject* enemy = world.resolve(id);
      const auto* behaviour = enemy ? enemy->get<game::Enemy_Behaviour>() : nullptr;
      awake += behaviour && behaviour->isShooting && !enemy->pending_removal();
    }
    return awake;
  }

 private:
  float row_x(int i) const { return soldier_x - 20.0f - 20.0f * static_cast<float>(i / 8); }

  // Five rows across the lane, 20 units apart, from 20 to 100 units ahead of the soldier.
  void place_enemies() {
    for (int i = 0; i < kEnemies; ++i) {
      const std::string kind = kKinds[i % 8];
      const engine::SceneObject* original = game::RS_Manager::scenario_prefabs_dict[kind].object_template;
      if (!original) continue;
      const float x = row_x(i);
      const float z = -21.0f + 4.2f * static_cast<float>(i % 8);
      engine::SceneObject& enemy = world.instantiate(*original, nullptr, glm::vec3(x, original->local_position().y, z));
      enemy.set_name(kind + " (" + std::to_string(i) + ")");
      enemies.push_back(enemy.id());
    }
  }

  float soldier_x = 0.0f;
  std::mt19937 random{7};
};

void BM_CombatFrame(benchmark::State& state) {
  CombatStage stage;
  if (!stage.ok) {
    state.SkipWithError("stage 1 did not boot");
    return;
  }
  double survived = 0.0;
  for (auto _ : state) {
    stage.world.step(kStep);
    state.PauseTiming();
    survived += stage.top_up();
    state.ResumeTiming();
  }
  // Bullets still flying after each step, of the 200 it began with (plus the enemies' new ones).
  state.counters["bullets_after_step"] = benchmark::Counter(survived, benchmark::Counter::kAvgIterations);
  state.counters["awake_enemies"] = stage.awake_enemies();
  state.counters["objects"] = static_cast<double>(stage.world.live_object_count());
}
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_CombatEffectsFrame(benchmark::State& state) {
  CombatStage stage;
  if (!stage.ok) {
    state.SkipWithError("stage 1 did not boot");
    return;
  }
  stage.top_up(0);
  stage.top_up_effects();
  double flying = 0.0;
  for (auto _ : state) {
    stage.world.step(kStep);
    state.PauseTiming();
    stage.top_up(0);
    flying += stage.top_up_effects();
    state.ResumeTiming();
  }
  // Pop-ups still flying after each step, of the 40 it began with.
  state.counters["pop_ups_after_step"] = benchmark::Counter(flying, benchmark::Counter::kAvgIterations);
  state.counters["awake_enemies"] = stage.awake_enemies();
  state.counters["objects"] = static_cast<double>(stage.world.live_object_count());
}
BENCHMARK(BM_CombatEffectsFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
