#pragma once
// Synthesizes any sound of the catalogue that is not speech.
#include "tools/assetgen/asset_catalogue.h"
#include "tools/assetgen/sound.h"

namespace assetgen {

// SoundLook::speech gives an empty sound: spoken lines come from speak().
Sound synthesize(SoundLook look);

}  // namespace assetgen
