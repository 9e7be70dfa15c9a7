#pragma once
// The main screen (scene 0): four menus that cross-fade (main, arcade, fortress, settings), the play
// buttons that fade to black and load a stage, the player's progress read from the stored
// settings (the arcade background by the highest stage cleared, three stars per arcade stage,
// three fortress stars for 5, 10 and 15 waves), the main screen's music and its fade, and the
// privacy-policy button that opens the page in the system browser.
//
// The settings menu (MainScreen_Manager_Settings.cpp) shows and changes the player's comfort
// settings (game/shell/comfort_settings.h): the music and effects volumes in steps of ten
// percent, fullscreen (only where the window can switch) and vibration.
//
// Presses are ignored while a menu cross-fade runs and once a play button has been pressed, so
// two menus never open together and a stage is loaded once.
//
// Setting "privacy_policy_address": the privacy-policy web page (http or https only).
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/routine.h"
#include "engine/signal.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of MainScreen_Manager: type, name, default (see game/common/static_fields.h).
#define MAINSCREEN_MANAGER_STATICS(X)                                                             \
  X(engine::ObjectId, MainScreenCanvas, {})       /* "MainScreenCanvas", parent of the fades */   \
  X(engine::ObjectId, MainScreenSpeaker, {})      /* "MainScreen_Speaker", the screen's sounds */ \
  X(engine::ObjectId, AudioBackgroundSpeaker, {}) /* "00_AUDIO_BACKGROUND", the music */          \
  X(engine::ObjectId, ArcadeBackground, {})       /* "ArcadeBackground", an image */

class MainScreen_Manager : public engine::ComponentOf<MainScreen_Manager, engine::Behaviour> {
 public:
  using StarsDict = std::map<std::string, engine::ObjectId>;  // star image by its key's name
  HEDGEROW_STATICS(MAINSCREEN_MANAGER_STATICS)

  std::string privacy_policy_address;

  engine::ObjectId ArcadeMenuButton;
  engine::ObjectId ArcadePlayButton;
  engine::ObjectId ArcadeBackButton;
  engine::ObjectId PrivacyPolicyButton;
  engine::ObjectId FortressMenuButton;
  engine::ObjectId FortressPlayButton;
  engine::ObjectId FortressBackButton;
  engine::ObjectId MainScreenMenu_canvasGroup;
  engine::ObjectId ArcadeMenu_canvasGroup;
  engine::ObjectId FortressMenu_canvasGroup;
  engine::ObjectId SettingsMenuButton;
  engine::ObjectId SettingsBackButton;
  engine::ObjectId SettingsMenu_canvasGroup;
  engine::ObjectId MusicVolumeText;
  engine::ObjectId EffectsVolumeText;
  engine::ObjectId FullscreenButton;
  engine::ObjectId FullscreenText;
  engine::ObjectId VibrationButton;
  engine::ObjectId VibrationText;
  StarsDict ArcadeAchivements_StarsDisplay_Dict;
  StarsDict FortressAchivements_StarsDisplay_Dict;

  void reflect(engine::FieldVisitor& fields) override;
  void on_create() override;
  void on_start() override;

  void _loading_ArcadeBackground_Stages_Status();
  void _loading_buttons_and_canvas();
  void _loading_Arcade_Achivements();
  void _loading_Fortress_Achivements();
  void _loading_Settings();

  engine::Routine _opens_MainMenu();
  engine::Routine _opens_ArcadeMenu();
  engine::Routine _opens_FortressMenu();
  engine::Routine _opens_SettingsMenu();
  engine::Routine LoadStageByIndexIEnum(int StageIndex);
  // Asks the browser service to open the privacy-policy page; it refuses anything but http(s).
  void _opens_privacy_Policy();

  void _display_Arcade_StagesStatus();
  void _display_Arcade_Achivements();
  void _display_Fortress_Achivements();
  // The settings menu's labels from the stored settings; fullscreen hides where the window
  // cannot switch, and vibration then takes the middle of the row.
  void _display_Settings();

  static void PlayMainScreenSound(const std::string& clipString);
  void MainScreenMusic_FadesOut();
  engine::Routine MainScreenMusic_FadesOutIE();

 private:
  // Binds the button's click to handler; a button the scene lacks is reported once.
  engine::ObjectId _binds(const char* name, void (MainScreen_Manager::*handler)());
  void _pressed_ArcadeMenu();
  void _pressed_ArcadePlay();
  void _pressed_MainMenu();
  void _pressed_FortressMenu();
  void _pressed_FortressPlay();
  void _pressed_SettingsMenu();
  void _pressed_MusicVolumeDown();
  void _pressed_MusicVolumeUp();
  void _pressed_EffectsVolumeDown();
  void _pressed_EffectsVolumeUp();
  void _pressed_Fullscreen();
  void _pressed_Vibration();
  // One volume step (plus or minus) on the channel, stored, applied and shown.
  void _changes_Volume(engine::AudioChannel channel, int step);
  // True while a cross-fade runs or the screen is being left: presses then do nothing.
  bool _ignoresPresses() const { return _isFading || _isLeaving; }
  // Plays the drums, then each frame the opening menu's group gains 2 x frame time of opacity
  // and the closing ones lose as much, until the opening one is full; then the menus snap open
  // and shut.
  engine::Routine _crossFadesIE(engine::ObjectId opening, std::vector<engine::ObjectId> closing);

  std::vector<engine::Connection> _clicks;
  engine::Connection _fullscreenSwitched;  // the label follows the window's own key too
  bool _isFading = false;
  bool _isLeaving = false;
};

}  // namespace game
