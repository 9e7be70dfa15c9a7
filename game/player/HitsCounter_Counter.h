#pragma once
// The hit combo's one-second window, on the HUD's "HitsCounterCanvas". Disabled until the
// first hit of a combo enables it; each counted hit sets HitsCounter_counter back to 0; a
// second without a hit ends the combo and disables it again. It keeps counting while the
// stage is paused for a tutorial.
#include "engine/behaviour.h"

namespace game {

class HitsCounter_Counter : public engine::ComponentOf<HitsCounter_Counter, engine::Behaviour> {
 public:
  static float HitsCounter_counter;  // seconds since the last hit of the running combo

  void on_start() override;
  void on_update() override;

  static void register_statics();

 private:
  void _counterRuns();
  void _counterStops();
};

}  // namespace game
