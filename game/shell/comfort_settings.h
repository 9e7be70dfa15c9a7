#pragma once
// The player's comfort settings, kept in the stored settings under keys of our own beside the
// game's progress: for now whether the device buzzes when the soldier is hit (on unless the
// player switched it off; a key never written reads 0).
namespace game {

inline constexpr const char* kVibrationOffKey = "VibrationOff";
inline constexpr int kSoldierHitBuzzMilliseconds = 80;

bool vibration_on();
void set_vibration_on(bool on);

// A short buzz of the device for a hit on the soldier, unless the player switched it off.
void buzz_for_soldier_hit();

}  // namespace game
