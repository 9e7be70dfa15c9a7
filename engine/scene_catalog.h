#pragma once
// The scenes a game can load, by index: a name and a function that builds the scene's
// objects into the world (from a scene file, or in code for tests).
#include <functional>
#include <string>
#include <vector>

namespace engine {

class World;

struct SceneEntry {
  std::string name;
  std::function<void(World&)> build;
};

using SceneCatalog = std::vector<SceneEntry>;

}  // namespace engine
