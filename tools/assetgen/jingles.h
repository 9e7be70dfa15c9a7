#pragma once
// Short musical cues: pickup chimes, the ready chime, the hit tick, the orchestra hit for
// the machine gun, the bugle fanfare and the victory theme.
#include "tools/assetgen/sound.h"

namespace assetgen {

Sound reward_chime();
Sound health_pickup();
Sound power_pickup();
Sound ready_chime();
Sound hit_confirm();
Sound orchestra_hit();
Sound fanfare();
Sound victory();

}  // namespace assetgen
