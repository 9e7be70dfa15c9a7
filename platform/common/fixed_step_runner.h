#pragma once
// Runs a world at a fixed time step, as fast as the machine allows, delivering scripted input
// on time. The headless program, tests and benchmarks run it straight through; the desktop
// loop asks it for the frames its clock says are due.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/input/input_script.h"

namespace engine {
class World;
class Input;
}  // namespace engine

namespace platform {

class FixedStepRunner {
 public:
  FixedStepRunner(engine::World& world, engine::Input& input, double frames_per_second);

  void set_script(engine::InputScript script) { player_.emplace(std::move(script)); }
  // Called before every frame, after the script's events are in: a player made of code (the
  // autoplay bot) looks at the world here and sends its input.
  void set_before_step(std::function<void()> before_step) { before_step_ = std::move(before_step); }
  // Runs exactly round(seconds * fps) frames; scripted events are delivered before the first
  // frame that starts at or after their time.
  void run_for(double seconds);
  void run_frames(std::uint64_t frames);

 private:
  engine::World& world_;
  engine::Input& input_;
  double step_;
  std::uint64_t frames_run_ = 0;
  std::optional<engine::InputScriptPlayer> player_;
  std::function<void()> before_step_;
};

}  // namespace platform
