/*
 * Turns one catalogue entry into a finished picture by dispatching on its look. The simple
 * drawings are made here, by placing a drawing function at the centre of a blank canvas with a
 * scale that suits the canvas size; the rest come ready-made from dedicated painters. Nothing is
 * kept between calls, and the caller gets an image of its own.
 */
#include "tools/assetgen/sprites.h"

#include "tools/assetgen/arcade_backgrounds.h"
#include "tools/assetgen/effect_sprites.h"
#include "tools/assetgen/hit_counter_badges.h"
#include "tools/assetgen/hud_pieces.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/tutorial_pictures.h"

namespace assetgen {
namespace {

// An icon on a square canvas of `size` pixels.
Image icon(int size, void (*draw)(Image&, Placement)) {
  Image image(size, size);
  const float half = static_cast<float>(size) * 0.5f;
  // The scale grows with the canvas: 128 pixels give scale 1 and centre {64, 64}, while 64 pixels
  // would give scale 0.5 and centre {32, 32}.
  draw(image, {{half, half}, static_cast<float>(size) / 128.0f});
  return image;
}

// A weapon, twice as wide as tall.
Image weapon(void (*draw)(Image&, Placement)) {
  Image image(256, 128);
  draw(image, {{128, 64}, 2.0f});
  return image;
}

}  // namespace

Image paint_sprite(const SpriteAsset& sprite) {
  // The variant is an on/off switch for the grenade button and the star, but a number passed on
  // unchanged for the badge and the arcade background.
  const bool on = sprite.variant != 0;
  switch (sprite.look) {
    case SpriteLook::rifle:
      return weapon(draw_rifle);
    case SpriteLook::machine_gun:
      return weapon(draw_machine_gun);
    case SpriteLook::grenade_button: {
      Image image(128, 128);
      draw_grenade_button(image, {{64, 64}, 1.0f}, on);
      return image;
    }
    case SpriteLook::star: {
      Image image(128, 128);
      draw_star(image, {{64, 64}, 1.0f}, on);
      return image;
    }
    case SpriteLook::health:
      return icon(128, draw_medical_kit);
    case SpriteLook::gold:
      return icon(128, draw_coins);
    case SpriteLook::double_shot:
      return icon(128, draw_bullet_pair);
    case SpriteLook::power:
      return icon(128, draw_power_bolt);
    case SpriteLook::hit_counter_badge:
      return paint_hit_counter_badge(sprite.variant);
    case SpriteLook::arcade_background:
      return paint_arcade_background(sprite.variant);
    case SpriteLook::pad:
      return paint_pad();
    case SpriteLook::pause_button:
      return paint_pause_button();
    case SpriteLook::panel:
      return paint_panel();
    case SpriteLook::button:
      return paint_button();
    case SpriteLook::end_barrier_glow:
      return paint_end_barrier_glow();
    case SpriteLook::white:
      return paint_white();
    case SpriteLook::hit_stain:
      return paint_hit_stain();
    case SpriteLook::low_health_edge:
      return paint_low_health_edge();
    case SpriteLook::destroyed_flash:
      return paint_destroyed_flash();
    case SpriteLook::black:
      return paint_black();
    case SpriteLook::boom_burst:
      return paint_boom_burst();
    case SpriteLook::shout_bubble:
      return paint_shout_bubble();
    case SpriteLook::boss_warning_band:
      return paint_boss_warning_band();
    case SpriteLook::word_flash_band:
      return paint_word_flash_band();
    // Looks without a case above are taken for tutorial pictures, and one that painter does not
    // know either comes out as a bare card, not as an error.
    default:
      return paint_tutorial_picture(sprite.look);
  }
}

}  // namespace assetgen
