/*
 * Hands the world its three systems in frame order and returns the input system by a reference
 * taken before ownership moves to the world.
 */
#include "engine/standard_systems.h"

#include <memory>

#include "engine/input/input.h"
#include "engine/physics/contact_system.h"
#include "engine/ui/event_system.h"
#include "engine/world.h"

namespace engine {

Input& add_standard_systems(World& world) {
  auto input = std::make_unique<Input>();
  Input& ref = *input;
  world.add_system(std::move(input));
  world.add_system(std::make_unique<EventSystem>());
  world.add_system(std::make_unique<ContactSystem>());
  return ref;
}

}  // namespace engine
