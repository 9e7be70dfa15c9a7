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
  const glm::vec3 target = soldier->position();
  x_off = target.x - own.x;
  z_off = own.z - target.z;
  // The ratio's arctangent, not the two-argument form: results stay within +-90 degrees. Level
  // with the soldier across the lane the ratio has no value: it faces along the lane, as the
  // arctangent's limit does (and towards +90 degrees where the soldier stands).
  if (x_off == 0.0f) {
    alpha = z_off < 0.0f ? -90.0f : 90.0f;
  } else {
    alpha = std::atan(z_off / x_off) * RadToDeg;
  }
  object().set_euler({0.0f, alpha + 90.0f, 0.0f});
}

}  // namespace game
