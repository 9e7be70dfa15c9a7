#pragma once
// The four backgrounds behind the hit counter's "N HITS!" text, 256 x 128 with transparent
// surroundings: a comic burst, a ribbon, a paint splash and a slanted plate.
#include "tools/assetgen/image.h"

namespace assetgen {

Image paint_hit_counter_badge(int variant);

}  // namespace assetgen
