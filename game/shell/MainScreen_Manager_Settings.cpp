// MainScreen_Manager: the settings menu. Its buttons change one comfort setting each, which is
// stored and applied at once (game/shell/comfort_settings.h), and its labels show what is stored.
#include <string>

#include "engine/scene_object.h"
#include "engine/services/platform_services.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/common/object_handles.h"
#include "game/shell/MainScreen_Manager.h"
#include "game/shell/comfort_settings.h"

namespace game {

namespace {

// Added or subtracted by the four volume buttons, so ten presses cover the whole range from 0 to
// 100.
constexpr int kVolumeStepPercent = 10;

// A label missing from the scene is skipped, so the rest of the menu still updates.
void set_label(engine::ObjectId label, const std::string& shown) {
  if (auto* text = part_of<engine::Text>(label)) text->text = shown;
}

std::string on_off(bool on) { return on ? "ON" : "OFF"; }

// The number is read back from the settings, which hold a cut below full: a stored cut of 30 shows
// as "MUSIC 70%".
std::string volume_label(const char* title, engine::AudioChannel channel) {
  return std::string(title) + " " + std::to_string(volume_percent(channel)) + "%";
}

}  // namespace

void MainScreen_Manager::_loading_Settings() {
  SettingsMenu_canvasGroup = found_by_name("00_SettingsMenuCanvas");
  MusicVolumeText = found_by_name("MusicVolumeText");
  EffectsVolumeText = found_by_name("EffectsVolumeText");
  FullscreenText = found_by_name("FullscreenText");
  VibrationText = found_by_name("VibrationText");
  SettingsMenuButton = _binds("SettingsMenuButton", &MainScreen_Manager::_pressed_SettingsMenu);
  // Shares the handler of the other back buttons, whose fade closes this menu as well.
  SettingsBackButton = _binds("SettingsBackButton", &MainScreen_Manager::_pressed_MainMenu);
  // The ids of the four volume buttons are not kept, as nothing addresses those buttons later.
  // Their connections still live in _clicks.
  _binds("MusicVolumeDownButton", &MainScreen_Manager::_pressed_MusicVolumeDown);
  _binds("MusicVolumeUpButton", &MainScreen_Manager::_pressed_MusicVolumeUp);
  _binds("EffectsVolumeDownButton", &MainScreen_Manager::_pressed_EffectsVolumeDown);
  _binds("EffectsVolumeUpButton", &MainScreen_Manager::_pressed_EffectsVolumeUp);
  FullscreenButton = _binds("FullscreenButton", &MainScreen_Manager::_pressed_Fullscreen);
  VibrationButton = _binds("VibrationButton", &MainScreen_Manager::_pressed_Vibration);
  // The handler captures this, so the connection is held in a member and goes away with the
  // object. It also redraws the label when the switch did not come from this menu.
  _fullscreenSwitched = on_fullscreen_switched([this] { _display_Settings(); });
}

engine::Routine MainScreen_Manager::_opens_SettingsMenu() {
  return _crossFadesIE(SettingsMenu_canvasGroup, {MainScreenMenu_canvasGroup});
}

void MainScreen_Manager::_pressed_SettingsMenu() {
  if (!_ignoresPresses()) start_routine(_opens_SettingsMenu());
}

void MainScreen_Manager::_pressed_MusicVolumeDown() {
  _changes_Volume(engine::AudioChannel::Music, -kVolumeStepPercent);
}

void MainScreen_Manager::_pressed_MusicVolumeUp() { _changes_Volume(engine::AudioChannel::Music, kVolumeStepPercent); }

void MainScreen_Manager::_pressed_EffectsVolumeDown() {
  _changes_Volume(engine::AudioChannel::Effects, -kVolumeStepPercent);
}

void MainScreen_Manager::_pressed_EffectsVolumeUp() {
  _changes_Volume(engine::AudioChannel::Effects, kVolumeStepPercent);
}

// The step is signed and may overshoot, because set_volume_percent clamps the result: at 100 a
// step of +10 stays at 100, and at 0 a step of -10 stays at 0.
void MainScreen_Manager::_changes_Volume(engine::AudioChannel channel, int step) {
  if (_ignoresPresses()) return;
  set_volume_percent(channel, volume_percent(channel) + step);
  // The effects are heard at their new volume at once.
  if (channel == engine::AudioChannel::Effects) PlayMainScreenSound("DrummsWar_Sound");
  // Must come after the store, since the labels are built from the stored values.
  _display_Settings();
}

// Flips the stored choice, while toggle_fullscreen flips the mode the window reports.
void MainScreen_Manager::_pressed_Fullscreen() {
  if (_ignoresPresses()) return;
  set_fullscreen_on(!fullscreen_on());  // shown again through _fullscreenSwitched
}

void MainScreen_Manager::_pressed_Vibration() {
  if (_ignoresPresses()) return;
  set_vibration_on(!vibration_on());
  // Vibration has no change signal like the fullscreen one, so the label is refreshed directly.
  _display_Settings();
}

// Runs again after each change in this menu, so every write here can be repeated with the same
// result.
void MainScreen_Manager::_display_Settings() {
  set_label(MusicVolumeText, volume_label("MUSIC", engine::AudioChannel::Music));
  set_label(EffectsVolumeText, volume_label("EFFECTS", engine::AudioChannel::Effects));
  set_label(FullscreenText, "FULLSCREEN: " + on_off(fullscreen_on()));
  set_label(VibrationText, "VIBRATION: " + on_off(vibration_on()));
  // Where the window can switch, both buttons keep the places the scene gave them. Only otherwise
  // is the fullscreen button hidden and the vibration button moved into the space.
  if (engine::PlatformServices::window_mode().can_switch()) return;
  if (engine::SceneObject* fullscreen = resolved(FullscreenButton)) fullscreen->set_active(false);
  if (auto* vibration = part_of<engine::UiRect>(VibrationButton)) vibration->anchored_position.x = 0.0f;
}

}  // namespace game
