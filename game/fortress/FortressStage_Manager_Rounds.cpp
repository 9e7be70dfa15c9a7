// The fortress run's end: the soldier's falls, the one continue, game over and the record.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/player/Player_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Advertisements_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

constexpr float kGameOverPause = 1.0f;
constexpr float kFadeToMainScreen = 2.0f;
constexpr float kContinueAdrenaline = 100.0f;
constexpr int kMainScreenScene = 0;

}  // namespace

// Opening the menu spends nothing: Continues drops in Fortress_Game_Continues. It starts at 1, so
// a fall after the continue finds 0 and ends the run.
void FortressStage_Manager::Fortress_PlayerDown() {
  if (GameIsOver) return;
  if (Continues >= 1) {
    _opens_PlayerDownMenu();
  } else {
    Fortress_GameOver();
  }
}

void FortressStage_Manager::_opens_PlayerDownMenu() {
  if (auto* ui = part_of<UI_Manager>(_ST_ManagersInstance)) ui->PlayerDown_Fortress_MenuOpens();
  // Guns do not fire while this is false. Fortress_Game_Continues sets it back to true;
  // Fortress_GameOver leaves it as it is.
  ST_Manager::StageIsRunning = false;
}

void FortressStage_Manager::Fortress_Game_Continues() {
  // One continue per run: a second press, or a press once the run is over, changes nothing.
  if (Continues < 1 || GameIsOver) return;
  engine::log("Fortress_Game_Continues");
  Advertisements_Manager::PlayLongAd();
  Continues -= 1;
  ST_Manager::StageIsRunning = true;
  _cleansUp_Enemies();
  _reinitialites_Player();
}

// Sends the tagged enemies through EnemyDies instead of removing their objects, so whatever a
// death sets off happens here too. Objects without an Enemy_Behaviour are left as they are.
void FortressStage_Manager::_cleansUp_Enemies() {
  engine::log("Cleans up Enemies");
  for (const char* tag : {"Enemy", "EnemySoldier"}) {
    for (engine::SceneObject* enemy : world().find_all_with_tag(tag)) {
      if (auto* behaviour = enemy->get<Enemy_Behaviour>()) behaviour->EnemyDies();
    }
  }
}

// Each half is skipped on its own if its manager is not found.
void FortressStage_Manager::_reinitialites_Player() {
  if (auto* stage = part_of<ST_Manager>(_ST_ManagersInstance)) stage->Player01Initialization(0.0f);
  if (auto* player = part_of<Player_Manager>(_ST_ManagersInstance)) {
    player->ArenalineBoxCollectedCoroutine(kContinueAdrenaline);
  }
}

void FortressStage_Manager::Fortress_GameOver() {
  // The run ends once (the countdown and a fall cannot both end it), and the wave manager stops
  // with it.
  if (GameIsOver) return;
  // Set before a routine starts, so a fall or a continue during the pause returns at its guard.
  GameIsOver = true;
  IsInstancing = false;
  // The record must be beaten, not equalled: with 7 stored, wave 7 takes the fade and wave 8 the
  // new-record panel.
  if (Wave > Tarvo_GameManager::FortressRecord) {
    start_routine(Fortress_GameOver_NewRecord_IE());
  } else {
    start_routine(Fortress_GameOver_NoRecord_IE());
  }
}

engine::Routine FortressStage_Manager::Fortress_GameOver_NewRecord_IE() {
  co_await engine::wait_seconds(kGameOverPause);
  // Cleared again, so that a value set during the pause does not bring spawning back.
  IsInstancing = false;
  for (const char* tag : {"Enemy", "EnemySoldier"}) {
    // Here the objects are removed outright, without the EnemyDies call that _cleansUp_Enemies
    // makes.
    for (engine::SceneObject* enemy : world().find_all_with_tag(tag)) world().remove(*enemy);
  }
  if (auto* ui = part_of<UI_Manager>(_ST_ManagersInstance)) {
    ui->NewRecord("NEW RECORD! \n" + std::to_string(Wave) + " WAVES!");
  }
  AUD_Manager::PlayStageSound("Victory_Sound", AUD_Manager::EventsVoicesSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
  if (auto* music = part_of<engine::AudioSource>(AUD_Manager::AudioBackGroundSpeaker)) music->volume = 0.0f;
  // The old record was compared before this routine started, so saving here cannot change which
  // ending is shown.
  Tarvo_GameManager::Saves_Fortress_Achivements(Wave);
}

// The scene loads 3 s after game over: 1 s of pause, then 2 s that leave the fade time to play.
engine::Routine FortressStage_Manager::Fortress_GameOver_NoRecord_IE() {
  co_await engine::wait_seconds(kGameOverPause);
  UI_Manager::EffectToUI(RS_Manager::BlackFadeOutUI, {}, {}, UI_Manager::StageCanvas, UI_Manager::StageCanvas);
  co_await engine::wait_seconds(kFadeToMainScreen);
  world().load_scene(kMainScreenScene);
}

}  // namespace game
