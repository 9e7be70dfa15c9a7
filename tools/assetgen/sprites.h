#pragma once
// Paints any sprite of the catalogue.
#include "tools/assetgen/asset_catalogue.h"
#include "tools/assetgen/image.h"

namespace assetgen {

Image paint_sprite(const SpriteAsset& sprite);

}  // namespace assetgen
