#pragma once
// Decodes a PNG file's bytes into an RGBA8 texture (rows from the top).
#include <string>
#include <string_view>

#include "engine/resources/assets.h"

namespace engine {

// False with a message when the bytes are no readable PNG.
bool read_png(std::string_view bytes, Texture& texture, std::string& error);

}  // namespace engine
