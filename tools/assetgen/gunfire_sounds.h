#pragma once
// Weapon and impact sounds: shots near and far, the machine-gun burst, the cannon, the
// explosions, bullet hits, the clip's ping, reloading, the grenade's throw and the player
// being hit.
#include <cstdint>

#include "tools/assetgen/sound.h"

namespace assetgen {

enum class Distance { near, far };

// One shot; `weight` 0 is a light gun, 1 a heavy rifle.
Sound gunshot(Distance distance, float weight, std::uint32_t seed);
Sound machine_gun_burst(int shots, float interval, std::uint32_t seed);
Sound cannon_shot(std::uint32_t seed);
// An explosion lasting about `seconds`; `brightness` 0 is a dull boom, 1 a sharp blast.
Sound explosion(float seconds, float brightness, std::uint32_t seed);
Sound bullet_hit(std::uint32_t seed);
Sound clip_ping();
Sound reload(std::uint32_t seed);
Sound grenade_throw(std::uint32_t seed);
Sound player_hit(std::uint32_t seed);

}  // namespace assetgen
