#include "engine/placeholder.h"

#include <string>

#include "engine/log.h"

namespace engine {

void placeholder_reached(std::string_view operation) {
  // Placeholders sit on hot paths (a sound request per shot): after the first call this only
  // looks the name up. (Other once-told lines key on "kind: ...", so no name clashes with them.)
  if (first_time(operation)) log(std::string("not built yet: ").append(operation));
}

}  // namespace engine
