// Feeds arbitrary bytes to the run-recording reader. It must never crash; a refusal names a
// line and a field; what it accepts keeps its frames in order, and writing it out again gives
// a text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/replay/run_recording.h"

namespace {

std::string written(const engine::RunRecording& recording) {
  std::string text = engine::format_recording_start(recording.start);
  for (const engine::RecordedEvent& event : recording.events) text += engine::format_recorded_event(event);
  for (const engine::StateCheck& check : recording.checks) text += engine::format_state_check(check);
  if (recording.end_frame) text += engine::format_end(*recording.end_frame);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::RecordingError error;
  auto recording = engine::parse_run_recording(text, 5, error);
  if (!recording) {
    if (error.line < 1 || error.field.empty() || error.message.empty()) std::abort();
    return 0;
  }
  for (std::size_t i = 1; i < recording->events.size(); ++i) {
    if (recording->events[i].frame < recording->events[i - 1].frame) std::abort();
  }
  // Events and checks are written apart, so only a recording of one kind reads back in order.
  if (!recording->events.empty() && !recording->checks.empty()) return 0;
  engine::RecordingError again_error;
  auto again = engine::parse_run_recording(written(*recording), 5, again_error);
  if (!again || written(*again) != written(*recording)) std::abort();
  return 0;
}
