#pragma once
// The stage-select shell (its own scene, reached with --scene 6; the main flow never uses it):
// a screen with four stage buttons that loads a stage on top of itself instead of replacing
// it, hides its screen while the stage runs, and offers its own pause menu, whose quit button
// unloads the stage and shows the screen again.
//
// While the shell runs a stage, the stage's pause button, Escape and a lost focus open this
// shell's pause menu instead of the stage's own (UI_Manager asks RunsAStage), and Escape closes
// it again. The stage brings its own stage managers, which set it up, show its black intro and
// title and place the soldier as in the main flow; the shell holds them in ST_Managers once
// the stage is the active scene. The pause menu's retry button has no part here and is hidden.
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/signal.h"
#include "game/common/static_fields.h"

namespace game {

inline constexpr int kStageSelectSceneIndex = 6;

// The statics of Game_Manager: type, name, default (see game/common/static_fields.h).
#define GAME_MANAGER_STATICS(X)                                                                \
  X(engine::ObjectId, _instance, {})           /* the shell's object, kept across loads */     \
  X(engine::ObjectId, InicialScreenCanvas, {}) /* tagged "InicialScreenCanvas", the screen */  \
  X(int, CurrentStage, 0)                      /* the stage on top, by scene index; 0: none */ \
  X(std::string, CurrentStageName, {})                                                         \
  X(engine::ObjectId, ResumeButton, {}) /* the open pause menu's "ResumeButton" */             \
  X(engine::ObjectId, QuitButton, {})   /* and its "QuitButton" */                             \
  X(engine::ObjectId, ST_Managers, {})  /* the stage's "00_STAGE_MANAGERS" */                  \
  X(bool, PauseMenuIsOpened, false)     /* stops a second pause menu opening */

class Game_Manager : public engine::ComponentOf<Game_Manager, engine::Behaviour> {
 public:
  HEDGEROW_STATICS(GAME_MANAGER_STATICS)

  engine::ObjectId Stage01Button;
  engine::ObjectId Stage02Button;
  engine::ObjectId Stage03Button;
  engine::ObjectId SurvivorButton;

  void on_start() override;
  const engine::Operations& operations() const override;

  // Loads the stage of that scene index on top of the shell's scene and hides the screen; the
  // stage becomes the active scene 1 s of game time later.
  void LoadStageByIndex(int StageIndex);
  void SetCurrentSceneToActive();
  // Removes the stage, shows the screen again and lets game time run.
  static void UnloadsStage();
  // Freezes game time, opens the pause menu on the stage's canvas and lowers the music.
  static void PauseMenuOpens();
  static void PauseMenuCloses();
  // True while the shell's scene is loaded with a stage on top of it.
  static bool RunsAStage();

 private:
  static Game_Manager* _shell();
  engine::ObjectId _binds(const char* name, int StageIndex);
  void _bindsPauseMenu();

  std::vector<engine::Connection> _stageClicks;
  std::vector<engine::Connection> _pauseClicks;
};

}  // namespace game
