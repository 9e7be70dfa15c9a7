#pragma once
// The --dump-state report: where the run ended, every manager's plain static values, what the
// screen's UI shows and what the run played. Floats are written at float precision.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

// {"scene", "scene_name", "frame", "time", "objects": {tag: count}, "statics": {"Class.Field": v},
//  "ui": {name: {"active", "text", "text_color", "sprite", "color", "group_alpha", "interactable",
//               "blocks_input", "scrollbar_size"}},
//  "audio": {"played": {sound: starts}, "looping": {speaker: {"clip", "volume"}}}}
// "ui" holds every named object with a UI rectangle on or under a canvas, active or not, in
// creation order; a later object of a taken name is keyed "name#2", "name#3"... Each entry
// has "active" (in the hierarchy) and the keys of the parts the object has: its label's text
// and colour, its image's sprite (asset name) and colour, its own UI group's opacity and flags,
// its scrollbar's size. "played" counts starts by sound key (a plain play by its clip's asset
// name); "looping" lists the speakers still playing a looping clip.
nlohmann::json dump_state(const engine::World& world);

// Writes the dump; false with a message when the file cannot be written.
bool write_state_dump(const engine::World& world, const std::string& path, std::string& error);

}  // namespace app
