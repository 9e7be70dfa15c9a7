#pragma once
// The state of a run as named hashes, fine enough to say what differs between two runs of the
// same input: one per registered static ("static Class.Field") and one per tag ("tag Enemy",
// "tag" for untagged objects) over that tag's live objects, active or not, in creation order:
// each one's name, active flag and world placement. Numbers are rounded to a thousandth before
// they are hashed, so a hash names a change a player could see, not the last bit of a float.
// Names are escaped (engine/text/escaped_text.h), so each fits on one line of a text file.
#include <cstdint>
#include <map>
#include <string>

namespace engine {

class World;

using StateHashes = std::map<std::string, std::uint64_t>;

StateHashes hash_state(const World& world);

// One hash over every group's name and hash.
std::uint64_t combined_hash(const StateHashes& groups);

}  // namespace engine
