#pragma once
// The end of a stage's lane: the soldier running into it clears the stage (the stage manager's
// stage-clear routine records it and loads the next scene). The trigger stays; the routine takes
// the soldier off the stage at once, so it is not reached twice. Anything else touching it
// changes nothing.
#include "engine/behaviour.h"
#include "engine/object_id.h"

namespace game {

class StageClear_Trigger : public engine::ComponentOf<StageClear_Trigger, engine::Behaviour> {
 public:
  engine::ObjectId _ST_ManagersInstance;  // "00_STAGE_MANAGERS", found at the start step

  void on_start() override;
  void on_contact(engine::SceneObject& other) override;
};

}  // namespace game
