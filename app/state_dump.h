#pragma once
// The --dump-state report: where the run ended and every manager's plain static values.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

// {"scene", "scene_name", "frame", "time", "objects": {tag: count}, "statics": {"Class.Field": v}}
nlohmann::json dump_state(const engine::World& world);

// Writes the dump; false with a message when the file cannot be written.
bool write_state_dump(const engine::World& world, const std::string& path, std::string& error);

}  // namespace app
