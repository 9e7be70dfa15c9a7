#pragma once
// The pieces of the stage's screen effects and pop-ups: overlays stretched over the whole
// screen (the hit stain, the low-health edge, the flash of a destroyed enemy, black), the boom
// burst and the shout bubble under the pop-up words, the band of the boss warning and the
// brush band behind the word flashes. The words themselves are text of the templates.
#include "tools/assetgen/image.h"

namespace assetgen {

Image paint_hit_stain();          // 384 x 216, red splashes at the edges, clear in the middle
Image paint_low_health_edge();    // 256 x 144, a deep red edge, clear in the middle
Image paint_destroyed_flash();    // 256 x 144, warm light, brightest in the middle
Image paint_black();              // 8 x 8
Image paint_boom_burst();         // 256 x 160
Image paint_shout_bubble();       // 256 x 128
Image paint_boss_warning_band();  // 512 x 128, hazard stripes along a dark band
Image paint_word_flash_band();    // 512 x 128, a ragged dark brush stroke

}  // namespace assetgen
