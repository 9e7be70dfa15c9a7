#pragma once
// Reads an animation file: a JSON object {"length": seconds} with a length of 0 or more.
#include <string>
#include <string_view>

#include "engine/resources/assets.h"

namespace engine {

bool read_animation(std::string_view text, AnimationClip& animation, std::string& error);

}  // namespace engine
