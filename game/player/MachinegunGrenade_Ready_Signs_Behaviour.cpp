/*
 * Fades the sign's image between white and green for as long as it is updated, about a second each
 * way.
 */
#include "game/player/MachinegunGrenade_Ready_Signs_Behaviour.h"

#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "game/common/object_handles.h"

namespace game {

void MachinegunGrenade_Ready_Signs_Behaviour::on_start() {
  _picture = object().id();
  IsGettingGreen = true;
  // White is the upper end of the fade. Red and blue start equal and change by the same steps, so
  // testing red alone is enough.
  if (auto* image = object().get<engine::Image>()) {
    image->color = {1.0f, 1.0f, 1.0f, 1.0f};
  } else {
    engine::warn("MachinegunGrenade_Ready_Signs_Behaviour: \"" + object().name() + "\" has no Image");
  }
}

void MachinegunGrenade_Ready_Signs_Behaviour::on_update() {
  auto* image = part_of<engine::Image>(_picture);
  if (!image) return;
  const float t = delta_time();
  engine::Color& color = image->color;
  if (IsGettingGreen) {
    color = {color.r - t, 1.0f, color.b - t, 1.0f};
    // Past zero, the same frame goes on to the rising step: red 0.01 with a 0.02 s frame drops to
    // -0.01, then returns to 0.01.
    if (color.r > 0.0f) return;
    IsGettingGreen = false;
  }
  color = {color.r + t, 1.0f, color.b + t, 1.0f};
  if (color.r >= 1.0f) IsGettingGreen = true;
}

}  // namespace game
