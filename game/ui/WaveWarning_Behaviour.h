#pragma once
// The fortress wave banner: its own UI group fades in at 1.3 opacity a second of game time,
// holds 1.5 s, fades out at the same rate and removes the object.
#include "engine/behaviour.h"
#include "engine/routine.h"

namespace engine {
class UiGroup;
}

namespace game {

class WaveWarning_Behaviour : public engine::ComponentOf<WaveWarning_Behaviour, engine::Behaviour> {
 public:
  engine::UiGroup* _canvasGroup = nullptr;  // the object's own UI group, taken at the start step

  void on_start() override;

 private:
  engine::Routine _fadesInAndOutIE();
};

}  // namespace game
