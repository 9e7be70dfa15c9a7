/*
 * Compares positions along x alone, so where an object stands across the lane makes no difference.
 */
#include "game/enemies/front_trigger.h"

#include "game/common/object_handles.h"
#include "game/stage/ST_Manager.h"

namespace game {

bool lies_behind_front_trigger(const engine::SceneObject& object) {
  const engine::SceneObject* front = resolved(ST_Manager::StageTriggerFront);
  return front && object.position().x >= front->position().x;
}

}  // namespace game
