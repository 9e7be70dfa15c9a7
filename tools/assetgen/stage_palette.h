#pragma once
// The colours of each stage: 1 spring green, 2 autumn brown, 3 winter white-grey,
// 4 desert sand, 5 the fortress at night. Stage 0 holds the player's own colours.
#include "tools/assetgen/image.h"

namespace assetgen {

struct StagePalette {
  Rgba camo_light, camo_mid, camo_dark;  // vehicle and gun paint, lightest first
  Rgba cloth, cloth_dark;                // uniforms
  Rgba concrete;
  Rgba wood;
  Rgba earth;         // sandbags and bare ground
  Rgba ground_cover;  // grass, leaves, snow or sand
  Rgba sky_top, sky_horizon;
  Rgba hills;
  Rgba light;  // sun or moon
};

// Stage 0 to 5; other numbers give stage 1.
const StagePalette& stage_palette(int stage);

}  // namespace assetgen
