#pragma once
// Overlays that show at once and then fade away: after HoldSeconds of game time the object's
// own UI group loses FadePerSecond opacity a second, and at 0 the object removes itself (the
// black that opens a stage, hit stains, the flash of a destroyed enemy).
#include "engine/behaviour.h"
#include "engine/routine.h"

namespace engine {
class UiGroup;
}

namespace game {

class UIFadeOut_Behaviour : public engine::ComponentOf<UIFadeOut_Behaviour, engine::Behaviour> {
 public:
  float HoldSeconds = 0.0f;
  float FadePerSecond = 1.0f;

  void reflect(engine::FieldVisitor& fields) override;
  void on_start() override;

 private:
  engine::Routine _holdsAndFadesOutIE(engine::UiGroup& group);
};

}  // namespace game
