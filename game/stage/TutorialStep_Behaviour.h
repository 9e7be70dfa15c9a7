#pragma once
// A tutorial panel, on the root of every tutorial panel template. The stage manager
// shows one with Tutorial_Starts, which stops the stage; the panel's "Ok_Button" fades it out
// (4 opacity per second of game time, so about a quarter of a second from full) and then
// resumes the stage (ST_Manager::Tutorial_Stops) and removes the panel. A second press while
// it fades does nothing.
#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/routine.h"
#include "engine/signal.h"

namespace game {

class TutorialStep_Behaviour : public engine::ComponentOf<TutorialStep_Behaviour, engine::Behaviour> {
 public:
  engine::ObjectId _cg;  // the panel, whose own UI group fades
  bool IsFading = false;
  engine::ObjectId Ok_Button;  // the child "Ok_Button", whose button fades the panel out

  const engine::Operations& operations() const override;

  void on_create() override;
  void TutorialStep_fades_out();
  engine::Routine _fadesOutIE();

 private:
  engine::Connection _okClick;  // dropped with the panel
};

}  // namespace game
