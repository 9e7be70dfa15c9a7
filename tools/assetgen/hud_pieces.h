#pragma once
// Plain pieces for HUD and menu layouts: the touch pad, the pause button, a panel, a button
// and a white square for bars. Light colours, so the scenes can tint them.
#include "tools/assetgen/image.h"

namespace assetgen {

Image paint_pad();           // 256 x 256
Image paint_pause_button();  // 128 x 128
Image paint_panel();         // 256 x 256
Image paint_button();        // 256 x 96
// 8 x 64, white fading in towards the bottom: a faint glow along the screen's lower edge at
// rest that shows red when the end barrier flashes.
Image paint_end_barrier_glow();
Image paint_white();  // 8 x 8

}  // namespace assetgen
