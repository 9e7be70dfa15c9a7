#pragma once
// The player's comfort settings, kept in the stored settings under keys of our own beside the
// game's progress. Each key reads 0 when never written, which is the default:
//  - "VibrationOff" 1: the device does not buzz when the soldier is hit;
//  - "MusicVolumeCut" and "EffectsVolumeCut": how many percent below full the music and the
//    sound effects play (0 to 100; a stored value outside that range counts as its nearest end);
//  - "Fullscreen" 1: the desktop window fills the screen (where the window can switch).
// Setting one stores it and applies it at once; restore_comfort_settings applies them all at
// start-up.
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/signal.h"

namespace engine {
class World;
}

namespace game {

inline constexpr const char* kVibrationOffKey = "VibrationOff";
inline constexpr const char* kMusicVolumeCutKey = "MusicVolumeCut";
inline constexpr const char* kEffectsVolumeCutKey = "EffectsVolumeCut";
inline constexpr const char* kFullscreenKey = "Fullscreen";
inline constexpr int kSoldierHitBuzzMilliseconds = 80;

bool vibration_on();
void set_vibration_on(bool on);

// A short buzz of the device for a hit on the soldier, unless the player switched it off.
void buzz_for_soldier_hit();

// The channel's volume in percent of full, 0 to 100.
int volume_percent(engine::AudioChannel channel);
// Stores the volume (clamped to 0 to 100) and applies it to the current world's sound.
void set_volume_percent(engine::AudioChannel channel, int percent);

bool fullscreen_on();
// Stores the choice and switches the window (nothing happens where it cannot switch).
void set_fullscreen_on(bool on);
// The window's own key for it (F11 on the desktop): the other mode, stored like the menu's.
void toggle_fullscreen();
// Calls shown() after every stored switch of the window mode, whoever made it, so a menu that
// shows the mode can follow the window's own key; the handler goes with the connection.
[[nodiscard]] engine::Connection on_fullscreen_switched(std::function<void()> shown);

// Applies the stored volumes to world's sound and the stored window mode to the window.
void restore_comfort_settings(engine::World& world);

}  // namespace game
