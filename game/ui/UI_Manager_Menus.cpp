// UI_Manager: the in-stage menus and their shared exits (retry the stage, quit to the main
// screen). Each menu is a template copied under the stage canvas; its buttons are found by name
// right after, and bound until the next menu opens.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/template_copies.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Advertisements_Manager.h"
#include "game/shell/Analytics_Manager.h"
#include "game/shell/Game_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/ScreenController_Manager.h"
#include "game/ui/ContinueScrollbar_Behaviour.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

constexpr float kPausedMusicVolume = 0.25f;
// Resuming sets 0.75 outright rather than restoring the volume from before the pause, so a new
// running volume belongs here.
constexpr float kRunningMusicVolume = 0.75f;
constexpr float kExitFadeSeconds = 2.0f;
constexpr int kCoinsForAnAdvert = 3;

void set_music_volume(float volume) {
  if (auto* music = part_of<engine::AudioSource>(AUD_Manager::AudioBackGroundSpeaker)) music->volume = volume;
}

void removes_tagged(const char* tag) {
  engine::World* world = engine::World::current();
  if (engine::SceneObject* object = world ? world->find_with_tag(tag) : nullptr) world->remove(*object);
}

void shows_arcade_coins() {
  if (auto* label = part_of<engine::Text>(found_by_name("ArcadeCoins_UI"))) {
    label->text = std::to_string(Tarvo_GameManager::ArcadeCoins);
  }
}

ContinueScrollbar_Behaviour* countdown_bar() {
  return part_of<ContinueScrollbar_Behaviour>(found_by_name("ContinueScrollbar"));
}

}  // namespace

// Must run before the pause keys can open the menu: _handlesPauseKeys asks this same button
// whether it reacts, and with no button stored Escape and FocusLost do nothing while no menu is
// open.
void UI_Manager::_loading_PauseButton() {
  PauseButton = found_by_name("PauseButton");
  if (auto* button = part_of<engine::Button>(PauseButton))
    _pauseClick = button->add_click([this] { PauseMenuOpens(); });
}

void UI_Manager::on_update() { _handlesPauseKeys(); }

// Escape works as the pause button while the game runs and as resume while the pause menu is
// open; losing the window's focus only ever pauses.
void UI_Manager::_handlesPauseKeys() {
  const engine::Input* input = world().system<engine::Input>();
  if (!input) return;
  const bool escape = input->key_pressed("Escape");
  // Open menus are checked first and each branch returns, so one Escape press closes a menu
  // without falling through to open it again in the same update.
  if (escape && Game_Manager::PauseMenuIsOpened) {
    Game_Manager::PauseMenuCloses();
    return;
  }
  if (escape && PauseMenuIsOpened) {
    ResumeGame();
    return;
  }
  const auto* button = part_of<engine::Button>(PauseButton);
  if ((escape || input->key_pressed("FocusLost")) && button && button->reacts()) PauseMenuOpens();
}

// Looks the button up by name in the world, so the menu's copy must already exist. A missing
// button costs only a warning, and the menu's other buttons still get bound.
void UI_Manager::_bindsMenuButton(const char* name, std::function<void()> handler) {
  if (auto* button = part_of<engine::Button>(found_by_name(name))) {
    _menuClicks.push_back(button->add_click(std::move(handler)));
  } else {
    engine::warn(std::string("UI_Manager: the menu has no button \"") + name + "\"");
  }
}

void UI_Manager::_startsRetry() { start_routine(RetryStage_from_ScratchIE()); }

void UI_Manager::_startsQuit() { start_routine(QuitGameIE()); }

void UI_Manager::PauseMenuOpens() {
  if (Game_Manager::RunsAStage()) {  // the stage-select shell pauses its stage with its own menu
    Game_Manager::PauseMenuOpens();
    return;
  }
  // A second request, such as FocusLost while the menu is up, must not put another copy on the
  // canvas or count another press.
  if (PauseMenuIsOpened) return;
  engine::log("Opens Pause Menu");
  Analytics_Manager::ButtonPressed("PAUSE");
  world().set_time_scale(0.0f);
  ST_Manager::CameraIsMoving = false;
  made(RS_Manager::PauseMenu, StageCanvas);
  set_music_volume(kPausedMusicVolume);
  ScreenController_Manager::_buttonIsAvailable = false;
  // The old bindings go before the new ones are added, since _bindsMenuButton only appends.
  _menuClicks.clear();
  _bindsMenuButton("ResumeButton", [this] { ResumeGame(); });
  _bindsMenuButton("RetryStageButton", [this] { _startsRetry(); });
  _bindsMenuButton("QuitButton", [this] { _startsQuit(); });
  PauseMenuIsOpened = true;
}

void UI_Manager::ResumeGame() {
  Analytics_Manager::ButtonPressed("RESUME GAME");
  world().set_time_scale(1.0f);
  // The camera runs again unless a gate holds it.
  ST_Manager::CameraIsMoving = !(ST_Manager::GateIsOnStage && ST_Manager::CamBlockIsBeenHit);
  removes_tagged("PauseMenu");
  set_music_volume(kRunningMusicVolume);
  ScreenController_Manager::_buttonIsAvailable = true;
  PauseMenuIsOpened = false;
}

engine::Routine UI_Manager::RetryStage_from_ScratchIE() {
  // A retry from the pause menu arrives with the time scale at 0, so the clock is set running
  // before the fade and the 2 s wait begin. The scene loads only after that wait, not inside the
  // click.
  world().set_time_scale(1.0f);
  EffectToUI(RS_Manager::BlackFadeOutUI, {}, {}, StageCanvas, StageCanvas);
  PauseMenuIsOpened = false;
  co_await engine::wait_seconds(kExitFadeSeconds);
  world().load_scene(ST_Manager::CurrentStageBuildIndex);
}

void UI_Manager::QuitGame() { _startsQuit(); }

// Follows the same steps as RetryStage_from_ScratchIE, but also reports the press to analytics,
// resets the arcade first-run status and ends in scene 0 instead of the current stage.
engine::Routine UI_Manager::QuitGameIE() {
  Analytics_Manager::ButtonPressed("QUIT GAME");
  world().set_time_scale(1.0f);
  EffectToUI(RS_Manager::BlackFadeOutUI, {}, {}, StageCanvas, StageCanvas);
  PauseMenuIsOpened = false;
  Tarvo_GameManager::Resets_ArcadeFirstRun_Status();
  co_await engine::wait_seconds(kExitFadeSeconds);
  engine::log("Prepares to quit game");
  world().load_scene(0);
}

void UI_Manager::PlayerDown_Arcade_MenuOpens() { start_routine(PlayerDown_Arcade_MenuOpensIE()); }

engine::Routine UI_Manager::PlayerDown_Arcade_MenuOpensIE() {
  co_await engine::wait_seconds(2.0f);
  made(RS_Manager::PlayerDown_Arcade_Menu, StageCanvas);
  // Reset for each new menu; otherwise a continue accepted earlier in the stage would block this
  // one.
  _arcadeContinueAccepted = false;
  _menuClicks.clear();
  _bindsMenuButton("ClaimButton", [this] { Presses_Claim_Button(); });
  _bindsMenuButton("ContinueButton", [this] { Presses_Continue_Arcade(); });
  _bindsMenuButton("QuitButton", [this] { _startsQuit(); });
  shows_arcade_coins();
}

void UI_Manager::Presses_Continue_Arcade() {
  // The menu stays up while it fades, so its button can be pressed again. With 1 coin the first
  // press passes and sets the flag; a second press during the fade stops here, and so does a first
  // press with 0 coins.
  if (_arcadeContinueAccepted || Tarvo_GameManager::ArcadeCoins <= 0) return;
  _arcadeContinueAccepted = true;
  // The coin is as good as spent: the countdown may no longer quit the stage under it.
  if (ContinueScrollbar_Behaviour* bar = countdown_bar()) bar->IsDecreasing = false;
  if (auto* stage = object().get<ST_Manager>()) stage->ArcadeContinues();
  start_routine(ArcadeContinueMenu_FadesOutIE());
}

engine::Routine UI_Manager::ArcadeContinueMenu_FadesOutIE() {
  engine::log("Enters Arcade Continue Menu FADES OUT");
  engine::SceneObject* menu = world().find_with_tag("PlayerDownMenu");
  auto* group = menu ? menu->get<engine::UiGroup>() : nullptr;
  // Opacity drops by 1 per second of delta time, so a fully opaque menu takes about one second.
  // Without a group the loop is skipped and the menu goes at once.
  while (group && group->opacity() > 0.0f) {
    group->set_opacity(group->opacity() - delta_time());
    co_await engine::next_frame();
  }
  if (menu) world().remove(*menu);
  co_await engine::next_frame();
}

// Leaves the menu open: a claim changes the coins, the label and the countdown's counter, and
// continuing still takes a press of ContinueButton.
void UI_Manager::Presses_Claim_Button() {
  Tarvo_GameManager::ArcadeCoins_new_value(kCoinsForAnAdvert);
  Advertisements_Manager::PlayLongAd();
  shows_arcade_coins();
  if (ContinueScrollbar_Behaviour* bar = countdown_bar()) bar->_counter = 1.0f;
}

void UI_Manager::PlayerDown_Fortress_MenuOpens() { start_routine(PlayerDown_Fortress_MenuOpensIE()); }

engine::Routine UI_Manager::PlayerDown_Fortress_MenuOpensIE() {
  co_await engine::wait_seconds(2.0f);
  made(RS_Manager::PlayerDown_Fortress_Menu, StageCanvas);
  _menuClicks.clear();
  _bindsMenuButton("ContinueButton", [this] { Presses_Continue_Fortress(); });
  _bindsMenuButton("QuitButton", [this] { _startsQuit(); });
}

// No coin check and no fade here: the menu is removed at once, even when no wave manager is found
// on the stage.
void UI_Manager::Presses_Continue_Fortress() {
  if (auto* waves = FortressStage_Manager::find_on_stage()) waves->Fortress_Game_Continues();
  removes_tagged("PlayerDownMenu");
}

void UI_Manager::NewRecord(const std::string& incomingRecord) {
  // The text goes into the template first, so the copy made next already shows the new record.
  set_template_text(RS_Manager::NewRecord, "Text", incomingRecord);
  made(RS_Manager::NewRecord, StageCanvas);
  _menuClicks.clear();
  _bindsMenuButton("RetryButton", [this] { _startsRetry(); });
  _bindsMenuButton("QuitButton", [this] { _startsQuit(); });
}

}  // namespace game
