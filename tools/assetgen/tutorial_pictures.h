#pragma once
// The pictures on the tutorial panels, 256 x 256: each shows what its lesson asks the player
// to do, with pictograms only (the panel template carries the text).
#include "tools/assetgen/asset_catalogue.h"
#include "tools/assetgen/image.h"

namespace assetgen {

// `look` is one of the SpriteLook::tutorial_* values.
Image paint_tutorial_picture(SpriteLook look);

}  // namespace assetgen
