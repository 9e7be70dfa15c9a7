#pragma once
// The game's own icon, for the desktop window and the web page's home-screen entry: a
// soldier's helmet over a hedgerow against a dusk sky, painted edge to edge so a phone may
// crop it to any shape (the picture keeps to the middle four fifths).
#include "tools/assetgen/image.h"

namespace assetgen {

Image paint_program_icon(int size);

}  // namespace assetgen
