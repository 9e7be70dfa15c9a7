#pragma once
// The arcade menu's painted landscapes, 512 x 288, one per stage: background i shows the
// country of stage i + 1 (spring fields, autumn, winter, desert, the fortress at night).
#include "tools/assetgen/image.h"

namespace assetgen {

Image paint_arcade_background(int variant);

}  // namespace assetgen
