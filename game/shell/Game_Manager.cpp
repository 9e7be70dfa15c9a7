/*
 * Runs stages on top of the stage-select scene. A button press starts an asynchronous load and
 * hides the screen, and a delayed call then makes the stage the active scene and looks up its
 * managers. Pausing stops game time and binds the new menu's buttons, and quitting unloads the
 * stage and brings the screen back. CurrentStage and PauseMenuIsOpened are the shared state that
 * guards these steps, and both are static, so the static methods reach the instance through
 * _shell().
 */
#include "game/shell/Game_Manager.h"

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/operations.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/single_instance.h"
#include "game/common/stage_managers.h"
#include "game/common/static_fields.h"
#include "game/common/template_copies.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

constexpr float kActivationDelaySeconds = 1.0f;
constexpr float kPausedMusicVolume = 0.25f;
constexpr float kRunningMusicVolume = 0.75f;

void set_screen_shown(bool shown) {
  if (auto* canvas = part_of<engine::Canvas>(Game_Manager::InicialScreenCanvas)) canvas->set_enabled(shown);
}

void set_music_volume(float volume) {
  if (auto* music = part_of<engine::AudioSource>(AUD_Manager::AudioBackGroundSpeaker)) music->volume = volume;
}

engine::Button* button_named(const char* name) {
  engine::Button* button = part_of<engine::Button>(found_by_name(name));
  if (!button) engine::log(std::string("Game_Manager: no button \"") + name + "\"");
  return button;
}

}  // namespace

void Game_Manager::on_start() {
  if (!keeps_first_instance(*this, _instance)) return;
  InicialScreenCanvas = found_with_tag("InicialScreenCanvas");
  _stageClicks.clear();
  Stage01Button = _binds("Stage01Button", 1);
  Stage02Button = _binds("Stage02Button", 2);
  Stage03Button = _binds("Stage03Button", 3);
  SurvivorButton = _binds("SurvivorButton", 4);
}

const engine::Operations& Game_Manager::operations() const {
  // The key must stay equal to the name LoadStageByIndex passes to invoke, since the delayed call
  // is made by name.
  static const auto table = engine::Operations::of<Game_Manager>({
      {"SetCurrentSceneToActive", &Game_Manager::SetCurrentSceneToActive},
  });
  return table;
}

// Returns the object's handle even when it carries no button; in that case the gap is logged and
// no click is bound.
engine::ObjectId Game_Manager::_binds(const char* name, int StageIndex) {
  const engine::ObjectId found = found_by_name(name);
  if (engine::Button* button = button_named(name)) {
    _stageClicks.push_back(button->add_click([this, StageIndex] { LoadStageByIndex(StageIndex); }));
  }
  return found;
}

void Game_Manager::LoadStageByIndex(int StageIndex) {
  if (CurrentStage != 0) return;  // one stage on top at a time, from the press on
  world().load_scene_async(StageIndex, true);
  set_screen_shown(false);
  CurrentStage = StageIndex;
  CurrentStageName = world().scene_name(StageIndex);
  // Drops the handle of an earlier stage's managers; SetCurrentSceneToActive fills it again after
  // the delay.
  ST_Managers = {};
  world().invoke(*this, "SetCurrentSceneToActive", kActivationDelaySeconds);
  engine::log("Stage is been loaded");
}

void Game_Manager::SetCurrentSceneToActive() {
  world().set_active_scene(CurrentStage);
  ST_Managers = found_by_name(kStageManagersName);
}

Game_Manager* Game_Manager::_shell() { return part_of<Game_Manager>(_instance); }

// CurrentStage is set at the press, before the asynchronous load has finished, so it is not proof
// enough: both scenes must also be loaded.
bool Game_Manager::RunsAStage() {
  engine::World* world = engine::World::current();
  return world && _shell() && CurrentStage != 0 && world->scene_loaded(kStageSelectSceneIndex) &&
         world->scene_loaded(CurrentStage);
}

void Game_Manager::UnloadsStage() {
  engine::World* world = engine::World::current();
  if (!world || CurrentStage == 0) return;
  ST_Manager::Player01IsOnStage = false;
  world->unload_scene_async(CurrentStage);
  set_screen_shown(true);
  if (engine::SceneObject* managers = resolved(ST_Managers)) world->remove(*managers);
  // Quit is pressed while PauseMenuOpens holds the time scale at 0; without this reset game time
  // would stay frozen back on the stage-select screen.
  world->set_time_scale(1.0f);
  if (Game_Manager* shell = _shell()) shell->_pauseClicks.clear();
  PauseMenuIsOpened = false;
  // Reset after the unload, which still needs the index. From here LoadStageByIndex accepts a
  // press again and a second UnloadsStage returns early.
  CurrentStage = 0;
  engine::log("Unloads Stage");
}

void Game_Manager::PauseMenuOpens() {
  Game_Manager* shell = _shell();
  if (!shell || PauseMenuIsOpened) return;
  shell->world().set_time_scale(0.0f);
  made(RS_Manager::PauseMenu, UI_Manager::StageCanvas);
  set_music_volume(kPausedMusicVolume);
  // Must follow the creation of the menu, because the buttons are looked up by name and do not
  // exist before it.
  shell->_bindsPauseMenu();
  PauseMenuIsOpened = true;
}

void Game_Manager::_bindsPauseMenu() {
  // Each opening makes a new menu, so the connections to the previous one's buttons are dropped
  // first.
  _pauseClicks.clear();
  ResumeButton = found_by_name("ResumeButton");
  QuitButton = found_by_name("QuitButton");
  if (engine::Button* resume = button_named("ResumeButton"))
    _pauseClicks.push_back(resume->add_click(&PauseMenuCloses));
  if (engine::Button* quit = button_named("QuitButton")) _pauseClicks.push_back(quit->add_click(&UnloadsStage));
  // The shell offers no retry: QUIT moves up into its place, so the menu shows no gap.
  const engine::ObjectId retry = found_by_name("RetryStageButton");
  auto* retry_rect = part_of<engine::UiRect>(retry);
  auto* quit_rect = part_of<engine::UiRect>(QuitButton);
  // Moves quit only if both rectangles were found; otherwise it keeps its own place, while the
  // retry button is still passed to show() for hiding.
  if (retry_rect && quit_rect) quit_rect->anchored_position = retry_rect->anchored_position;
  show(retry, false);
}

void Game_Manager::PauseMenuCloses() {
  engine::World* world = engine::World::current();
  // Without an open menu nothing is touched, so a stray call cannot reset the time scale or the
  // music volume.
  if (!world || !PauseMenuIsOpened) return;
  world->set_time_scale(1.0f);
  if (engine::SceneObject* menu = world->find_with_tag("PauseMenu")) world->remove(*menu);
  set_music_volume(kRunningMusicVolume);
  if (Game_Manager* shell = _shell()) shell->_pauseClicks.clear();
  PauseMenuIsOpened = false;
}

HEDGEROW_REGISTER_STATICS(Game_Manager, GAME_MANAGER_STATICS)

}  // namespace game
