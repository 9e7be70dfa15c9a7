#include "game/enemies/ShotSpawn_Autoaim_Behaviour.h"

#include <cmath>

#include "engine/world.h"
#include "game/stage/ST_Manager.h"

namespace game {

void ShotSpawn_Autoaim_Behaviour::on_update() { Autoaiming(); }

void ShotSpawn_Autoaim_Behaviour::Autoaiming() {
  if (!ST_Manager::Player01IsOnStage) return;
  const engine::SceneObject* soldier = world().resolve(ST_Manager::Player01);
  if (!soldier) return;
  const glm::vec3 own = object().position();
  x_off = soldier->position().x - own.x;
  z_off = own.z - soldier->position().z;
  // The ratio's arctangent, not the two-argument form: results stay within +-90 degrees. Level
  // with the soldier on both axes the ratio is 0/0; that case faces along the lane like the
  // other level ones instead of turning to a NaN.
  if (x_off == 0.0f && z_off == 0.0f) {
    alpha = 90.0f;
  } else {
    alpha = std::atan(z_off / x_off) * RadToDeg;
  }
  object().set_euler({0.0f, alpha + 90.0f, 0.0f});
}

}  // namespace game
