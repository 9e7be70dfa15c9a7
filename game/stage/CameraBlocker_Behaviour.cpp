/*
 * Passes the soldier's contact to ST_Manager, which decides whether the run stops; the blocker
 * goes either way.
 */
#include "game/stage/CameraBlocker_Behaviour.h"

#include "engine/world.h"
#include "game/stage/ST_Manager.h"

namespace game {

void CameraBlocker_Behaviour::on_contact(engine::SceneObject& other) {
  if (!other.compare_tag("Player01")) return;
  ST_Manager::CameraBlockGetsHit();
  world().remove(object());
}

}  // namespace game
