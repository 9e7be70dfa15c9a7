/*
 * Reads and writes the comfort settings directly in the stored settings with no cached copy, so a
 * getter reflects the last value stored. Volume changes go on to the current world's audio system.
 * Window changes go to the window and then to a signal that open menus listen to.
 */
#include "game/shell/comfort_settings.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/services/platform_services.h"
#include "engine/world.h"

namespace game {

namespace {

constexpr int kFullVolumePercent = 100;

engine::StoredSettings& settings() { return engine::PlatformServices::settings(); }

// A function-local static is built on first use, so connecting does not depend on initialisation
// order between source files.
engine::Signal<>& fullscreen_switched() {
  static engine::Signal<> switched;
  return switched;
}

const char* volume_cut_key(engine::AudioChannel channel) {
  return channel == engine::AudioChannel::Music ? kMusicVolumeCutKey : kEffectsVolumeCutKey;
}

void apply_volume(engine::World& world, engine::AudioChannel channel) {
  if (auto* audio = world.system<engine::AudioSystem>()) {
    // The cast comes before the division, since dividing integers would turn 70 percent into 0
    // instead of 0.7.
    audio->set_channel_volume(channel, static_cast<float>(volume_percent(channel)) / kFullVolumePercent);
  }
}

}  // namespace

bool vibration_on() { return settings().get(kVibrationOffKey) == 0; }

void set_vibration_on(bool on) { settings().set(kVibrationOffKey, on ? 0 : 1); }

void buzz_for_soldier_hit() {
  if (vibration_on()) engine::PlatformServices::vibration().buzz(kSoldierHitBuzzMilliseconds);
}

// Turns the stored cut into a level: a cut of 30 gives 70, and a stray 130 is clamped to 100 and
// gives 0.
int volume_percent(engine::AudioChannel channel) {
  return kFullVolumePercent - std::clamp(settings().get(volume_cut_key(channel)), 0, kFullVolumePercent);
}

void set_volume_percent(engine::AudioChannel channel, int percent) {
  settings().set(volume_cut_key(channel), kFullVolumePercent - std::clamp(percent, 0, kFullVolumePercent));
  // With no current world the value is only stored, and restore_comfort_settings applies it later.
  if (engine::World* world = engine::World::current()) apply_volume(*world, channel);
}

bool fullscreen_on() { return settings().get(kFullscreenKey) == 1; }

void set_fullscreen_on(bool on) {
  settings().set(kFullscreenKey, on ? 1 : 0);
  engine::PlatformServices::window_mode().set_fullscreen(on);
  // Emitted last, because listeners read the stored choice again to redraw their labels.
  fullscreen_switched().emit();
}

void toggle_fullscreen() { set_fullscreen_on(!engine::PlatformServices::window_mode().fullscreen()); }

engine::Connection on_fullscreen_switched(std::function<void()> shown) {
  return fullscreen_switched().connect(std::move(shown));
}

// Applies what is stored without writing it back or emitting the switch signal.
void restore_comfort_settings(engine::World& world) {
  apply_volume(world, engine::AudioChannel::Music);
  apply_volume(world, engine::AudioChannel::Effects);
  engine::PlatformServices::window_mode().set_fullscreen(fullscreen_on());
}

}  // namespace game
