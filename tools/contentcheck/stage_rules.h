#pragma once
// The rules a stage scene keeps for the stage code to work as laid out: the first stretch
// clear of soldiers and obstacles, the triggers where the first frame expects them, the soldier
// clear of the end barrier, a camera blocker in reach of each gate and of the boss, the boss
// apart from the enemies' tags and after its prelude, the camera where its views work, the
// stage's textures for what wears them, and each gate's fall inside an analytics section.
#include <string>
#include <vector>

#include "engine/resources/object_node.h"
#include "tools/contentcheck/finding.h"
#include "tools/contentcheck/placed_objects.h"

namespace content_check {

struct StageScene {
  std::string file;  // "scenes/Stage1"
  int index;         // scene index, 1 to 4 arcade, 5 the fortress
  std::vector<PlacedObject> objects;
  const engine::ObjectNode* soldier;  // the "Player" template the stage places
};

void check_stage(const StageScene& stage, Findings& findings);

}  // namespace content_check
