/*
 * Parses a run recording and plays it back on a booted world to see whether the run comes out the
 * same. The world is stepped one frame at a time, with the recorded events given as their frames
 * come up, and at each check the recorded state hashes are compared with hashes of the live world.
 * The first check that disagrees ends the replay.
 */
#include "app/run_replay.h"

#include <cstdio>
#include <optional>
#include <ostream>

#include "app/command_line.h"
#include "app/text_file.h"
#include "engine/input/input.h"
#include "engine/replay/state_hash.h"
#include "engine/text/escaped_text.h"
#include "engine/world.h"
#include "platform/common/fixed_step_runner.h"

namespace app {

namespace {

// An hour of play at 60 fps records in a few MiB; more than this was not written by the game.
constexpr std::size_t kLargestRecording = std::size_t{256} << 20;

// The first group, in name order (statics before tags), whose hash differs between the two; none
// when they agree. others counts the groups that differ after it.
std::optional<std::string> first_difference(const engine::StateHashes& recorded, const engine::StateHashes& replayed,
                                            int& others) {
  std::optional<std::string> first;
  others = 0;
  const auto differs = [&first, &others](const std::string& text) {
    if (first) {
      ++others;
    } else {
      first = text;
    }
  };
  // Both sides are in name order, so one pass walks them together: the smaller name is missing
  // from the other side, and equal names compare hashes. With a and c recorded but a and b
  // replayed, and a equal, b is returned and c makes others 1.
  auto was = recorded.begin();
  auto now = replayed.begin();
  while (was != recorded.end() || now != replayed.end()) {
    if (now == replayed.end() || (was != recorded.end() && was->first < now->first)) {
      differs(was->first + " (in the recorded run, not in the replay)");
      ++was;
    } else if (was == recorded.end() || now->first < was->first) {
      differs(now->first + " (in the replay, not in the recorded run)");
      ++now;
    } else {
      if (was->second != now->second) differs(was->first);
      ++was;
      ++now;
    }
  }
  return first;
}

// Frame 90 at 60 fps gives "1.500 s".
std::string seconds_text(std::uint64_t frame, double fps) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", static_cast<double>(frame) / fps);
  return text;
}

}  // namespace

bool read_recording(const std::string& path, engine::RunRecording& recording, std::string& error) {
  std::string text;
  if (!read_text_file(path, "recording", kLargestRecording, text, error)) return false;
  engine::RecordingError problem;
  std::optional<engine::RunRecording> parsed = engine::parse_run_recording(text, kLastScene, problem);
  if (!parsed) {
    error = path + ":" + std::to_string(problem.line) + ": " + problem.field + ": " + problem.message;
    return false;
  }
  // Assigned only after a successful parse, so a failure leaves the caller's recording as it was.
  recording = std::move(*parsed);
  return true;
}

int replay_recording(engine::World& world, engine::Input& input, const engine::RunRecording& recording,
                     const std::string& path, std::ostream& out, std::ostream& problems) {
  platform::FixedStepRunner runner(world, input, recording.start.fps);
  std::size_t next_event = 0;
  const auto run_to = [&](std::uint64_t frame) {
    // An event of frame 10 is given while the world stands at frame 10, before its next step. The
    // scan stops at the first later event, so events must be in frame order.
    while (world.time().frame < frame) {
      while (next_event < recording.events.size() && recording.events[next_event].frame <= world.time().frame) {
        input.give(recording.events[next_event++].event);
      }
      runner.run_frames(1);
    }
  };
  // Kept across the loop: each check is applied on top of the earlier ones.
  engine::StateHashes recorded;
  for (const engine::StateCheck& check : recording.checks) {
    run_to(check.frame);
    engine::apply_state_check(recorded, check);
    int others = 0;
    if (const std::optional<std::string> group = first_difference(recorded, engine::hash_state(world), others)) {
      problems << "hedgerow: the replay of " << engine::escaped_text(path) << " differs at frame " << check.frame
               << " (" << seconds_text(check.frame, recording.start.fps) << "), first in " << *group;
      if (others > 0) problems << ", and in " << others << " more";
      problems << '\n';
      return 1;
    }
  }
  const std::uint64_t last = recording.end_frame.value_or(recording.checks.empty() ? 0 : recording.checks.back().frame);
  // Covers the frames after the last check; with neither an end nor checks, the target is frame 0.
  run_to(last);
  out << "hedgerow: the replay of " << engine::escaped_text(path) << " matches its " << recording.checks.size()
      << " state checks over " << last << " frames\n";
  return 0;
}

}  // namespace app
