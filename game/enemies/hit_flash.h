#pragma once
// The flash of an enemy or an enemy shell that is hit: its mesh colour goes white-hot for
// 0.1 s, then to the resting grey.
#include "engine/color.h"
#include "engine/object_id.h"
#include "engine/routine.h"
#include "engine/scene_object.h"

namespace game {

inline constexpr engine::Color kHitFlashColor{5.0f, 5.0f, 5.0f, 1.0f};
inline constexpr engine::Color kHitRestColor{0.8f, 0.8f, 0.8f, 1.0f};
inline constexpr float kHitFlashSeconds = 0.1f;

// The colour of the part's mesh; no part, or a part without a mesh, is left alone.
void set_mesh_color(engine::SceneObject* part, const engine::Color& color);

// The whole flash of the part held by id, as a routine of whoever is hit (the boss and its
// children); it ends with its host.
engine::Routine flash_mesh(engine::ObjectId part);

}  // namespace game
