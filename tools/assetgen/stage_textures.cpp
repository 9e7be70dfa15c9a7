/*
 * Builds the textures of vehicles, obstacles and scenery by stacking layers on a square image.
 * paint_surface looks up the stage's palette, derives a seed and hands both to the painter of the
 * surface. A painter first covers the whole image with a base and then, as the surface needs, adds
 * seams, rivets, dirt and grain. The order matters, because a base overwrites what lies under it
 * and later layers tint what is already there. Small offsets added to the seed vary the noise from
 * layer to layer, so changing one changes the finished picture.
 */
#include "tools/assetgen/stage_textures.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/ground_texture.h"
#include "tools/assetgen/noise.h"
#include "tools/assetgen/stage_palette.h"
#include "tools/assetgen/texture_layers.h"

namespace assetgen {
namespace {

constexpr Rgba kSteel{0.34f, 0.34f, 0.36f};
constexpr Rgba kRust{0.50f, 0.24f, 0.10f};
constexpr Rgba kSoot{0.10f, 0.09f, 0.08f};

std::array<Rgba, 3> camo(const StagePalette& palette) {
  return {palette.camo_light, palette.camo_mid, palette.camo_dark};
}

// Shared finish of painted vehicles: worn paint, soot at the bottom, grain.
void weather_vehicle(Image& image, std::uint32_t seed) {
  vary_brightness(image, 0.10f, 8, seed);
  // With 16 cells across and 2 down, a noise cell is 8 pixels wide and 64 tall, which draws the
  // soot out into vertical streaks.
  stain(image, kSoot, {16, 2}, 0.62f, 0.35f, seed + 1u);
  add_grain(image, 0.05f, seed + 2u);
}

// The level seams lie at y = 8, 40, 72 and 104, and the rivet rows at 12, 44, 76 and 108 follow 4
// pixels below them, so both offsets have to move together. Spacings that divide 128 keep the
// pattern even across the tile's edge.
void paint_tank(Image& image, const StagePalette& palette, std::uint32_t seed) {
  paint_camouflage(image, camo(palette), 3, seed);
  paint_seams(image, {64, 32}, {0, 8}, 0.35f);
  paint_rivets(image, {16, 32}, {8, 12}, 1.6f);
  weather_vehicle(image, seed + 10u);
}

// The middle colour also takes the place of the darkest, which leaves a two-tone paint.
void paint_flak_gun(Image& image, const StagePalette& palette, std::uint32_t seed) {
  paint_camouflage(image, {palette.camo_light, palette.camo_mid, palette.camo_mid}, 5, seed);
  paint_seams(image, {0, 64}, {0, 20}, 0.40f);
  paint_rivets(image, {16, 64}, {4, 26}, 1.4f);
  weather_vehicle(image, seed + 10u);
}

void paint_turret(Image& image, const StagePalette& palette, std::uint32_t seed) {
  image.fill([&](glm::vec2 p) {
    // Plates 64 x 32 laid like bricks, each a little lighter or darker, with dark joints.
    const int row = static_cast<int>(p.y) / 32;
    const float shifted = p.x + static_cast<float>(row % 2) * 32.0f;
    // The remainder makes the half plates at both ends of a shifted row one plate: x = 100 gives
    // shifted 132 and column 2, which becomes 0, just as x = 10 gives shifted 42 and column 0.
    const int column = (static_cast<int>(shifted) / 64) % 2;
    const Rgba plate = shade(palette.camo_mid, 0.9f + 0.2f * lattice_hash(column, row, seed));
    return std::fmod(shifted, 64.0f) < 1.5f ? shade(plate, 0.55f) : plate;
  });
  stain(image, palette.camo_dark, {4, 4}, 0.58f, 0.8f, seed + 1u);
  // The fill above darkened only the upright joints, so the level ones between rows are drawn
  // here.
  paint_seams(image, {0, 32}, {0, 0}, 0.45f);
  paint_rivets(image, {8, 32}, {4, 4}, 1.3f);
  weather_vehicle(image, seed + 10u);
}

void paint_armoured_car(Image& image, const StagePalette& palette, std::uint32_t seed) {
  paint_stripes(image, camo(palette), seed);
  paint_seams(image, {32, 64}, {16, 40}, 0.30f);
  paint_rivets(image, {32, 64}, {8, 46}, 1.4f);
  weather_vehicle(image, seed + 10u);
}

// The dots go on before the seams and rivets, so plate edges stay on top of the pattern. Their
// seeds run from seed + 5 to seed + 9, just below seed + 10, where the weathering starts.
void paint_heavy_tank(Image& image, const StagePalette& palette, std::uint32_t seed) {
  paint_camouflage(image, camo(palette), 4, seed);
  paint_dots(image, palette.camo_light, 8, 0.45f, 1.5f, seed + 5u);
  paint_dots(image, palette.camo_dark, 16, 0.6f, 2.0f, seed + 6u);
  paint_seams(image, {64, 64}, {32, 4}, 0.40f);
  paint_rivets(image, {8, 64}, {4, 10}, 1.5f);
  weather_vehicle(image, seed + 10u);
}

void paint_bunker(Image& image, const StagePalette& palette, std::uint32_t seed) {
  image.fill([&](glm::vec2) { return palette.concrete; });
  vary_brightness(image, 0.12f, 6, seed);
  // Board marks of the formwork, then camouflage paint washed over the concrete.
  paint_seams(image, {0, 16}, {0, 0}, 0.18f);
  stain(image, palette.camo_mid, {3, 3}, 0.50f, 0.55f, seed + 1u);
  stain(image, palette.camo_dark, {3, 3}, 0.58f, 0.45f, seed + 2u);
  stain(image, kSoot, {24, 2}, 0.60f, 0.30f, seed + 3u);
  add_grain(image, 0.09f, seed + 4u);
}

void paint_concrete_block(Image& image, const StagePalette& palette, std::uint32_t seed) {
  image.fill([&](glm::vec2) { return palette.concrete; });
  vary_brightness(image, 0.15f, 5, seed);
  paint_dots(image, shade(palette.concrete, 0.75f), 4, 0.35f, 0.9f, seed + 1u);
  // Cracks follow the ridges of a noise field.
  image.adjust([seed](glm::vec2 p, Rgba pixel) {
    // The noise passes through 0.5 along thin winding lines, so keeping only values from 0.492 to
    // 0.508 leaves cracks; a larger limit widens them.
    const float ridge = std::abs(tiled_noise(p, {4, 4}, 3, seed + 2u) - 0.5f);
    return ridge < 0.008f ? shade(pixel, 0.55f) : pixel;
  });
  stain(image, palette.ground_cover, {4, 2}, 0.62f, 0.30f, seed + 3u);
  add_grain(image, 0.10f, seed + 4u);
}

void paint_machine_gun_nest(Image& image, const StagePalette& palette, std::uint32_t seed) {
  const Rgba sacking = mix(palette.earth, palette.cloth, 0.45f);
  image.fill([&](glm::vec2 p) {
    // Sandbags 32 x 16, every other row shifted by half a bag.
    const int row = static_cast<int>(p.y) / 16;
    const float x = std::fmod(p.x + static_cast<float>(row % 2) * 16.0f, 32.0f);
    const float y = std::fmod(p.y, 16.0f);
    const float across = (x - 16.0f) / 16.0f;
    const float down = (y - 8.0f) / 8.0f;
    // Falls from 1 at the middle of a bag to 0 at its rim. The fourth power across and the square
    // down keep the bag flat along its length: at x = 24, y = 8 the value is still 1 - 0.0625 =
    // 0.94. In the corners it would reach -1, and the clamp keeps that out of the square root
    // below.
    const float edge = std::clamp(1.0f - (across * across * across * across + down * down), 0.0f, 1.0f);
    const int bag = (static_cast<int>(p.x + static_cast<float>(row % 2) * 16.0f) / 32) % 4;
    const Rgba bag_colour = shade(sacking, 0.85f + 0.3f * lattice_hash(bag, row, seed));
    return mix(shade(palette.earth, 0.45f), bag_colour, std::sqrt(edge));
  });
  stain(image, palette.ground_cover, {6, 6}, 0.60f, 0.35f, seed + 1u);
  add_grain(image, 0.10f, seed + 2u);
}

void paint_gate(Image& image, const StagePalette& palette, std::uint32_t seed) {
  const Rgba wood = mix(palette.wood, palette.camo_light, 0.35f);
  image.fill([&](glm::vec2 p) {
    // Planks 16 wide with grain running down them.
    const int plank = static_cast<int>(p.x) / 16;
    // Noise cells 4 pixels wide and 64 tall make streaks down the plank, and the plank number in
    // the seed stops the grain from running on into the neighbour.
    const float grain = tiled_noise(p, {32, 2}, 3, seed + static_cast<std::uint32_t>(plank));
    const Rgba colour = shade(wood, 0.8f + 0.3f * grain + 0.1f * lattice_hash(plank, 0, seed));
    return std::fmod(p.x, 16.0f) < 1.2f ? shade(colour, 0.4f) : colour;
  });
  for (float band : {30.0f, 98.0f}) {
    image.paint(box({64.0f, band}, {64.0f, 7.0f}), mix(kSteel, palette.camo_dark, 0.4f));
    image.paint(box({64.0f, band - 6.0f}, {64.0f, 1.0f}), Rgba{1.0f, 1.0f, 1.0f, 0.15f});
  }
  stain(image, kRust, {8, 8}, 0.60f, 0.5f, seed + 1u);
  stain(image, palette.ground_cover, {6, 3}, 0.62f, 0.45f, seed + 3u);
  // The rows fall at y = 30 and 98, the middles of the two bands, so offset and spacing must
  // follow the band positions. They come after the rust because a rivet takes its colour from the
  // pixel beneath it.
  paint_rivets(image, {16, 68}, {8, 30}, 2.0f);
  add_grain(image, 0.06f, seed + 2u);
}

void paint_uniform(Image& image, const StagePalette& palette, std::uint32_t seed) {
  paint_camouflage(image, {palette.cloth, mix(palette.cloth, palette.cloth_dark, 0.6f), palette.cloth_dark}, 6, seed);
  // A fine weave: threads every two pixels, lighter along one direction.
  image.adjust([](glm::vec2 p, Rgba pixel) {
    // The sum steps diagonally: 0 and 1 are lit, 2 and 3 are dark, then it repeats. The period of
    // 4 divides 128, so the weave runs on unbroken across the edges.
    const bool lit = (static_cast<int>(p.x) + static_cast<int>(p.y)) % 4 < 2;
    return shade(pixel, lit ? 1.04f : 0.96f);
  });
  vary_brightness(image, 0.08f, 8, seed + 1u);
  stain(image, palette.earth, {4, 4}, 0.64f, 0.35f, seed + 2u);
}

void paint_hedgehogs(Image& image, const StagePalette& palette, std::uint32_t seed) {
  image.fill([&](glm::vec2) { return mix(kSteel, palette.camo_dark, 0.3f); });
  vary_brightness(image, 0.15f, 8, seed);
  // The low threshold lets this rust spread widely; the next layer adds smaller, darker spots with
  // a higher one.
  stain(image, kRust, {6, 6}, 0.50f, 0.8f, seed + 1u);
  stain(image, shade(kRust, 0.7f), {12, 12}, 0.60f, 0.6f, seed + 2u);
  // Weather of the stage (frost, dust, mud) settles on the steel.
  stain(image, palette.ground_cover, {5, 5}, 0.62f, 0.5f, seed + 3u);
  paint_seams(image, {0, 64}, {0, 32}, 0.3f);
  add_grain(image, 0.10f, seed + 4u);
}

// Heavy armour: thick plates in the stage's camouflage, bolted, with a band of red and white
// warning stripes across it, so the boss stands out at a glance.
void paint_boss_armour(Image& image, const StagePalette& palette, std::uint32_t seed) {
  paint_camouflage(image, camo(palette), 2, seed);
  paint_seams(image, {64, 64}, {0, 0}, 0.55f);
  paint_rivets(image, {8, 64}, {4, 6}, 1.8f);
  // Together with the rows before, this puts rivets 6 pixels either side of the level seams at y =
  // 0 and 64: 6 and 122 around the tile's edge, 58 and 70 around the middle.
  paint_rivets(image, {8, 64}, {4, 58}, 1.8f);
  constexpr Rgba kWarningRed{0.72f, 0.08f, 0.06f};
  constexpr Rgba kWarningWhite{0.92f, 0.90f, 0.84f};
  image.adjust([&](glm::vec2 p, Rgba pixel) {
    if (p.y < 40.0f || p.y >= 56.0f) return pixel;
    // Diagonal stripes 16 pixels wide, so that they meet again across the texture's edge.
    const bool red = static_cast<int>(std::floor((p.x + p.y) / 16.0f)) % 2 == 0;
    return mix(pixel, red ? kWarningRed : kWarningWhite, 0.85f);
  });
  weather_vehicle(image, seed + 10u);
}

// Boards 16 pixels high with grain along them, framed by a darker border board.
Rgba board(glm::vec2 p, Rgba wood, std::uint32_t seed) {
  const int row = static_cast<int>(p.y) / 16;
  // Noise cells 64 pixels wide and 4 tall lay the grain along the board, and the row in the seed
  // gives neighbouring boards different grain.
  const float grain = tiled_noise(p, {2, 32}, 3, seed + static_cast<std::uint32_t>(row));
  const Rgba colour = shade(wood, 0.8f + 0.3f * grain + 0.1f * lattice_hash(0, row, seed));
  return std::fmod(p.y, 16.0f) < 1.2f ? shade(colour, 0.45f) : colour;
}

// The border strips are 10 pixels wide. The diagonal brace comes last and reaches 84 pixels from
// the centre, past the frame's inner corners at about 76, so its ends lie on the frame.
void frame_crate(Image& image, Rgba wood) {
  for (glm::vec2 centre : {glm::vec2{64.0f, 5.0f}, glm::vec2{64.0f, 123.0f}}) {
    image.paint(box(centre, {64.0f, 5.0f}), shade(wood, 0.7f));
  }
  for (glm::vec2 centre : {glm::vec2{5.0f, 64.0f}, glm::vec2{123.0f, 64.0f}}) {
    image.paint(box(centre, {5.0f, 64.0f}), shade(wood, 0.7f));
  }
  image.paint(turned_box({64.0f, 64.0f}, {84.0f, 4.5f}, 0.785f), shade(wood, 0.75f));
}

void paint_ammo_crate(Image& image, const StagePalette& palette, std::uint32_t seed) {
  const Rgba wood = mix(palette.wood, palette.camo_mid, 0.45f);
  image.fill([&](glm::vec2 p) { return board(p, wood, seed); });
  frame_crate(image, wood);
  // A stencilled yellow band, readable at a glance as "ammunition".
  image.paint(box({64.0f, 64.0f}, {30.0f, 9.0f}, 2.0f), Rgba{0.92f, 0.78f, 0.22f});
  for (float x : {46.0f, 58.0f, 70.0f, 82.0f}) image.paint(box({x, 64.0f}, {3.0f, 5.0f}), shade(wood, 0.35f));
  // Starting at 5 with a spacing of 118 gives just 5 and 123 in both directions, one rivet in each
  // corner of the frame.
  paint_rivets(image, {118, 118}, {5, 5}, 2.0f);
  add_grain(image, 0.06f, seed + 1u);
}

void paint_medical_crate(Image& image, const StagePalette& palette, std::uint32_t seed) {
  const Rgba paint = mix(Rgba{0.92f, 0.92f, 0.88f}, palette.wood, 0.12f);
  image.fill([&](glm::vec2 p) { return board(p, paint, seed); });
  frame_crate(image, paint);
  image.paint(circle({64.0f, 64.0f}, 34.0f), Rgba{0.96f, 0.96f, 0.94f});
  image.paint(unite(box({64.0f, 64.0f}, {26.0f, 9.0f}), box({64.0f, 64.0f}, {9.0f, 26.0f})), Rgba{0.82f, 0.1f, 0.1f});
  stain(image, palette.earth, {4, 4}, 0.66f, 0.35f, seed + 1u);
  add_grain(image, 0.05f, seed + 2u);
}

void paint_fuel_drums(Image& image, const StagePalette& palette, std::uint32_t seed) {
  image.fill([&](glm::vec2 p) {
    // Rolled ribs around the drum every 32 pixels, the paint lighter on their crests.
    const float rib = std::cos(p.y / 32.0f * 6.2832f);
    return shade(mix(palette.camo_mid, kSteel, 0.3f), 0.9f + 0.12f * rib);
  });
  image.paint(box({64.0f, 16.0f}, {64.0f, 5.0f}), Rgba{0.85f, 0.82f, 0.75f});
  // This band and the one at y = 16 lie in troughs of the rib wave, where the cosine is -1. They
  // are 64 pixels apart, so they repeat evenly when the texture is tiled.
  image.paint(box({64.0f, 80.0f}, {64.0f, 5.0f}), Rgba{0.85f, 0.82f, 0.75f});
  stain(image, kRust, {8, 4}, 0.58f, 0.6f, seed + 1u);
  stain(image, kSoot, {4, 16}, 0.64f, 0.4f, seed + 2u);
  add_grain(image, 0.07f, seed + 3u);
}

void paint_water(Image& image, const StagePalette& palette, std::uint32_t seed) {
  const Rgba deep = mix(Rgba{0.10f, 0.28f, 0.36f}, palette.camo_dark, 0.2f);
  const Rgba shallow = mix(Rgba{0.24f, 0.50f, 0.56f}, palette.ground_cover, 0.15f);
  image.fill([&](glm::vec2 p) {
    const float swell = tiled_noise(p, {3, 6}, 4, seed);
    // Stretches the contrast: noise below about 0.14 is fully deep, above about 0.86 fully
    // shallow, and 0.5 stays halfway.
    return mix(deep, shallow, std::clamp(swell * 1.4f - 0.2f, 0.0f, 1.0f));
  });
  // Streaks of light along the current.
  image.adjust([seed](glm::vec2 p, Rgba pixel) {
    const float ridge = std::abs(tiled_noise(p, {2, 4}, 2, seed + 1u) - 0.5f);
    return ridge < 0.008f ? mix(pixel, Rgba{0.85f, 0.95f, 1.0f}, 0.45f) : pixel;
  });
}

void paint_water_ripples(Image& image, std::uint32_t seed) {
  image.fill([&](glm::vec2 p) {
    // 0 where the noise is 0.5 and 1 at its extremes, so the bright lines, at a factor of 1.3,
    // follow the middle value and the rest falls off towards 0.8.
    const float ripple = std::abs(tiled_noise(p, {8, 8}, 3, seed) - 0.5f) * 2.0f;
    return shade(Rgba{0.5f, 0.5f, 0.5f}, 0.8f + 0.5f * (1.0f - ripple));
  });
}

}  // namespace

Image paint_surface(Surface surface, int stage) {
  const StagePalette& palette = stage_palette(stage);
  // Each surface and stage has a seed of its own, fixed so regeneration is byte-identical.
  const std::uint32_t seed = static_cast<std::uint32_t>(surface) * 1000u + static_cast<std::uint32_t>(stage) * 17u + 1u;
  Image image(kTextureSize, kTextureSize, palette.camo_light);
  switch (surface) {
    case Surface::bunker:
      paint_bunker(image, palette, seed);
      break;
    case Surface::tank:
      paint_tank(image, palette, seed);
      break;
    case Surface::flak_gun:
      paint_flak_gun(image, palette, seed);
      break;
    case Surface::turret:
      paint_turret(image, palette, seed);
      break;
    case Surface::machine_gun_nest:
      paint_machine_gun_nest(image, palette, seed);
      break;
    case Surface::armoured_car:
      paint_armoured_car(image, palette, seed);
      break;
    case Surface::heavy_tank:
      paint_heavy_tank(image, palette, seed);
      break;
    case Surface::gate:
      paint_gate(image, palette, seed);
      break;
    case Surface::enemy_uniform:
    case Surface::player_uniform:
      paint_uniform(image, palette, seed);
      break;
    case Surface::hedgehogs:
      paint_hedgehogs(image, palette, seed);
      break;
    case Surface::concrete_block:
      paint_concrete_block(image, palette, seed);
      break;
    case Surface::boss_armour:
      paint_boss_armour(image, palette, seed);
      break;
    case Surface::ammo_crate:
      paint_ammo_crate(image, palette, seed);
      break;
    case Surface::medical_crate:
      paint_medical_crate(image, palette, seed);
      break;
    case Surface::fuel_drums:
      paint_fuel_drums(image, palette, seed);
      break;
    case Surface::sandbags:
      // The same painter as the nest; only the seed differs, which gives other bag shades and
      // stains.
      paint_machine_gun_nest(image, palette, seed);
      break;
    case Surface::water:
      paint_water(image, palette, seed);
      break;
    case Surface::water_ripples:
      paint_water_ripples(image, seed);
      break;
    case Surface::ground:
      // The ground has a size of its own, so its painter's image is returned and the one prepared
      // above is dropped.
      return paint_ground_texture(palette, seed);
  }
  return image;
}

}  // namespace assetgen
