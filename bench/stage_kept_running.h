#pragma once
// A benchmark of a stage in play measures nothing once a tutorial panel or a menu stops the
// stage: every tutorial is marked as seen before it starts, and a run whose stage stopped is
// reported as an error instead of a figure.
#include <benchmark/benchmark.h>

#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"

inline void mark_every_tutorial_seen() {
  game::Tarvo_GameManager::Tutorial_movement_isBeenPlayed = true;
  game::Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = true;
  game::Tarvo_GameManager::Tutorial_grenade_isBeenPlayed = true;
  game::Tarvo_GameManager::Tutorial_Gold_isBeenPlayed = true;
  game::Tarvo_GameManager::Tutorial_power_isBeenPlayed = true;
  game::Tarvo_GameManager::Tutorial_EndBarrierEnemies_isBeenPlayed = true;
}

// Call after the timed loop.
inline void fail_unless_the_stage_ran(benchmark::State& state) {
  if (!game::ST_Manager::StageIsRunning) state.SkipWithError("the stage stopped during the run (a panel is up)");
}
