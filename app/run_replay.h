#pragma once
// Replaying a run recording (--replay FILE): the game is booted from the recording's start (seed,
// fps, scene, stored settings), its input events are given before the frames they were given
// before, and the state is compared with each of its checks.
#include <iosfwd>
#include <string>

#include "engine/replay/run_recording.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace app {

// Reads and parses the file; false with "FILE:LINE: field: problem" (or why it cannot be read).
bool read_recording(const std::string& path, engine::RunRecording& recording, std::string& error);

// Steps the booted world to the recording's end (its end line, or its last check for a run cut
// short). Returns 0 when every check matches (saying so on out), or 1 at the first that does
// not, writing its frame and the first static or group of objects that differs to problems.
int replay_recording(engine::World& world, engine::Input& input, const engine::RunRecording& recording,
                     const std::string& path, std::ostream& out, std::ostream& problems);

}  // namespace app
