#pragma once
// Blasts (a grenade's, a destroyed machine's) stretch upward during their short life: their
// height scale grows by 3000 a second, width and depth unchanged.
#include <glm/vec3.hpp>

#include "engine/scene_object.h"

namespace game {

inline void stretch_blast_upward(engine::SceneObject& blast, float frame_time) {
  glm::vec3 scale = blast.local_scale();
  scale.y += 3000.0f * frame_time;
  blast.set_local_scale(scale);
}

}  // namespace game
