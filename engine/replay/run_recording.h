#pragma once
// The text of a run recording (--record, --replay): what a run started from, every input event
// with the frame it was given before, and the state hashes the run went through.
//
//   hedgerow-recording 1
//   seed 7
//   fps 60
//   scene 1
//   settings {"ArcadeCoins":3}
//   0 screen 1280 720                       <frame> <event>: given before that frame ran
//   360 down 640 108.5                      pointer press and slide, in pixels from the
//   361 move 700.25 108.5                   bottom-left corner
//   420 up
//   430 click Ok_Button
//   431 key Escape                          a key pressed; a steering key held and let go
//   440 hold Left
//   452 release Left
//   60 group 9f0c44e1d2a8b311 static ST_Manager.StageIsRunning    state check at a frame:
//   60 gone tag Reward                      the groups changed since the last check, then
//   60 hash 5be04a19c06e7d22                the hash over every group (engine/replay/state_hash.h)
//   3600 end                                the run's length in frames
//
// Frames never go back. A check holds only the groups that changed, so a steady static costs one
// line per run. A recording cut short (a killed run) has no end line; it is good up to its last
// whole check.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/replay/state_hash.h"
#include "engine/settings/settings_values.h"

namespace engine {

struct RecordingStart {
  std::uint32_t seed = 1;
  double fps = 60.0;
  int scene = 0;
  SettingsValues settings;
};

struct RecordedEvent {
  std::uint64_t frame = 0;
  InputEvent event;
};

struct StateCheck {
  std::uint64_t frame = 0;
  StateHashes changed;            // new groups and groups whose hash changed
  std::vector<std::string> gone;  // groups no longer there
  std::uint64_t total = 0;        // combined_hash of every group after the change
};

struct RunRecording {
  RecordingStart start;
  std::vector<RecordedEvent> events;
  std::vector<StateCheck> checks;
  std::optional<std::uint64_t> end_frame;
};

struct RecordingError {
  int line = 0;
  std::string field;  // the header field or line kind at fault
  std::string message;
};

// The first problem stops the parse. Scenes above last_scene are refused.
std::optional<RunRecording> parse_run_recording(std::string_view text, int last_scene, RecordingError& error);

// Lines of the file, each ending in a newline.
std::string format_recording_start(const RecordingStart& start);
std::string format_recorded_event(const RecordedEvent& event);
// The check of current against the groups of the last check (empty for the first).
StateCheck state_check(std::uint64_t frame, const StateHashes& last, const StateHashes& current);
std::string format_state_check(const StateCheck& check);
std::string format_end(std::uint64_t frame);

// Brings the groups of the last check up to this one.
void apply_state_check(StateHashes& groups, const StateCheck& check);

}  // namespace engine
