#pragma once
// Pictures of the game's things (weapons, grenade, star, medical kit, gold, bullets, power),
// each drawn on the 128 x 128 design grid so icons and tutorial pictures share them.
#include "tools/assetgen/image.h"
#include "tools/assetgen/sprite_style.h"

namespace assetgen {

void draw_rifle(Image& image, Placement at);
void draw_machine_gun(Image& image, Placement at);
void draw_grenade(Image& image, Placement at, bool ready);
void draw_star(Image& image, Placement at, bool won);
void draw_medical_kit(Image& image, Placement at);
void draw_coins(Image& image, Placement at);
void draw_bullet_pair(Image& image, Placement at);
void draw_power_bolt(Image& image, Placement at);

// The grenade button: the grenade on a disc that glows once the grenade is ready.
void draw_grenade_button(Image& image, Placement at, bool ready);

}  // namespace assetgen
