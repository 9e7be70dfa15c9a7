#pragma once
// The line behind the player, on the stage's "PlayerEndBarrier" (it follows the front position).
// What reaches it:
//   an enemy vehicle ("Enemy")     is destroyed; it costs the soldier 20 adrenaline and the
//                                  stage's no-enemies-through achievement, and "DON'T LET THEM
//                                  THROUGH!" flashes; its tutorial shows the first time
//   an enemy soldier               is destroyed, nothing more
//   the soldier falling back       loses 20 adrenaline and is put back at the front position;
//                                  "DON'T FALL BACK!" flashes, and its tutorial shows until the
//                                  enemies' one has been played
// Every enemy that reaches it blinks the HUD's end-barrier display. With no soldier on the stage
// (just after his death, or after the stage is cleared) an enemy costs no adrenaline and shows
// no tutorial.
#include "engine/behaviour.h"
#include "engine/object_id.h"

namespace game {

class PlayerEndBarrier_Behaviour : public engine::ComponentOf<PlayerEndBarrier_Behaviour, engine::Behaviour> {
 public:
  engine::ObjectId _ST_ManagersInstance;  // "00_STAGE_MANAGERS", found at the start step

  void on_start() override;
  void on_contact(engine::SceneObject& other) override;

 private:
  void _enemyGetsThrough(engine::SceneObject& enemy);
  void _playerFallsBack(engine::SceneObject& soldier);
  void _enemyDies(engine::SceneObject& enemy);
};

}  // namespace game
