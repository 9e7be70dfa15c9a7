#pragma once
// Records a run as it plays (--record): the start, then every input event as it takes effect,
// with the frame it takes effect before, and a state check at the start, after every second of
// run time and at the end. Lines go to the sink as they are made, so a killed run keeps its
// recording up to its last line.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/replay/run_recording.h"
#include "engine/world_system.h"

namespace engine {

class Input;
class World;

class RunRecorder : public WorldSystem {
 public:
  using LineSink = std::function<void(const std::string&)>;

  // Writes the start and the first check (the state the run starts from) at once. Add it to
  // the world it records, after booting the game.
  RunRecorder(World& world, Input& input, const RecordingStart& start, LineSink sink);

  void frame_end(World& world) override;
  // The last check (unless this frame has had one) and the end line.
  void finish();

 private:
  void check();

  World& world_;
  double fps_;
  LineSink sink_;
  StateHashes last_;
  std::uint64_t last_check_frame_ = 0;
};

}  // namespace engine
