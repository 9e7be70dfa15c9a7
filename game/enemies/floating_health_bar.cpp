/*
 * A bar is a screen-space copy of a template, tied to its owner only by projecting the owner's
 * position through the stage camera. Placing it returns ids for its parts; the caller keeps those
 * ids and the screen position and passes them back to have the bar follow or blink. Ids are
 * resolved anew at each use, so a bar or camera that has gone ends the call early.
 */
#include "game/enemies/floating_health_bar.h"

#include "engine/render/camera.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/enemies/hit_flash.h"
#include "game/stage/ST_Manager.h"

namespace game {

namespace {

constexpr glm::vec2 kBarAboveOwner{0.0f, 80.0f};

// The stage camera, through which the bars follow their owners.
const engine::Camera* stage_camera(const engine::World& world) {
  const engine::SceneObject* camera = world.resolve(ST_Manager::MainCamera);
  return camera ? camera->get<engine::Camera>() : nullptr;
}

glm::vec2 screen_point(const engine::World& world, const engine::Camera& camera, const engine::SceneObject& owner) {
  const glm::vec2 screen = engine::screen_size(world);
  // The projection's depth is dropped; only the screen x and y are kept.
  return glm::vec2(engine::world_to_screen(camera, owner.position(), screen.x, screen.y));
}

}  // namespace

FloatingHealthBar place_health_bar(engine::World& world, engine::ObjectId bar_template,
                                   const engine::SceneObject& owner, engine::SceneObject* parent, float fraction,
                                   glm::vec2& position) {
  const engine::SceneObject* original = world.resolve(bar_template);
  const engine::Camera* camera = stage_camera(world);
  // Without a template or camera nothing is created, the ids come back empty and position keeps
  // its old value.
  if (!original || !camera) return {};
  position = screen_point(world, *camera, owner);
  engine::SceneObject& instance = world.instantiate(*original, parent);
  engine::SceneObject* bar = instance.child("Canvas/EN_H_Scrollbar");
  engine::SceneObject* handle = bar ? bar->child("SlidingArea/Handle") : nullptr;
  // A child missing from the template leaves its id empty, and the later steps skip it.
  FloatingHealthBar parts{instance.id(), bar ? bar->id() : engine::ObjectId{},
                          handle ? handle->id() : engine::ObjectId{}};
  if (auto* rect = bar ? bar->get<engine::UiRect>() : nullptr) rect->set_screen_position(position);
  if (auto* scrollbar = bar ? bar->get<engine::Scrollbar>() : nullptr) scrollbar->set_size(fraction);
  return parts;
}

void follow_health_bar(engine::World& world, engine::ObjectId scrollbar, const engine::SceneObject& owner,
                       glm::vec2& position) {
  engine::UiRect* rect = health_bar_rect(world, scrollbar);
  const engine::Camera* camera = stage_camera(world);
  if (!rect || !camera) return;
  // An owner projected to (400, 300) puts the bar at (400, 380).
  position = screen_point(world, *camera, owner) + kBarAboveOwner;
  rect->set_screen_position(position);
}

engine::UiRect* health_bar_rect(const engine::World& world, engine::ObjectId scrollbar) {
  const engine::SceneObject* bar = world.resolve(scrollbar);
  // Null means either that the bar has gone or that it has no rectangle.
  return bar ? bar->get<engine::UiRect>() : nullptr;
}

// The handle is passed by id because its object may be removed during the wait. The caller
// supplies the resting colour, so a blink that starts during another doesn't take the flash colour
// for the bar's own.
engine::Routine blink_health_bar(engine::ObjectId handle, engine::Color blink, engine::Color own) {
  tint(handle, blink);
  co_await engine::wait_seconds(kHitFlashSeconds);
  tint(handle, own);
}

}  // namespace game
