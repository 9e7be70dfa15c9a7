#pragma once
// When the autoplay bot throws its ready grenade: the grenade flies straight ahead and bursts
// on the first awake enemy it meets, so only when the soldier stands in line with a gate, the
// boss or one of its guns, or with a group of enemies near enough to share the blast.
#include "app/autoplay/battlefield_view.h"

namespace app::autoplay {

bool worth_a_grenade(const BattlefieldView& view);

}  // namespace app::autoplay
