/*
 * Writes a run's start, then input events from the listener and state checks that hold only the
 * differences from the check before.
 */
#include "engine/replay/run_recorder.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/world.h"

namespace engine {

RunRecorder::RunRecorder(World& world, Input& input, const RecordingStart& start, LineSink sink)
    : world_(world), fps_(start.fps), sink_(std::move(sink)) {
  sink_(format_recording_start(start));
  check();
  input.set_listener([this](const InputEvent& event) {
    sink_(format_recorded_event({world_.next_frame_index(), event}));
  });
}

void RunRecorder::frame_end(World& world) {
  // Checks when the whole second changes: at 60 fps frame 59 floors to 0 and frame 60 to 1.
  const auto seconds = [this](std::uint64_t frame) { return std::floor(static_cast<double>(frame) / fps_); };
  const std::uint64_t frame = world.time().frame;
  if (frame > 0 && seconds(frame) > seconds(frame - 1)) check();
}

void RunRecorder::finish() {
  if (world_.time().frame != last_check_frame_) check();
  sink_(format_end(world_.time().frame));
}

void RunRecorder::check() {
  const std::uint64_t frame = world_.time().frame;
  StateHashes current = hash_state(world_);
  sink_(format_state_check(state_check(frame, last_, current)));
  // Replaced only after the comparison, which needs the earlier hashes.
  last_ = std::move(current);
  last_check_frame_ = frame;
}

}  // namespace engine
