/*
 * Finds the main screen's objects by name when created, then on start paints the stored progress
 * onto them and fades in the main menu. Clicks reach small handlers bound by _binds, and the menu
 * and play handlers start a routine only while neither a cross-fade nor a departure is in
 * progress. Opening a menu goes through _crossFadesIE, whichever menu it is, and leaving goes
 * through LoadStageByIndexIEnum. The two flags those routines set are what keep fades and loads
 * from overlapping. The display methods rely on ids gathered during creation, so the lookups must
 * come first.
 */
#include "game/shell/MainScreen_Manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/services/platform_services.h"
#include "engine/services/web_address.h"
#include "engine/static_state.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/static_fields.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Analytics_Manager.h"
#include "game/shell/Tarvo_GameManager.h"

namespace game {

namespace {

constexpr float kSpeakerVolume = 0.8f;
// Opacity per second: a menu going from 0 to 1 takes half a second.
constexpr float kCrossFadePerSecond = 2.0f;
// From kSpeakerVolume (0.8) full silence would take four seconds. The stage load starts after
// kLeaveSeconds, when the music is at about 0.4.
constexpr float kMusicFadePerSecond = 0.2f;
constexpr float kLeaveSeconds = 2.0f;
// A scene index handed to LoadStageByIndexIEnum, which also compares against it to recognise an
// arcade start.
constexpr int kArcadeStartStage = 1;
constexpr int kFirstArcadeStage = 1;
constexpr int kLastArcadeStage = 4;
constexpr int kAchivementsPerStage = 3;
constexpr int kFortressStars = 3;
constexpr int kWavesPerFortressStar = 5;

engine::StoredSettings& settings() { return engine::PlatformServices::settings(); }

void set_volume(engine::ObjectId speaker, float volume) {
  if (engine::AudioSource* source = part_of<engine::AudioSource>(speaker)) source->volume = volume;
}

void set_sprite(engine::ObjectId image, const RS_Manager::Sprite& sprite) {
  if (engine::Image* shown = part_of<engine::Image>(image)) shown->sprite = sprite;
}

// A menu's group: open shows it and lets its buttons react and catch touches; closed hides it
// and lets presses through.
void set_menu_open(engine::ObjectId menu, bool open) {
  engine::UiGroup* group = part_of<engine::UiGroup>(menu);
  if (!group) return;
  group->set_opacity(open ? 1.0f : 0.0f);
  group->interactable = open;
  group->blocks_input = open;
}

float opacity_of(engine::ObjectId menu) {
  const engine::UiGroup* group = part_of<engine::UiGroup>(menu);
  return group ? group->opacity() : 1.0f;  // a missing menu counts as open, so no fade waits on it
}

// The sum is passed on unclamped, so a fade's last step may ask for a little more than 1 or less
// than 0. set_menu_open writes the exact end values afterwards.
void add_opacity(engine::ObjectId menu, float change) {
  if (engine::UiGroup* group = part_of<engine::UiGroup>(menu)) group->set_opacity(group->opacity() + change);
}

// Stars count from 0, so the names run from "FortressAchivement_0" to "FortressAchivement_2". The
// same names serve as object names in the scene and as dictionary keys.
std::string fortress_star_name(int star) { return "FortressAchivement_" + std::to_string(star); }

}  // namespace

void MainScreen_Manager::reflect(engine::FieldVisitor& fields) {
  fields.field("privacy_policy_address", privacy_policy_address);
}

// The order matters: _loading_buttons_and_canvas empties _clicks, so _loading_Settings, which adds
// its own connections there, must follow it. _display_Settings needs the label ids that
// _loading_Settings finds.
void MainScreen_Manager::on_create() {
  _loading_ArcadeBackground_Stages_Status();
  _loading_buttons_and_canvas();
  _loading_Arcade_Achivements();
  _loading_Fortress_Achivements();
  _loading_Settings();
  _display_Settings();  // right from the first picture, which the browser shows under its start cover
  // Checking the address here reports a bad one when the scene loads, with the scene and object to
  // correct, instead of waiting for a press. It only logs, and the button stays bound.
  if (auto problem = engine::web_address_problem(privacy_policy_address)) {
    engine::log("scene \"" + world().active_scene_name() + "\", object \"" + object().name() +
                "\": MainScreen_Manager.privacy_policy_address \"" + privacy_policy_address +
                "\" cannot be opened: " + *problem);
  }
}

void MainScreen_Manager::on_start() {
  _display_Arcade_Achivements();
  _display_Fortress_Achivements();
  _display_Arcade_StagesStatus();
  Tarvo_GameManager::Resets_Tutorials();
  world().set_time_scale(1.0f);
  if (const engine::SceneObject* fade_in = world().resolve(RS_Manager::BlackFadeInUI)) {
    world().instantiate(*fade_in, world().resolve(MainScreenCanvas));
  }
  // Even the first menu opens through the cross-fade, so presses are ignored until it has
  // finished.
  start_routine(_opens_MainMenu());
}

void MainScreen_Manager::_loading_ArcadeBackground_Stages_Status() {
  ArcadeBackground = found_by_name("ArcadeBackground");
}

void MainScreen_Manager::_loading_buttons_and_canvas() {
  MainScreenCanvas = found_by_name("MainScreenCanvas");
  MainScreenSpeaker = found_by_name("MainScreen_Speaker");
  set_volume(MainScreenSpeaker, kSpeakerVolume);
  AudioBackgroundSpeaker = found_by_name("00_AUDIO_BACKGROUND");
  set_volume(AudioBackgroundSpeaker, kSpeakerVolume);
  // Puts this source on the channel that the player's music volume controls, so that setting
  // scales the 0.8 given above.
  if (auto* music = part_of<engine::AudioSource>(AudioBackgroundSpeaker)) music->channel = engine::AudioChannel::Music;
  MainScreenMenu_canvasGroup = found_by_name("00_MainMenuCanvas");
  ArcadeMenu_canvasGroup = found_by_name("00_ArcadeMenuCanvas");
  FortressMenu_canvasGroup = found_by_name("00_FortressMenuCanvas");
  // Drops the connections of any earlier call, so a button is not left with two handlers.
  _clicks.clear();
  ArcadeMenuButton = _binds("ArcadeMenuButton", &MainScreen_Manager::_pressed_ArcadeMenu);
  ArcadePlayButton = _binds("ArcadePlayButton", &MainScreen_Manager::_pressed_ArcadePlay);
  ArcadeBackButton = _binds("ArcadeBackButton", &MainScreen_Manager::_pressed_MainMenu);
  // This handler starts neither a fade nor a load, so it runs without the _ignoresPresses check
  // the others make.
  PrivacyPolicyButton = _binds("PrivacyPolicyButton", &MainScreen_Manager::_opens_privacy_Policy);
  FortressMenuButton = _binds("FortressMenuButton", &MainScreen_Manager::_pressed_FortressMenu);
  FortressPlayButton = _binds("FortressPlayButton", &MainScreen_Manager::_pressed_FortressPlay);
  FortressBackButton = _binds("FortressBackButton", &MainScreen_Manager::_pressed_MainMenu);
}

// Each key is at once the star's object name in the scene and the name its stored value is read
// by. Stage 1, achievement 0 gives "ArcadeAchivement_1_0", and four stages of three make twelve
// entries.
void MainScreen_Manager::_loading_Arcade_Achivements() {
  ArcadeAchivements_StarsDisplay_Dict.clear();
  for (int stage = kFirstArcadeStage; stage <= kLastArcadeStage; ++stage) {
    for (int achivement = 0; achivement < kAchivementsPerStage; ++achivement) {
      const std::string name = Tarvo_GameManager::_arcadeAchivementKey(stage, achivement);
      ArcadeAchivements_StarsDisplay_Dict[name] = found_by_name(name);
    }
  }
}

void MainScreen_Manager::_loading_Fortress_Achivements() {
  FortressAchivements_StarsDisplay_Dict.clear();
  for (int star = 0; star < kFortressStars; ++star) {
    const std::string name = fortress_star_name(star);
    FortressAchivements_StarsDisplay_Dict[name] = found_by_name(name);
  }
}

// The id is returned even when the object has no button, so callers may store it either way. The
// lambda captures this, which is why the connection is kept in a member and not discarded.
engine::ObjectId MainScreen_Manager::_binds(const char* name, void (MainScreen_Manager::*handler)()) {
  const engine::ObjectId found = found_by_name(name);
  engine::Button* button = part_of<engine::Button>(found);
  if (!button) {
    engine::log(std::string("MainScreen_Manager: no button \"") + name + "\" on the main screen");
    return found;
  }
  _clicks.push_back(button->add_click([this, handler] { (this->*handler)(); }));
  return found;
}

void MainScreen_Manager::_pressed_ArcadeMenu() {
  if (!_ignoresPresses()) start_routine(_opens_ArcadeMenu());
}

void MainScreen_Manager::_pressed_ArcadePlay() {
  if (!_ignoresPresses()) start_routine(LoadStageByIndexIEnum(kArcadeStartStage));
}

void MainScreen_Manager::_pressed_MainMenu() {
  if (!_ignoresPresses()) start_routine(_opens_MainMenu());
}

void MainScreen_Manager::_pressed_FortressMenu() {
  if (!_ignoresPresses()) start_routine(_opens_FortressMenu());
}

// The index is read from the shared static at press time, the same value LoadStageByIndexIEnum
// compares with to report a fortress start.
void MainScreen_Manager::_pressed_FortressPlay() {
  if (!_ignoresPresses()) start_routine(LoadStageByIndexIEnum(Tarvo_GameManager::FortressStageIndex));
}

// Closes all three other menus, because the back buttons of each lead here and the opening fade on
// start does too. The other menus are opened from the main one and close only that.
engine::Routine MainScreen_Manager::_opens_MainMenu() {
  return _crossFadesIE(MainScreenMenu_canvasGroup,
                       {ArcadeMenu_canvasGroup, FortressMenu_canvasGroup, SettingsMenu_canvasGroup});
}

engine::Routine MainScreen_Manager::_opens_ArcadeMenu() {
  return _crossFadesIE(ArcadeMenu_canvasGroup, {MainScreenMenu_canvasGroup});
}

engine::Routine MainScreen_Manager::_opens_FortressMenu() {
  return _crossFadesIE(FortressMenu_canvasGroup, {MainScreenMenu_canvasGroup});
}

// Both parameters are taken by value because the routine outlives the call: a reference to the
// caller's temporary list would dangle after the first co_await.
engine::Routine MainScreen_Manager::_crossFadesIE(engine::ObjectId opening, std::vector<engine::ObjectId> closing) {
  // Until the end of the fade the closing menu still reacts to touches, since only set_menu_open
  // changes that. This flag is what stops a second press from starting another fade.
  _isFading = true;
  PlayMainScreenSound("DrummsWar_Sound");
  // A menu that is already full, or missing, skips the loop and goes straight to the final states
  // below.
  while (opacity_of(opening) < 1.0f) {
    // Scaled by frame time, so the speed does not depend on the frame rate: a 0.02 s frame adds
    // 0.04, about 25 frames for a whole fade.
    const float step = kCrossFadePerSecond * delta_time();
    add_opacity(opening, step);
    for (engine::ObjectId menu : closing) add_opacity(menu, -step);
    co_await engine::next_frame();
  }
  for (engine::ObjectId menu : closing) set_menu_open(menu, false);
  set_menu_open(opening, true);
  _isFading = false;
}

// Runs the departure: sound, music fade and black fade begin together, then the scene load follows
// after a fixed wait.
engine::Routine MainScreen_Manager::LoadStageByIndexIEnum(int StageIndex) {
  // Nothing in this class sets it back to false, so presses stay ignored for the rest of this
  // object's life.
  _isLeaving = true;
  // Only an arcade start with no run under way counts as a first run and hands out the starting
  // coins. A later start keeps the coins until Resets_ArcadeFirstRun_Status clears the flag.
  if (StageIndex == kArcadeStartStage && !Tarvo_GameManager::IsArcadeFirstRun) {
    Analytics_Manager::ButtonPressed("ARCADE");
    Tarvo_GameManager::PlaysArcadeFirstRun();
    engine::log("Plays arcade first run");
  }
  if (StageIndex == Tarvo_GameManager::FortressStageIndex) Analytics_Manager::ButtonPressed("FORTRESS");
  PlayMainScreenSound("PlaneTakesOff_Sound");
  // Started as its own routine, so the music falls during the wait below instead of delaying it.
  MainScreenMusic_FadesOut();
  if (const engine::SceneObject* fade_out = world().resolve(RS_Manager::BlackFadeOutUI)) {
    world().instantiate(*fade_out, world().resolve(MainScreenCanvas));
  }
  // Leaves two seconds for the take-off sound and the fade to black before the load begins.
  co_await engine::wait_seconds(kLeaveSeconds);
  world().load_scene_async(StageIndex);
  co_await engine::next_frame();
}

void MainScreen_Manager::_opens_privacy_Policy() { engine::PlatformServices::web_pages().open(privacy_policy_address); }

// Stages are visited in rising order and each cleared one overwrites the image, so the highest
// wins: with stages 1 and 3 cleared, the background of 1 is set and then replaced by that of 3.
// With none cleared, or no matching sprite, the image stays as it was.
void MainScreen_Manager::_display_Arcade_StagesStatus() {
  for (int stage = 0; stage <= kLastArcadeStage; ++stage) {
    if (settings().get("ArcadeStageComplete" + std::to_string(stage)) != 1) continue;
    const auto background = RS_Manager::ArcadeBackgrounds_Dictionary.find("ArcadeBackground_" + std::to_string(stage));
    if (background != RS_Manager::ArcadeBackgrounds_Dictionary.end()) set_sprite(ArcadeBackground, background->second);
  }
}

void MainScreen_Manager::_display_Arcade_Achivements() {
  for (const auto& [name, star] : ArcadeAchivements_StarsDisplay_Dict) {
    const int stored = settings().get(name);
    if (stored == 1) set_sprite(star, RS_Manager::Star_1);
    if (stored == 0) set_sprite(star, RS_Manager::Star_0);  // any other value leaves the scene's look
  }
}

void MainScreen_Manager::_display_Fortress_Achivements() {
  const int record = settings().get("FortressRecord");
  for (int star = 0; star < kFortressStars; ++star) {
    // Star 0 needs 5 waves, star 1 needs 10 and star 2 needs 15, so a record of 12 lights the
    // first two.
    const bool lit = record >= kWavesPerFortressStar * (star + 1);
    // operator[] would insert an empty id for an unknown name. _loading_Fortress_Achivements has
    // already entered all three names, so this only looks them up.
    set_sprite(FortressAchivements_StarsDisplay_Dict[fortress_star_name(star)],
               lit ? RS_Manager::Star_1 : RS_Manager::Star_0);
  }
}

// Static, since it needs only the shared speaker id and the sound dictionary. Without a speaker it
// does nothing.
void MainScreen_Manager::PlayMainScreenSound(const std::string& clipString) {
  engine::AudioSource* speaker = part_of<engine::AudioSource>(MainScreenSpeaker);
  if (!speaker) return;
  const auto clip = RS_Manager::FXSoundsDictionary.find(clipString);
  // An unknown name clears the clip, so the previous sound is not left on the speaker under the
  // new name.
  speaker->clip = clip != RS_Manager::FXSoundsDictionary.end() ? clip->second : nullptr;
  speaker->play(clipString);
}

void MainScreen_Manager::MainScreenMusic_FadesOut() { start_routine(MainScreenMusic_FadesOutIE()); }

engine::Routine MainScreen_Manager::MainScreenMusic_FadesOutIE() {
  for (;;) {
    // Looked up again every frame, because the source may disappear while the routine is
    // suspended, for instance when the scene changes. The fade then simply ends.
    engine::AudioSource* music = part_of<engine::AudioSource>(AudioBackgroundSpeaker);
    if (!music || music->volume <= 0.0f) co_return;
    // The floor at 0 keeps the volume from going negative and lets the check above end the
    // routine.
    music->volume = std::max(0.0f, music->volume - kMusicFadePerSecond * delta_time());
    co_await engine::next_frame();
  }
}

HEDGEROW_REGISTER_STATICS(MainScreen_Manager, MAINSCREEN_MANAGER_STATICS)

}  // namespace game
