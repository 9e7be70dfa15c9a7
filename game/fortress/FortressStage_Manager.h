#pragma once
// The fortress's wave manager, on "00_FORTRESS_STAGE_MANAGER".
//
// Waves: two spawners sweep across the lane. While a wave spawns, the enemy spawner drops a
// group (an armoured vehicle and two soldiers on the other half of the lane) at a fixed
// interval, and the reward spawner drops a pickup every 5 s. A wave of 3 + 2 x wave groups ends
// when all have been spawned and no "Enemy" or "EnemySoldier" is left: each enemy death starts
// an end-of-wave check 2.2 s later. Each new wave is stronger (the stage's difficulty x 1.24)
// and spawns faster; its start gives 10 adrenaline (which heals the barriers) and its banner
// says "WAVE n\nINCOMING". The wave bar counts the "KILL" tokens that reach it.
//
// The run (FortressStage_Manager_Rounds.cpp): one continue; the soldier's first fall opens the
// down menu, the second, or the menu's countdown, ends the run. A wave beyond the stored record
// is stored and shown on the new-record panel; otherwise the game fades to the main screen.
//
// Guards against state carried over or a run that goes on after its end:
//  - IsInstancing and EN_Spawner_counter are reset by the creation step, so a run left while its
//    wave was spawning does not spawn groups into the next run before its first banner.
//  - Game over stops the wave manager at once: no more spawning, no end-of-wave check, no next
//    wave under the new-record panel or the fade to the main screen.
#include <string>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/routine.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of FortressStage_Manager: type, name, default (see game/common/static_fields.h).
#define FORTRESS_STAGE_MANAGER_STATICS(X)                                            \
  X(engine::ObjectId, _FT_ManagerInstance, {})                                       \
  X(engine::ObjectId, FortressStage_Manager_inst, {})                                \
  X(float, EN_Spawner_counter, 0.0f)  /* seconds since the last enemy spawn group */ \
  X(float, REW_Spawner_counter, 0.0f) /* seconds since the last reward drop */       \
  X(int, Wave, 1)                                                                    \
  X(int, EN_per_wave_orig, kGroupsBeforeFirstWave)                                   \
  X(int, EN_per_wave, 0)         /* spawn groups still to come in this wave */       \
  X(int, EN_Max_in_Wave, 0)      /* spawn groups in this wave */                     \
  X(int, EN_per_Wave_counter, 0) /* kills counted on the wave bar */                 \
  X(bool, IsInstancing, false)   /* the wave is still spawning */                    \
  X(bool, EnemiesAreAlive, false)                                                    \
  X(bool, SoldiersAreAlive, false)                                                   \
  X(engine::ObjectId, WaveText, {})                                                  \
  X(engine::ObjectId, WaveTopText, {})                                               \
  X(engine::ObjectId, WaveProgression_Scrollbar, {})                                 \
  X(engine::ObjectId, WaveProgression_Scrollbar_HandleImg, {})                       \
  X(engine::ObjectId, WaveProgression_Reciever_RT, {}) /* where the "KILL" tokens fly */

class FortressStage_Manager : public engine::ComponentOf<FortressStage_Manager, engine::Behaviour> {
 public:
  static constexpr int kGroupsBeforeFirstWave = 3;  // a wave has this + 2 x its number groups
  static constexpr float kFirstSpawnInterval = 3.25f;

  HEDGEROW_STATICS(FORTRESS_STAGE_MANAGER_STATICS)

  // The manager on the stage's "00_FORTRESS_STAGE_MANAGER", or nullptr (an arcade stage).
  static FortressStage_Manager* find_on_stage();

  // --- Instance fields -----------------------------------------------------------------
  engine::ObjectId _ST_ManagersInstance;  // "00_STAGE_MANAGERS"
  float _Lmax = -22.0f;                   // the lane's z bounds for both sweeps
  float _Rmax = 7.0f;
  engine::ObjectId EN_Spawner;  // "EN_Spawner"
  engine::ObjectId EnemyInst;   // the last spawn group
  engine::ObjectId Soldier01;
  engine::ObjectId Soldier02;
  float EN_Spawner_counter_limit = kFirstSpawnInterval;  // seconds between spawn groups
  float EN_Spawner_mov_counter = 0.0f;                   // this frame's step along z (signed)
  bool EN_Spawner_movesRight = true;
  engine::ObjectId REW_Spawner;  // "REW_Spawner"
  float REW_Spawner_counter_limit = 5.0f;
  float REW_Spawner_mov_counter = 0.0f;
  bool REW_Spawner_movesRight = true;
  int Continues = 1;  // continues left in this run
  bool GameIsOver = false;

  void on_create() override;
  void on_start() override;
  void on_update() override;

  // --- Set-up ---------------------------------------------------------------------------
  void _loading_GeneralParameters();
  void _loading_EN_Spawner_Parameters();
  void _loading_REW_Spawner_Parameters();
  void _loading_WaveManaging_Parameters();
  void _loading_ST_ManagersInstance();

  // --- Spawning --------------------------------------------------------------------------
  void EN_InstancingManaging();
  void _enemySpawns();
  void EN_SpawnerManaging();
  void REW_InstancingManaging();
  void _rewardSpawns();
  void REW_SpawnerManaging();

  // --- Waves -----------------------------------------------------------------------------
  engine::Routine StartsWaveIE(float _delayTime);
  void StartsWave();
  void _healthsOnWaveStart();
  void CheckWaveEnds();
  // An enemy has died: 2.2 s later, the wave ends if it has spawned all its groups and no
  // enemy is left on the lane.
  engine::Routine CheckWaveEndsIE();
  void WaveEnds();
  void _increasesDifficulty();

  // --- Wave bar --------------------------------------------------------------------------
  // A "KILL" token flies from the fallen enemy to the wave bar.
  static void KillFliesToWaveBar(engine::ObjectId fallen);
  // One kill more on the wave's progress bar (a "KILL" token has reached it).
  static void WaveProgression_Scrollbar_NewValue();
  static void WaveProgression_Scrollbar_resets();
  engine::Routine WaveProgression_Scrollbar_BlinksIE();

  // --- The run: down, continue, game over, record ---------------------------------------
  // The soldier has fallen (he is already off the stage).
  void Fortress_PlayerDown();
  void _opens_PlayerDownMenu();
  // The down menu's continue (its caller removes the menu).
  void Fortress_Game_Continues();
  void _cleansUp_Enemies();
  void _reinitialites_Player();
  // The run is over: a new record is stored and shown, otherwise back to the main screen.
  void Fortress_GameOver();
  engine::Routine Fortress_GameOver_NewRecord_IE();
  engine::Routine Fortress_GameOver_NoRecord_IE();

 private:
  // One frame of a spawner's sweep between _Lmax and _Rmax.
  void _sweeps(engine::ObjectId spawner, float& step, bool& movesRight);
  // The spawner to a random z of the lane, sweeping right from rest.
  void _placesSpawner(const char* name, engine::ObjectId& spawner, float& step, bool& movesRight);
};

}  // namespace game
