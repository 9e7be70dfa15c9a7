#include "game/shell/comfort_settings.h"

#include "engine/services/platform_services.h"

namespace game {

bool vibration_on() { return engine::PlatformServices::settings().get(kVibrationOffKey) == 0; }

void set_vibration_on(bool on) { engine::PlatformServices::settings().set(kVibrationOffKey, on ? 0 : 1); }

void buzz_for_soldier_hit() {
  if (vibration_on()) engine::PlatformServices::vibration().buzz(kSoldierHitBuzzMilliseconds);
}

}  // namespace game
