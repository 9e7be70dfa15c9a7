#pragma once
// Where across the lane the autoplay bot wants its soldier: out of the way of every bullet and
// shell that will reach his line soon and of blasts still burning there, and, among the safe
// places, in line with the nearest awake enemy ahead (every one left standing costs adrenaline
// when the line passes it; crates and drums only when no enemy is awake) with no obstacle in
// the line of fire, or with a reward that lies nearer than that enemy. It keeps to where it is
// when nothing is better, so the soldier does not dither.
#include <optional>

#include "app/autoplay/battlefield_view.h"

namespace app::autoplay {

// The enemy the soldier should shoot at: the nearest awake ahead, a crate only without one.
std::optional<Enemy> target_enemy(const BattlefieldView& view);

// The lane position (world z, within the lane) to steer to from current_z.
float choose_lane(const BattlefieldView& view, float current_z);

}  // namespace app::autoplay
