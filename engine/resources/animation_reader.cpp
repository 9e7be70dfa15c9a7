/*
 * Reads an animation's length from JSON and writes it to the clip only after every check has
 * passed.
 */
#include "engine/resources/animation_reader.h"

#include <cfloat>

#include <nlohmann/json.hpp>

#include "engine/resources/json_text.h"

namespace engine {

bool read_animation(std::string_view text, AnimationClip& animation, std::string& error) {
  nlohmann::json root;
  if (!parse_json(text, root, error)) return false;
  if (!root.is_object()) {
    error = "expected an object {\"length\": seconds}";
    return false;
  }
  for (const auto& [key, value] : root.items()) {
    if (key != "length") {
      error = "unknown key \"" + key + "\"";
      return false;
    }
  }
  const auto length = root.find("length");
  // A missing or non-numeric length becomes -1 and fails the range test below.
  const double seconds = length != root.end() && length->is_number() ? length->get<double>() : -1.0;
  // Written as a negation so that NaN fails too; the upper bound keeps the cast to float in range.
  if (!(seconds >= 0.0 && seconds <= FLT_MAX)) {
    error = "\"length\" must be a number of seconds, 0 or more";
    return false;
  }
  animation.length_seconds = static_cast<float>(seconds);
  return true;
}

}  // namespace engine
