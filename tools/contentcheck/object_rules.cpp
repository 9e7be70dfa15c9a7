/*
 * Checks single objects against the rules common to all files, and the root of a full-screen panel
 * against its own. check_objects runs four checks on each object that is not part of a placed
 * template, and each check appends its own findings, so one object can yield several. Only the
 * shot check looks beyond the object itself: it follows parent indices up the list, which is why
 * it is handed the whole list.
 */
#include "tools/contentcheck/object_rules.h"

#include <glm/mat4x4.hpp>

#include "engine/physics/trigger_volume.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/enemies/Atrezzo_Behaviour.h"
#include "game/enemies/BossChild_Behaviour.h"
#include "game/enemies/Boss_Behaviour.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/Obstacle_Behaviour.h"
#include "game/stage/CameraBlocker_Behaviour.h"

namespace content_check {

namespace {

// One row of the rule table: an object with this tag must pass the test in carries, and behaviour
// is the name printed when it does not.
struct TaggedBehaviour {
  const char* tag;
  const char* behaviour;
  bool (*carries)(const engine::ObjectNode&);
};

// Gives the component look-up the shape of a plain function, so that its address can stand in the
// table. A component derived from T counts as well.
template <class T>
bool carries(const engine::ObjectNode& node) {
  return component_of<T>(node) != nullptr;
}

// The wake-up passes and clean-ups go over these tags and call the behaviour on what they find.
const TaggedBehaviour kTaggedBehaviours[] = {
    {"Enemy", "Enemy_Behaviour", &carries<game::Enemy_Behaviour>},
    {"EnemySoldier", "Enemy_Behaviour", &carries<game::Enemy_Behaviour>},
    {"Obstacle", "Obstacle_Behaviour", &carries<game::Obstacle_Behaviour>},
    {"Atrezzo", "Atrezzo_Behaviour", &carries<game::Atrezzo_Behaviour>},
};

// Objects with one of these behaviours are let off the helper name rule.
bool is_fighter(const engine::ObjectNode& node) {
  return carries<game::Enemy_Behaviour>(node) || carries<game::Boss_Behaviour>(node) ||
         carries<game::BossChild_Behaviour>(node);
}

void check_tag(const std::string& file, const PlacedObject& object, Findings& findings) {
  for (const TaggedBehaviour& rule : kTaggedBehaviours) {
    if (object.node->tag == rule.tag && !rule.carries(*object.node)) {
      findings.push_back({file, object.path, "tagged \"" + std::string(rule.tag) + "\" but has no " + rule.behaviour});
    }
  }
}

void check_volumes(const std::string& file, const PlacedObject& object, Findings& findings) {
  const int volumes = count_of<engine::TriggerVolume>(*object.node);
  if (volumes > 1) {
    findings.push_back(
        {file, object.path,
         std::to_string(volumes) + " contact volumes: each contact would reach its behaviours once per volume"});
  }
}

// A shot spawned inside its owner's own volume touches the owner as it leaves.
void check_shot_spawn(const std::string& file, const std::vector<PlacedObject>& objects, const PlacedObject& spawn,
                      Findings& findings) {
  if (spawn.node->name != "ShotSpawn") return;
  // Climbs to the nearest ancestor with a volume and judges that one alone; volumes further up are
  // not tried. A root's parent is -1, which ends the climb.
  for (int owner = spawn.parent; owner >= 0; owner = objects[owner].parent) {
    if (!component_of<engine::TriggerVolume>(*objects[owner].node)) continue;
    // The volume is described in the owner's own space, so the spawn point is brought there. For
    // an unturned owner at x 10 with scale 2, a spawn at x 14 becomes local x 2, outside a centred
    // box 3 wide.
    const glm::vec3 local = glm::vec3(glm::inverse(objects[owner].world) * glm::vec4(spawn.position(), 1.0f));
    if (inside_volume(*objects[owner].node, local)) {
      findings.push_back({file, spawn.path, "inside the contact volume of its owner " + objects[owner].path});
    }
    return;
  }
}

// The code tells enemies and camera blockers by their names; a trigger or helper named like one
// would be taken for one. The enemies' own shots and blasts are meant to be told by "ShotEnemy".
void check_helper_name(const std::string& file, const PlacedObject& object, Findings& findings) {
  const engine::ObjectNode& node = *object.node;
  // A name with "ShotEnemy" in it also holds "Enemy", so it has to be let through before the name
  // tests.
  if (!component_of<engine::TriggerVolume>(node) || is_fighter(node) || holds(node.name, "ShotEnemy")) return;
  const bool blocker = carries<game::CameraBlocker_Behaviour>(node);
  if (holds(node.name, "Enemy")) {
    findings.push_back({file, object.path, "a trigger or helper whose name holds \"Enemy\""});
  }
  // The name and the behaviour must agree, so this one comparison catches a blocker without the
  // name and a helper with it.
  if (holds(node.name, "Camera_Blocker") != blocker) {
    findings.push_back({file, object.path,
                        blocker ? "a camera blocker whose name does not hold \"Camera_Blocker\""
                                : "a trigger or helper whose name holds \"Camera_Blocker\""});
  }
}

}  // namespace

void check_objects(const std::string& file, const std::vector<PlacedObject>& objects, Findings& findings) {
  for (const PlacedObject& object : objects) {
    // The root of a placed template is not marked as inside it, only its children are, so the root
    // is still checked in the file that places it.
    if (object.inside_template) continue;
    check_tag(file, object, findings);
    check_volumes(file, object, findings);
    check_helper_name(file, object, findings);
    check_shot_spawn(file, objects, object, findings);
  }
}

void check_panel(const std::string& file, const PlacedObject& root, Findings& findings) {
  const engine::ObjectNode& node = *root.node;
  const auto* group = component_of<engine::UiGroup>(node);
  const auto* cover = component_of<engine::Image>(node);
  const auto* rect = component_of<engine::UiRect>(node);
  if (!group || !group->blocks_input) {
    findings.push_back({file, root.path, "a panel over the HUD without a UI group that blocks input"});
  }
  // The comparison is exact: a panel anchored from 0 to 0.99 is not full-screen.
  const bool full_screen = rect && rect->anchor_min == glm::vec2(0.0f) && rect->anchor_max == glm::vec2(1.0f);
  // Picture, pointer flag and anchors are all read from the root; a covering picture on a child
  // does not satisfy the rule.
  if (!cover || !cover->accepts_pointer || !full_screen) {
    findings.push_back({file, root.path, "a panel over the HUD without a full-screen picture that catches presses"});
  }
}

}  // namespace content_check
