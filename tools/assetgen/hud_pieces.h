#pragma once
// Plain pieces for HUD and menu layouts: the touch pad, the pause button, a panel, a button
// and a white square for bars. Light colours, so the scenes can tint them.
#include "tools/assetgen/image.h"

namespace assetgen {

Image paint_pad();           // 256 x 256
Image paint_pause_button();  // 128 x 128
Image paint_panel();         // 256 x 256
Image paint_button();        // 256 x 96
Image paint_white();         // 8 x 8

}  // namespace assetgen
