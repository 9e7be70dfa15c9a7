/*
 * Sets the signed speed once at start, from the first fragment the name holds, and leaves the
 * motion to the inherited shuttle().
 */
#include "game/enemies/EnemyMovementHorizontal_Behaviour.h"

#include "engine/scene_object.h"
#include "game/common/name_holds.h"

namespace game {

void EnemyMovementHorizontal_Behaviour::on_start() {
  const std::string& name = object().name();
  if (name_holds(name, "Tank")) {
    MovingSpeed = -8.0f;
  } else if (name_holds(name, "PSWagen")) {
    MovingSpeed = 4.0f;
  } else {
    MovingSpeed = 0.0f;
  }
}

void EnemyMovementHorizontal_Behaviour::on_update() { shuttle(); }

}  // namespace game
