/*
 * Starts the boss prelude on the soldier's contact by writing statics the pad and player code
 * share and by calling the audio, UI and stage managers.
 */
#include "game/stage/BossPrelude_Trigger.h"

#include "engine/log.h"
#include "engine/start_routine_on.h"
#include "engine/world.h"
#include "game/common/stage_managers.h"
#include "game/player/Player01Behaviour.h"
#include "game/resources/AUD_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/ScreenController_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

void BossPrelude_Trigger::on_contact(engine::SceneObject& other) {
  if (!other.compare_tag("Player01")) return;
  engine::log("Music FO Collider hit");
  engine::start_routine_on(stage_manager<AUD_Manager>(), &AUD_Manager::BackgroundMusic_FadesOutIE);
  ScreenController_Manager::_buttonIsAvailable = false;
  ScreenController_Manager::_buttonIsPressed = false;
  Player01Behaviour::PlayerIsMovingToCenter = true;
  UI_Manager* ui = stage_manager<UI_Manager>();
  if (ui) ui->BossIncomingEffect();
  // Each call flips the sway's direction, so this sway undoes or repeats nothing by itself: it
  // runs opposite to the previous one in the stage.
  if (auto* stage = stage_manager<ST_Manager>()) stage->CameraChangePosition();
  if (Tarvo_GameManager::Arcade_NoEnemiesThrough_Achivement_Is_Available) {
    // Slot 1 holds this achievement; ST_Manager's stage clear saves "don't get killed" in slot 0.
    Tarvo_GameManager::Saves_Arcade_Achivements(ST_Manager::CurrentStageBuildIndex, 1);
    if (ui) ui->Achivement_Announcer("NO ENEMIES THROUGH ACHIEVED!");
  }
  world().remove(object());
}

}  // namespace game
