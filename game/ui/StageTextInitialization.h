#pragma once
// The stage title (and other one-off captions): its own UI group fades in at 0.8 opacity a
// second of game time, holds 2.5 s, fades out at 1.1 a second and removes the object: about
// 1.25 s in, 2.5 s held, 0.9 s out.
#include "engine/behaviour.h"
#include "engine/routine.h"

namespace engine {
class UiGroup;
}

namespace game {

class StageTextInitialization : public engine::ComponentOf<StageTextInitialization, engine::Behaviour> {
 public:
  bool IsFadingIn = false;
  engine::UiGroup* _canvasGroup = nullptr;  // the object's own UI group, taken at the start step

  void on_start() override;

 private:
  engine::Routine _fadesInAndOutIE();
};

}  // namespace game
