/*
 * Checks one stage as a whole: where things stand relative to the entry point, and whether
 * blockers, gates, boss and prelude fit together. The StageCheck constructor collects the entry
 * position and those objects in one pass, and run() then judges them, so the collecting must be
 * complete before any rule is applied. The run goes towards smaller x: "ahead" means a lower x and
 * "behind" a higher one. The fortress stage gets only the rules that run() applies before its
 * arcade test.
 */
#include "tools/contentcheck/stage_rules.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/render/camera.h"
#include "game/enemies/Boss_Behaviour.h"
#include "game/enemies/stage_texture_key.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Analytics_Manager.h"
#include "game/stage/BossPrelude_Trigger.h"
#include "game/stage/CameraBlocker_Behaviour.h"
#include "game/stage/ST_Manager.h"

namespace content_check {

namespace {

constexpr int kFortress = 5;
constexpr float kWakeReach = 120.0f;  // the front trigger runs this far ahead of the front position
constexpr float kBackReach = 80.0f;   // the back trigger follows this far behind the soldier
// The end barrier is judged at this x, not at the x the scene file gives it.
constexpr float kEndBarrierAtCreation = -5.6f;
constexpr float kArcadeSoldierX = -8.7f;
constexpr float kFortressSoldierX = 0.0f;
// Trigger positions come out of float matrix products, so they are compared with this tolerance
// and not for equality.
constexpr float kSamePlace = 1e-3f;

// Goes through a stream because std::to_string would pad the decimals: -85.5 stays "-85.5" and
// does not become "-85.500000".
std::string number(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Lives for one check_stage call. It keeps references to the stage and the findings, and its lists
// point into the stage's objects, so the stage must not change meanwhile.
class StageCheck {
 public:
  StageCheck(const StageScene& stage, Findings& findings) : stage_(stage), findings_(findings) {
    for (const PlacedObject& object : stage.objects) {
      const engine::ObjectNode& node = *object.node;
      // Both the name and the component must match. If no object does, the entry point stays at x
      // 0 and the distance rules measure from there.
      if (node.name == "00_STAGE_MANAGERS" && component_of<game::ST_Manager>(node)) {
        respawn_ = component_of<game::ST_Manager>(node)->xPos_PlayerRespawn;
      }
      // A gate is known by its tag and name together, as with "Enemy_Gate (1)" tagged "Enemy"; the
      // other three lists go by component alone.
      if (node.tag == "Enemy" && holds(node.name, "Gate")) gates_.push_back(&object);
      if (component_of<game::CameraBlocker_Behaviour>(node)) blockers_.push_back(&object);
      if (component_of<game::Boss_Behaviour>(node)) bosses_.push_back(&object);
      if (component_of<game::BossPrelude_Trigger>(node)) preludes_.push_back(&object);
    }
  }

  void run() {
    for (const PlacedObject& object : stage_.objects) {
      first_stretch(object);
      stage_texture(object);
      if (arcade() && stage_.index <= 2 && holds(object.node->name, "Enemy_PanzerS")) {
        report(object, "a tank destroyer in stage " + std::to_string(stage_.index) + ", which has no look for it");
      }
    }
    triggers();
    soldier_and_end_barrier();
    if (!arcade()) return;
    camera();
    gates();
    boss();
    stray_blockers();
  }

 private:
  bool arcade() const { return stage_.index != kFortress; }
  void report(const PlacedObject& object, const std::string& problem) {
    findings_.push_back({stage_.file, object.path, problem});
  }
  void report(const std::string& object, const std::string& problem) {
    findings_.push_back({stage_.file, object, problem});
  }
  // The test is a plain function pointer, so the lambdas handed in cannot capture anything. When
  // several objects match, the first in file order is taken.
  const PlacedObject* first_with(bool (*test)(const PlacedObject&)) const {
    for (const PlacedObject& object : stage_.objects) {
      if (test(object)) return &object;
    }
    return nullptr;
  }

  // The arcade start wakes the first 120 units at once, before the soldier stands there.
  void first_stretch(const PlacedObject& object) {
    const std::string& tag = object.node->tag;
    if (tag != "EnemySoldier" && tag != "Obstacle") return;
    const float x = object.position().x;
    // Both ends are open. With the entry point at -10, an obstacle at -129 is reported and one at
    // -130 is not.
    if (x < respawn_ && x > respawn_ - kWakeReach) {
      report(object, std::string(tag == "EnemySoldier" ? "an enemy soldier" : "an obstacle") + " at x " + number(x) +
                         ", within the first 120 units ahead of the entry point " + number(respawn_));
    }
  }

  void stage_texture(const PlacedObject& object) {
    const std::string& tag = object.node->tag;
    if (tag != "Enemy" && tag != "EnemySoldier" && tag != "Obstacle") return;
    // The key is built from the object's name and the stage number, so renaming an object or
    // moving it to another stage can break this rule.
    const std::string key = game::stage_texture_key(object.node->name, stage_.index);
    const std::vector<std::string>& keys = game::RS_Manager::TextureKeys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      report(object, "its name gives the texture \"" + key + "\", which the registry has not");
    }
  }

  // Holds the triggers to the distances they keep from the soldier, measured from the entry point:
  // with entry at -10 the front one belongs at -130 and the back one at 70. A stage without a
  // trigger gets no finding for it here.
  void triggers() {
    const PlacedObject* front = first_with([](const PlacedObject& o) { return o.node->tag == "StageTriggerFront"; });
    const PlacedObject* back = first_with([](const PlacedObject& o) { return o.node->tag == "StageTriggerBack"; });
    if (front && std::abs(front->position().x - (respawn_ - kWakeReach)) > kSamePlace) {
      report(*front, "at x " + number(front->position().x) + ", not 120 units ahead of the entry point (" +
                         number(respawn_ - kWakeReach) + ")");
    }
    if (back && std::abs(back->position().x - (respawn_ + kBackReach)) > kSamePlace) {
      report(*back, "at x " + number(back->position().x) + ", not 80 units behind the entry point (" +
                        number(respawn_ + kBackReach) + ")");
    }
  }

  // The soldier's x extent when placed at x (its template's volume moved there).
  std::optional<Bounds> soldier_at(float x) const {
    if (!stage_.soldier) return std::nullopt;
    std::vector<PlacedObject> soldier = place_objects(*stage_.soldier);
    // Column 3 of the matrix is the translation. Only its x is replaced, so the template's own
    // height, turn and scale still shape the bounds. The volume has to be on the template's root,
    // or there are no bounds.
    soldier.front().world[3].x = x;
    return volume_bounds(soldier.front());
  }

  void soldier_and_end_barrier() {
    const PlacedObject* barrier = first_with([](const PlacedObject& o) { return o.node->name == "PlayerEndBarrier"; });
    if (!barrier) return;
    // Moved as a copy, so that the stage's own list keeps the barrier where the file has it.
    PlacedObject moved = *barrier;
    moved.world[3].x = kEndBarrierAtCreation;
    const std::optional<Bounds> wall = volume_bounds(moved);
    const std::optional<Bounds> soldier = soldier_at(arcade() ? kArcadeSoldierX : kFortressSoldierX);
    // Two ranges meet when each starts no later than the other ends, so merely touching is
    // reported too. A soldier from -9.2 to -8.2 is clear of a barrier from -6.1 to -5.1.
    if (wall && soldier && soldier->max.x >= wall->min.x && soldier->min.x <= wall->max.x) {
      report(*barrier, "the soldier is placed inside it (soldier x " + number(soldier->min.x) + " to " +
                           number(soldier->max.x) + ", barrier " + number(wall->min.x) + " to " + number(wall->max.x) +
                           ")");
    }
  }

  // The rifle view must leave an arcade camera as the stage set it.
  void camera() {
    const PlacedObject* camera = first_with([](const PlacedObject& o) { return o.node->name == "MAIN_CAMERA"; });
    const auto* lens = camera ? component_of<engine::Camera>(*camera->node) : nullptr;
    // Reaching either limit is enough, so only a camera below both is reported: 20 degrees with
    // size 50 passes, 20 degrees with size 40 does not.
    if (lens && camera->node->rotation.x < 29.0f && lens->orthographic_size < 46.0f) {
      report(*camera, "turned " + number(camera->node->rotation.x) + " degrees with size " +
                          number(lens->orthographic_size) + ": the rifle view would raise it (29 degrees or size 46)");
    }
  }

  // The blocker that stands less than 120 units behind x, so that what is at x is awake when
  // the blocker stops the run.
  const PlacedObject* blocker_behind(float x) const {
    const PlacedObject* nearest = nullptr;
    for (const PlacedObject* blocker : blockers_) {
      const float bx = blocker->position().x;
      // Takes the lowest x in the open range, which is the last blocker met before x. For x at
      // -200, blockers at -150 and -100 qualify and -150 wins; one at -80 is already too far.
      if (bx > x && bx < x + kWakeReach && (!nearest || bx < nearest->position().x)) nearest = blocker;
    }
    return nearest;
  }

  // Where the soldier stands when the blocker stops him: his front on its back face.
  std::optional<float> stand_at(const PlacedObject& blocker) const {
    const std::optional<Bounds> wall = volume_bounds(blocker);
    // With the soldier at x 0, the low end of his bounds is the offset from his position to his
    // front.
    const std::optional<Bounds> soldier = soldier_at(0.0f);
    if (!wall || !soldier) return std::nullopt;
    // Solves for the x at which his front meets the wall's near face: a wall ending at -100 and a
    // front offset of -0.5 put him at -99.5.
    return wall->max.x - soldier->min.x;
  }

  void gates() {
    const game::StageCheckpoints* sections = game::Analytics_Manager::CheckpointsOf(stage_.index);
    for (const PlacedObject* gate : gates_) {
      const PlacedObject* blocker = blocker_behind(gate->position().x);
      if (!blocker) {
        report(*gate, "no camera blocker less than 120 units behind the gate");
        continue;
      }
      const std::optional<float> stand = stand_at(*blocker);
      // Without section data, or without a volume on the blocker or the soldier, only the blocker
      // rule above applies to the gate.
      if (!sections || !stand) continue;
      const float x = *stand;
      // The sections run down in x from start through checkpoint00 to checkpoint01, with their
      // ends left out. For 0, -300 and -600, a stand at -299.5 is in the first and -300.5 in the
      // second, while exactly -300 is in neither and is reported.
      const bool in_a = sections->checkpoint00 < x && x < sections->start;
      const bool in_b = sections->checkpoint01 < x && x < sections->checkpoint00;
      if (!in_a && !in_b) {
        report(*gate, "falls with the soldier at x " + number(x) + " (stopped by " + blocker->path +
                          "), outside the stage's sections (" + number(sections->start) + " to " +
                          number(sections->checkpoint00) + " to " + number(sections->checkpoint01) + ")");
      }
    }
  }

  void boss() {
    // With no object to name, the finding is filed under the stage, and the rules about a boss's
    // surroundings have nothing to work on.
    if (bosses_.empty()) {
      report("(stage)", "no boss");
      return;
    }
    for (const PlacedObject* boss : bosses_) {
      const std::string& tag = boss->node->tag;
      if (tag == "Enemy" || tag == "EnemySoldier") {
        report(*boss, "the boss is tagged \"" + tag + "\": the enemies' passes would wake and clean it up");
      }
      const float x = boss->position().x;
      if (!blocker_behind(x)) report(*boss, "no camera blocker less than 120 units behind the boss");
      // The prelude has a least distance but no greatest. For a boss at -500 one at -380 serves
      // and one at -390 does not. Since the boss's blocker is less than 120 behind him, such a
      // prelude is reached before the blocker stops the run.
      const bool prelude_before = std::any_of(preludes_.begin(), preludes_.end(),
                                              [&](const PlacedObject* p) { return p->position().x >= x + kWakeReach; });
      if (!prelude_before) report(*boss, "no boss prelude at least 120 units behind the boss");
    }
  }

  // A blocker with nothing to bring down ahead of it stops the run for good.
  void stray_blockers() {
    for (const PlacedObject* blocker : blockers_) {
      const float bx = blocker->position().x;
      // The same open range as in blocker_behind, seen from the blocker. It need not be the
      // nearest one to its target: two blockers behind one gate both count as serving it.
      auto serves = [&](const PlacedObject* target) {
        return bx > target->position().x && bx < target->position().x + kWakeReach;
      };
      if (std::none_of(gates_.begin(), gates_.end(), serves) && std::none_of(bosses_.begin(), bosses_.end(), serves)) {
        report(*blocker,
               "a camera blocker with no gate or boss less than 120 units ahead: the run would stop for good");
      }
    }
  }

  const StageScene& stage_;
  Findings& findings_;
  float respawn_ = 0.0f;
  std::vector<const PlacedObject*> gates_, blockers_, bosses_, preludes_;
};

}  // namespace

// The constructor collects and run() reports; the object is gone when the call ends, so nothing
// carries over from one stage to the next.
void check_stage(const StageScene& stage, Findings& findings) { StageCheck(stage, findings).run(); }

}  // namespace content_check
