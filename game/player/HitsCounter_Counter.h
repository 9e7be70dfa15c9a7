#pragma once
// The hit combo's one-second window, on the HUD's "HitsCounterCanvas". Disabled until the
// first hit of a combo enables it; each counted hit sets HitsCounter_counter back to 0; a
// second without a hit ends the combo and disables it again. It keeps counting while the
// stage is paused for a tutorial.
#include "engine/behaviour.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of HitsCounter_Counter: type, name, default (see game/common/static_fields.h).
#define HITSCOUNTER_COUNTER_STATICS(X) \
  X(float, HitsCounter_counter, 0.0f) /* seconds since the last hit of the running combo */

class HitsCounter_Counter : public engine::ComponentOf<HitsCounter_Counter, engine::Behaviour> {
 public:
  HEDGEROW_STATICS(HITSCOUNTER_COUNTER_STATICS)

  void on_start() override;
  void on_update() override;

 private:
  void _counterRuns();
  void _counterStops();
};

}  // namespace game
