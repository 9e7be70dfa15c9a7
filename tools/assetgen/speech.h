#pragma once
// Spoken lines from the espeak-ng speech synthesizer, run as a separate program, given the
// sound of a field radio.
#include <optional>
#include <string>
#include <string_view>

#include "tools/assetgen/sound.h"

namespace assetgen {

// None when espeak-ng cannot be run or gives no usable sound; `error` then says why.
std::optional<Sound> speak(std::string_view line, int pitch, std::string& error);

}  // namespace assetgen
