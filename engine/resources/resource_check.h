#pragma once
// Checks every resource file before play: loads each file under the store's root as its kind
// (templates and scenes checked in full) and returns the first error of every broken file, in
// path order. The program refuses to start while the list is not empty. Scenes are only checked,
// not kept, except kept_scenes: those the caller builds next, read once for both.
#include <string>
#include <vector>

namespace engine {

class ResourceStore;

std::vector<std::string> check_resources(ResourceStore& store, const std::vector<std::string>& kept_scenes = {});

}  // namespace engine
