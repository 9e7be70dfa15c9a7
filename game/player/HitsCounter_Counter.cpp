/*
 * Adds up frame time while enabled and, at one second, clears the combo in Player_Manager, fades
 * its display and switches itself off.
 */
#include "game/player/HitsCounter_Counter.h"

#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/common/stage_managers.h"
#include "game/player/Player_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

constexpr float kComboWindowSeconds = 1.0f;

}  // namespace

void HitsCounter_Counter::on_start() {
  HitsCounter_counter = 0.0f;
  // Disabling itself keeps on_update from running, so no time is counted before a combo begins.
  set_enabled(false);
}

void HitsCounter_Counter::on_update() { _counterRuns(); }

void HitsCounter_Counter::_counterRuns() {
  HitsCounter_counter += delta_time();
  if (HitsCounter_counter >= kComboWindowSeconds) _counterStops();
}

void HitsCounter_Counter::_counterStops() {
  engine::log("Counter STOPS");
  Player_Manager::CurrentHits = 0;
  Player_Manager::HitCounterIsCounting = false;
  if (auto* ui = stage_manager<UI_Manager>()) ui->HitCounter_display_fadesOut();
  // HitsCounter_counter still holds a second or more here. It must be back at 0 when the counter
  // is next enabled, or the first update would end the new combo at once.
  set_enabled(false);
}

HEDGEROW_REGISTER_STATICS(HitsCounter_Counter, HITSCOUNTER_COUNTER_STATICS)

}  // namespace game
