#pragma once
// The textures of enemies, obstacles and scenery: one look per surface, coloured by the
// stage's palette.
#include "tools/assetgen/asset_catalogue.h"
#include "tools/assetgen/image.h"

namespace assetgen {

// A tiling kTextureSize x kTextureSize texture; the ground is larger (ground_texture.h).
Image paint_surface(Surface surface, int stage);

}  // namespace assetgen
