#pragma once
// A float as the shortest decimal that reads back as the same float: 0.8f is "0.8", not the
// double it widens to (0.800000011920929). For files that must give back the value they hold.
#include <string>

namespace engine {

std::string shortest_float_text(float value);

}  // namespace engine
