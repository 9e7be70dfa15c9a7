#pragma once
// Where across the lane the autoplay bot wants its soldier: out of the way of every bullet and
// shell that will reach his line soon and of blasts still burning there, and, among the safe
// places, in line with the nearest reward ahead, else with the enemy most worth shooting (a
// gate or the boss first, then the nearest) with no obstacle in the line of fire. It keeps to
// where it is when nothing is better, so the soldier does not dither.
#include <optional>

#include "app/autoplay/battlefield_view.h"

namespace app::autoplay {

// The enemy the soldier should shoot at, if any is awake ahead.
std::optional<Enemy> target_enemy(const BattlefieldView& view);

// The lane position (world z, within the lane) to steer to from current_z.
float choose_lane(const BattlefieldView& view, float current_z);

}  // namespace app::autoplay
