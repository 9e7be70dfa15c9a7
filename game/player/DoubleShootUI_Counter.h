#pragma once
// The double-shooting countdown, on the HUD's double-shooting display: it runs only while that
// display is shown, and ends double shooting when the time is up.
#include "engine/behaviour.h"

namespace game {

class DoubleShootUI_Counter : public engine::ComponentOf<DoubleShootUI_Counter, engine::Behaviour> {
 public:
  void on_update() override;
};

}  // namespace game
