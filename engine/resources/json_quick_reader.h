#pragma once
// A quick reader for the plain JSON the game's data files hold, building the same values the
// JSON library builds at a fraction of its cost (the start-up reads every data file).
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Reads text into out when it is plain JSON: ASCII only, no \u escapes, numbers that fit the
// library's types, objects and arrays nesting at most kMaxJsonDepth deep (the reader recurses
// once per level). Returns false for any other text, good or bad, leaving out
// unspecified: the library reads those and words their errors, so what is accepted and every
// message stay the library's. Whatever this takes is the very value the library would build,
// down to the type of each number and the last of repeated keys winning.
bool read_json_quickly(std::string_view text, nlohmann::json& out);

}  // namespace engine
