#pragma once
// Battlefield sounds that are not weapons: the air-raid siren and a propeller plane taking off.
#include "tools/assetgen/sound.h"

namespace assetgen {

Sound alarm();
Sound plane_take_off();

}  // namespace assetgen
