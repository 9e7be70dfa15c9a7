#pragma once
// The floating health bar over a 3D object (enemies, the boss and its children): an instance of
// a bar template holding "Canvas" / "EN_H_Scrollbar" (the bar, a scrollbar) / "SlidingArea" /
// "Handle" (the coloured part), put first at its owner's screen point and then kept 80 pixels
// above it.
#include <glm/vec2.hpp>

#include "engine/color.h"
#include "engine/object_id.h"
#include "engine/routine.h"

namespace engine {
class SceneObject;
class UiRect;
class World;
}  // namespace engine

namespace game {

struct FloatingHealthBar {
  engine::ObjectId instance;
  engine::ObjectId scrollbar;
  engine::ObjectId handle;
};

// An instance of bar_template under parent, its bar at owner's screen point (also stored in
// position), full to fraction. Nothing (no parts) without a template or a stage camera.
FloatingHealthBar place_health_bar(engine::World& world, engine::ObjectId bar_template,
                                   const engine::SceneObject& owner, engine::SceneObject* parent, float fraction,
                                   glm::vec2& position);

// Puts the bar 80 pixels above owner's screen point, also stored in position.
void follow_health_bar(engine::World& world, engine::ObjectId scrollbar, const engine::SceneObject& owner,
                       glm::vec2& position);

// The layout rectangle of the bar, or nullptr once it is gone.
engine::UiRect* health_bar_rect(const engine::World& world, engine::ObjectId scrollbar);

// The bar's blink after a hit, as a routine of the bar's owner: the handle takes the blink colour
// for 0.1 s, then its own again.
engine::Routine blink_health_bar(engine::ObjectId handle, engine::Color blink, engine::Color own);

// What the bar shows; a kind with no full health has nothing to measure by.
inline float health_fraction(float health, float full) { return full > 0.0f ? health / full : 0.0f; }

}  // namespace game
