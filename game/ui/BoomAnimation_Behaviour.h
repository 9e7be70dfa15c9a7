#pragma once
// The boom (and argh) burst: it grows quickly to 1.6 by 1.2 of its size in about 0.17 s of
// game time, then its image, and the word of its child "Text" if it has one, fade out in 0.2 s
// and the object removes itself.
#include "engine/behaviour.h"
#include "engine/routine.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace game {

class BoomAnimation_Behaviour : public engine::ComponentOf<BoomAnimation_Behaviour, engine::Behaviour> {
 public:
  engine::UiRect* this_rectTransform = nullptr;  // taken at creation
  engine::Image* this_image = nullptr;           // taken at creation
  float _counter = 0.0f;

  void on_create() override;
  void on_start() override;

 private:
  engine::Routine _growsAndFadesIE();
};

}  // namespace game
