/*
 * Runs the fortress stage as a chain of ever larger waves. Creation sets the lane bounds, places
 * the two spawners and prepares the first wave; after a delay StartsWave turns IsInstancing on,
 * and on_update then spawns groups and rewards while both spawners sweep across the lane. When the
 * wave's groups are used up, spawning stops. CheckWaveEnds, once called, counts the survivors by
 * tag, and when none are left WaveEnds raises the difficulty and schedules the next wave. Kills
 * fill the wave bar separately, through their own counter.
 */
#include "game/fortress/FortressStage_Manager.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/start_routine_on.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/player/Player_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/resources/scenario_prefab.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/PopUpMotion_Behaviour.h"
#include "game/ui/UI_Manager.h"

namespace game {

HEDGEROW_REGISTER_STATICS(FortressStage_Manager, FORTRESS_STAGE_MANAGER_STATICS)

namespace {

constexpr const char* kFortressStageManagerName = "00_FORTRESS_STAGE_MANAGER";
constexpr float kFirstWaveDelay = 5.0f;
constexpr float kNextWaveDelay = 3.0f;
constexpr float kWaveEndCheckDelay = 2.2f;
constexpr float kWaveStartAdrenaline = 10.0f;
constexpr float kDifficultyPerWave = 1.24f;
constexpr float kIntervalShrink = 0.8f;
constexpr float kSlowestInterval = 3.75f;
constexpr float kFastestInterval = 1.5f;
constexpr float kSweepAcceleration = 1.0f / 3.0f;  // of the frame time, per frame
// One vehicle and two soldiers, as _enemySpawns creates them; the wave bar divides by this, so the
// two have to change together.
constexpr int kEnemiesPerGroup = 3;
constexpr float kLaneMiddle = -6.86f;  // a vehicle on or above it came down the _Rmax half
constexpr engine::Color kBarGreen{0.2f, 0.7f, 0.0f, 1.0f};
constexpr float kBarBlinkSeconds = 0.1f;
constexpr float kBarFull = 0.98f;
constexpr float kKillSpeed = 2.0f;

constexpr const char* kVehicles[] = {"Enemy_PSWagen", "Enemy_PanzerS"};
constexpr const char* kRewards[] = {"Rewards_AdrenalineBox", "Rewards_MachineGun", "Rewards_Power",
                                    "Rewards_DoubleShoot"};

FortressStage_Manager* fortress_manager(engine::ObjectId held) { return part_of<FortressStage_Manager>(held); }

// Accepts null, so callers can pass on a spawner that was not found or a copy that was not made.
void set_z(engine::SceneObject* object, float z) {
  if (!object) return;
  glm::vec3 position = object->position();
  position.z = z;
  object->set_position(position);
}

void turn_about_y(engine::SceneObject& object, float degrees) {
  // The yaw is multiplied in from the left, so the turn is about the parent's y axis, whatever
  // tilt the object already has.
  const glm::quat yaw = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
  object.set_local_euler(engine::euler_from_quat(yaw * engine::quat_from_euler(object.local_euler())));
}

// A copy of the scenario template under the holder, standing at the spawner as the template
// stands at its own origin: a vehicle keeps its height above the ground and its facing down
// the lane. None without the template.
engine::SceneObject* spawn_at(engine::World& world, const char* name, const engine::SceneObject& spawner,
                              engine::ObjectId holder) {
  const engine::SceneObject* original = world.resolve(scenario_prefab(name));
  if (!original) return nullptr;
  const glm::quat facing = spawner.rotation();
  // The template's offset turns with the spawner. Under a spawner turned only about y, an offset
  // of (0, 1, 0) stays as it is and the copy stands 1 unit above the spawner.
  const glm::vec3 position = spawner.position() + facing * original->local_position();
  const glm::vec3 euler = engine::euler_from_quat(facing * engine::quat_from_euler(original->local_euler()));
  return &world.instantiate(*original, world.resolve(holder), position, euler);
}

}  // namespace

FortressStage_Manager* FortressStage_Manager::find_on_stage() {
  engine::World* world = engine::World::current();
  // Without a current world, without the named object or without the component on it, the result
  // is nullptr.
  const engine::SceneObject* object = world ? world->find(kFortressStageManagerName) : nullptr;
  return object ? object->get<FortressStage_Manager>() : nullptr;
}

void FortressStage_Manager::on_create() {
  // Has to come first: it sets _Lmax and _Rmax, between which the spawner set-up picks its random
  // starting places.
  _loading_GeneralParameters();
  Continues = 1;
  _loading_EN_Spawner_Parameters();
  _loading_REW_Spawner_Parameters();
  _loading_WaveManaging_Parameters();
  _loading_ST_ManagersInstance();
}

void FortressStage_Manager::on_start() { start_routine(StartsWaveIE(kFirstWaveDelay)); }

void FortressStage_Manager::on_update() {
  // Between waves everything below rests: the spawners stand still and the reward timer keeps its
  // count, to go on from there in the next wave. In the frame that spawns the last group, the
  // remaining three calls still run.
  if (!ST_Manager::StageIsRunning || !IsInstancing || GameIsOver) return;
  EN_InstancingManaging();
  EN_SpawnerManaging();
  REW_InstancingManaging();
  REW_SpawnerManaging();
}

// --- Set-up ------------------------------------------------------------------------------

void FortressStage_Manager::_loading_GeneralParameters() {
  FortressStage_Manager_inst = object().id();
  _Lmax = -22.0f;
  _Rmax = 7.0f;
}

void FortressStage_Manager::_loading_EN_Spawner_Parameters() {
  _placesSpawner("EN_Spawner", EN_Spawner, EN_Spawner_mov_counter, EN_Spawner_movesRight);
  EN_Spawner_counter_limit = kFirstSpawnInterval;
}

void FortressStage_Manager::_loading_REW_Spawner_Parameters() {
  _placesSpawner("REW_Spawner", REW_Spawner, REW_Spawner_mov_counter, REW_Spawner_movesRight);
  REW_Spawner_counter_limit = 5.0f;
}

void FortressStage_Manager::_placesSpawner(const char* name, engine::ObjectId& spawner, float& step, bool& movesRight) {
  spawner = found_by_name(name);
  if (!resolved(spawner)) engine::warn(std::string("FortressStage_Manager: the scene has no \"") + name + "\"");
  // Each spawner starts at a random z within the lane bounds. One that is missing from the scene
  // only leads to the warning, as the later steps return early without it.
  set_z(resolved(spawner), world().random().range(_Lmax, _Rmax));
  step = 0.0f;
  movesRight = true;
}

void FortressStage_Manager::_loading_WaveManaging_Parameters() {
  Wave = 1;
  EN_per_wave_orig = kGroupsBeforeFirstWave;
  // Counts groups still to spawn, not single enemies. Each wave has two groups more than the one
  // before, which makes six more enemies.
  EN_per_wave = EN_per_wave_orig + 2 * Wave;
  // Keeps the wave's full group count for the bar, because EN_per_wave itself is counted down to 0
  // during spawning.
  EN_Max_in_Wave = EN_per_wave;
  // Left over from a run that ended while its wave spawned, these would spawn into this one.
  IsInstancing = false;
  EN_Spawner_counter = 0.0f;
  WaveText = found_by_name("WaveText");
  WaveTopText = found_by_name("WaveTopText");
  WaveProgression_Scrollbar = found_by_name("WaveProgression_Scrollbar");
  const engine::SceneObject* bar = resolved(WaveProgression_Scrollbar);
  const engine::SceneObject* handle = bar ? bar->child("SlidingArea/Handle") : nullptr;
  // A missing bar or handle leaves an empty id here.
  WaveProgression_Scrollbar_HandleImg = handle ? handle->id() : engine::ObjectId{};
  WaveProgression_Reciever_RT = found_by_name("WaveProgression_Reciever");
  // Needs the bar and handle ids found above, since it empties the one and colours the other.
  WaveProgression_Scrollbar_resets();
  set_text(WaveText, std::to_string(Wave));
  Tarvo_GameManager::Reads_Fortress_record();
  set_text(WaveTopText, std::to_string(Tarvo_GameManager::FortressRecord));
}

void FortressStage_Manager::_loading_ST_ManagersInstance() {
  _ST_ManagersInstance = found_by_name(kStageManagersName);
  _FT_ManagerInstance = object().id();
}

// --- Spawning ----------------------------------------------------------------------------

void FortressStage_Manager::EN_InstancingManaging() {
  EN_Spawner_counter += delta_time();
  if (!(EN_Spawner_counter_limit < EN_Spawner_counter)) return;
  _enemySpawns();
  // Counted down even when _enemySpawns found no spawner or template, so a wave still runs out of
  // groups and spawning stops.
  EN_per_wave -= 1;
  if (EN_per_wave == 0) {
    engine::log("IsInstancing goes FALSE");
    IsInstancing = false;
  }
  // Starts again from zero instead of carrying the excess over: with a limit of 3, a count of 3.02
  // loses the 0.02.
  EN_Spawner_counter = 0.0f;
}

void FortressStage_Manager::_enemySpawns() {
  const engine::SceneObject* spawner = resolved(EN_Spawner);
  if (!spawner) return;
  engine::Random& random = world().random();
  const engine::ObjectId holder = ST_Manager::EnemiesAndObstaclesHolder;
  // The 2 is the number of entries in kVehicles and has to change with it.
  engine::SceneObject* vehicle = spawn_at(world(), kVehicles[random.range(0, 2)], *spawner, holder);
  engine::SceneObject* first = spawn_at(world(), "Enemy_Soldier", *spawner, holder);
  engine::SceneObject* second = spawn_at(world(), "Enemy_Soldier", *spawner, holder);
  // These three ids describe the latest group only; a copy that could not be made leaves an empty
  // id.
  EnemyInst = vehicle ? vehicle->id() : engine::ObjectId{};
  Soldier01 = first ? first->id() : engine::ObjectId{};
  Soldier02 = second ? second->id() : engine::ObjectId{};
  // The soldiers enter on the other half of the lane from the vehicle, a few units apart (the
  // second one towards the lane's middle).
  const bool right_half = spawner->position().z >= kLaneMiddle;
  // One sign serves both the vehicle's turn and the direction in which the second soldier is set
  // off from the first.
  const float side = right_half ? 1.0f : -1.0f;
  const float turn = static_cast<float>(random.range(0, 9));
  if (vehicle) turn_about_y(*vehicle, side * turn);
  // With the spawner at z 2, the right half, the first soldier may get -18 and the second -18 + 8
  // = -10. With it at -15, they may get 5 and 5 - 8 = -3.
  const int first_z = right_half ? random.range(-20, -17) : random.range(4, 7);
  set_z(first, static_cast<float>(first_z));
  if (first && second) {
    // Copies x and y too, so only z differs between the two. The first soldier's z has to be set
    // before this, as the second one's is measured from it.
    second->set_position(first->position());
    set_z(second, first->position().z + side * static_cast<float>(random.range(6, 11)));
  }
}

void FortressStage_Manager::EN_SpawnerManaging() { _sweeps(EN_Spawner, EN_Spawner_mov_counter, EN_Spawner_movesRight); }

void FortressStage_Manager::REW_InstancingManaging() {
  REW_Spawner_counter += delta_time();
  if (!(REW_Spawner_counter_limit < REW_Spawner_counter)) return;
  _rewardSpawns();
  REW_Spawner_counter = 0.0f;
}

void FortressStage_Manager::_rewardSpawns() {
  const engine::SceneObject* spawner = resolved(REW_Spawner);
  if (!spawner) return;
  // The 4 is the number of entries in kRewards and has to change with it.
  spawn_at(world(), kRewards[world().random().range(0, 4)], *spawner, ST_Manager::RewardsHolder);
}

void FortressStage_Manager::REW_SpawnerManaging() {
  _sweeps(REW_Spawner, REW_Spawner_mov_counter, REW_Spawner_movesRight);
}

void FortressStage_Manager::_sweeps(engine::ObjectId spawner, float& step, bool& movesRight) {
  engine::SceneObject* object = resolved(spawner);
  if (!object) return;
  float z = object->position().z;
  // step is the distance moved per frame, and it grows by a third of the frame time each frame.
  // With frames of 0.03 s it goes 0.01, 0.02, 0.03 and so on, so each pass starts slowly and
  // gathers pace until it crosses the bound.
  const float acceleration = delta_time() * kSweepAcceleration;
  if (movesRight) {
    step += acceleration;
    z += step;
    if (z > _Rmax) {
      step = 0.0f;
      movesRight = false;
    }
  }
  // The turn at _Rmax sweeps left in the same frame.
  if (!movesRight) {
    step -= acceleration;
    z += step;
    if (z < _Lmax) {
      step = 0.0f;
      // The rightward half has already been passed over in this frame, so unlike the turn at _Rmax
      // this one takes effect in the next.
      movesRight = true;
    }
  }
  set_z(object, z);
}

// --- Waves -------------------------------------------------------------------------------

engine::Routine FortressStage_Manager::StartsWaveIE(float _delayTime) {
  co_await engine::wait_seconds(_delayTime);
  // The game may have ended during the wait; then no wave starts.
  if (GameIsOver) co_return;
  // Emptied here rather than when the wave ends, so the bar keeps its last state through the pause
  // between waves.
  WaveProgression_Scrollbar_resets();
  StartsWave();
}

void FortressStage_Manager::StartsWave() {
  _healthsOnWaveStart();
  EN_per_Wave_counter = 0;
  AUD_Manager::PlayStageSound("Alarm_Sound", AUD_Manager::EventsVoicesSpeaker, 1.2f, 1.3f, 0.0f, 0.0f);
  UI_Manager::WaveWarning("WAVE " + std::to_string(Wave) + "\nINCOMING");
  set_text(WaveText, std::to_string(Wave));
  // The first group therefore comes a full spawn interval after the alarm.
  EN_Spawner_counter = 0.0f;
  IsInstancing = true;
  // The end check only ever clears these two flags. Left false from the wave before, they would
  // let this wave count as cleared while its enemies still stand.
  EnemiesAreAlive = true;
  SoldiersAreAlive = true;
}

void FortressStage_Manager::_healthsOnWaveStart() {
  // What is given is adrenaline, through the player part of the stage managers object. Without
  // that part the gain is skipped, but the sound still plays.
  if (auto* player = part_of<Player_Manager>(_ST_ManagersInstance))
    player->ArenalineBoxCollectedCoroutine(kWaveStartAdrenaline);
  AUD_Manager::PlayStageSound("HealthCollected_Sound", AUD_Manager::PowerUpsRewardsSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
}

void FortressStage_Manager::CheckWaveEnds() { start_routine(CheckWaveEndsIE()); }

engine::Routine FortressStage_Manager::CheckWaveEndsIE() {
  // Survivors are counted after the wait, so whatever leaves the world in the meantime is not
  // among them.
  co_await engine::wait_seconds(kWaveEndCheckDelay);
  // Still spawning, or a newer wave is already set up (an earlier check ended this one).
  if (EN_per_wave != 0 || GameIsOver) co_return;
  const std::size_t enemies = world().find_all_with_tag("Enemy").size();
  const std::size_t soldiers = world().find_all_with_tag("EnemySoldier").size();
  engine::log(std::to_string(enemies));
  // A cleared flag stays cleared until the next wave, and no group can follow once EN_per_wave is
  // 0. Vehicles and soldiers may therefore be found gone by different checks, and the later one
  // ends the wave.
  if (enemies == 0) {
    engine::log("EnemiesAreAlive goes FALSE");
    EnemiesAreAlive = false;
  }
  if (soldiers == 0) {
    SoldiersAreAlive = false;
    engine::log("SoldiersAreAlive goes FALSE");
  }
  if (!IsInstancing && !EnemiesAreAlive && !SoldiersAreAlive) {
    if (FortressStage_Manager* manager = fortress_manager(FortressStage_Manager_inst)) manager->WaveEnds();
  }
}

void FortressStage_Manager::WaveEnds() {
  UI_Manager::WaveWarning("WAVE " + std::to_string(Wave) + "\nCLEAR");
  AUD_Manager::PlayStageSound("Fanfare_Sound", AUD_Manager::EventsVoicesSpeaker, 1.0f, 1.08f, 0.0f, 0.0f);
  if (Wave == 5 || Wave == 10 || Wave == 15) {
    if (auto* ui = part_of<UI_Manager>(_ST_ManagersInstance)) {
      ui->Achivement_Announcer(std::to_string(Wave) + " WAVES ACHIEVED!");
    }
  }
  // Comes after the texts, which name the wave just cleared. It also runs before the delay:
  // EN_per_wave is above 0 again at once, so other checks still waiting quit instead of ending the
  // wave twice.
  _increasesDifficulty();
  start_routine(StartsWaveIE(kNextWaveDelay));
}

void FortressStage_Manager::_increasesDifficulty() {
  ST_Manager::DifficultyLevel *= kDifficultyPerWave;
  Wave += 1;
  EN_per_wave = EN_per_wave_orig + 2 * Wave;
  EN_Max_in_Wave = EN_per_wave;
  // Each interval is worked out from the previous one, so the changes build up. If the level was
  // 1, it is now 1.24 and the divisor 0.992: 3 s becomes about 3.02 s. One wave later the divisor
  // is about 1.23 and the interval about 2.46 s. The next line holds it between 1.5 and 3.75 s.
  const float interval = EN_Spawner_counter_limit / (ST_Manager::DifficultyLevel * kIntervalShrink);
  EN_Spawner_counter_limit = std::max(std::min(interval, kSlowestInterval), kFastestInterval);
}

// --- Wave bar ----------------------------------------------------------------------------

void FortressStage_Manager::KillFliesToWaveBar(engine::ObjectId fallen) {
  engine::World* world = engine::World::current();
  const engine::SceneObject* original = world ? world->resolve(RS_Manager::NumbersPopUpMotion) : nullptr;
  if (!original) return;
  // The copy is made under the receiver and only then moved to the effects holder, because the
  // move keeps whatever screen position the token has at that moment.
  engine::SceneObject& token = world->instantiate(*original, resolved(WaveProgression_Reciever_RT));
  engine::set_parent_keeping_screen_position(token, resolved(UI_Manager::StageCanvasEffectsHolder));
  engine::start_routine_on(token.get<PopUpMotion_Behaviour>(), &PopUpMotion_Behaviour::PopUpMotion_AnimationIE,
                           std::string("WaveProgression"), std::string("KILL"), engine::kWhite, fallen,
                           WaveProgression_Reciever_RT, kKillSpeed, 1.0f, engine::kBlack, 1.0f);
}

void FortressStage_Manager::WaveProgression_Scrollbar_NewValue() {
  EN_per_Wave_counter += 1;
  // Five groups make 15 enemies, so the sixth kill fills the bar to 0.4. The lower limit of 1
  // keeps the division below from dividing by zero.
  const int wave_enemies = std::max(EN_Max_in_Wave * kEnemiesPerGroup, 1);
  fill(WaveProgression_Scrollbar, static_cast<float>(EN_per_Wave_counter) / static_cast<float>(wave_enemies));
  // Started after the fill, since the blink reads the bar's size to choose its final colour.
  engine::start_routine_on(fortress_manager(_FT_ManagerInstance),
                           &FortressStage_Manager::WaveProgression_Scrollbar_BlinksIE);
}

void FortressStage_Manager::WaveProgression_Scrollbar_resets() {
  fill(WaveProgression_Scrollbar, 0.0f);
  tint(WaveProgression_Scrollbar_HandleImg, kBarGreen);
}

engine::Routine FortressStage_Manager::WaveProgression_Scrollbar_BlinksIE() {
  tint(WaveProgression_Scrollbar_HandleImg, engine::kWhite);
  co_await engine::wait_seconds(kBarBlinkSeconds);
  // A full bar stays white until the next wave resets it.
  const auto* bar = part_of<engine::Scrollbar>(WaveProgression_Scrollbar);
  // With 15 enemies, 14 kills give 0.93 and the handle turns green again; the fifteenth gives 1
  // and it stays white.
  if (bar && bar->size() < kBarFull) tint(WaveProgression_Scrollbar_HandleImg, kBarGreen);
}

}  // namespace game
