#pragma once
// The lane's ground: a large tiling texture with detail at the camera's scale (grass blades,
// pebbles, bare patches, scorch marks), so that a texel stays about a pixel on a phone.
#include "tools/assetgen/image.h"
#include "tools/assetgen/stage_palette.h"

namespace assetgen {

// Texels across one tile; the stage scenes repeat it every kGroundTileUnits world units.
inline constexpr int kGroundTextureSize = 512;
inline constexpr float kGroundTileUnits = 50.0f;

Image paint_ground_texture(const StagePalette& palette, std::uint32_t seed);

}  // namespace assetgen
