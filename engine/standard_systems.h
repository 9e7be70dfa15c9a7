#pragma once
// The world systems every game world runs with, in frame order: input, the UI event system
// that delivers it, and trigger contacts. Audio needs a backend of the platform's choosing, so
// the program adds its AudioSystem itself. Add them before any object is created, since
// systems learn about components as they attach.
namespace engine {

class Input;
class World;

// Returns the input system, which the platform (or an input script) feeds.
Input& add_standard_systems(World& world);

}  // namespace engine
