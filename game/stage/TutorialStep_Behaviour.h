#pragma once
// A tutorial panel, on the root of every tutorial panel template. The stage manager
// shows one with Tutorial_Starts, which stops the stage; the panel's "Ok_Button" fades it out
// (4 opacity per second of game time, so about a quarter of a second from full) and then
// resumes the stage (ST_Manager::Tutorial_Stops) and removes the panel. A second press while
// it fades does nothing.
#include "engine/behaviour.h"
#include "engine/routine.h"

namespace engine {
class Button;
class UiGroup;
}  // namespace engine

namespace game {

class TutorialStep_Behaviour : public engine::ComponentOf<TutorialStep_Behaviour, engine::Behaviour> {
 public:
  engine::UiGroup* _cg = nullptr;  // the panel's own UI group
  bool IsFading = false;
  engine::Button* Ok_Button = nullptr;  // the button of the child "Ok_Button"

  TutorialStep_Behaviour() = default;
  // A copy (an instance of the panel) finds its own group and button at its creation step.
  TutorialStep_Behaviour(const TutorialStep_Behaviour& other) : ComponentOf(other) {}

  const engine::Operations& operations() const override;

  void on_create() override;
  void TutorialStep_fades_out();
  engine::Routine _fadesOutIE();
};

}  // namespace game
