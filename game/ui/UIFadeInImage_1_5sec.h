#pragma once
// Fades its image in from black and transparent to the image's full colours in about 1 s of
// game time: every channel of the tint rises together, by the frame time, from 0.001 to 1.
#include "engine/behaviour.h"
#include "engine/routine.h"

namespace engine {
class Image;
}

namespace game {

class UIFadeInImage_1_5sec : public engine::ComponentOf<UIFadeInImage_1_5sec, engine::Behaviour> {
 public:
  float _increasingFloat = 0.001f;
  engine::Image* _thisObjectImage = nullptr;  // the object's own image, taken at creation

  void on_create() override;
  void on_start() override;

 private:
  engine::Routine _fadesInIE();
  void _tints();
};

}  // namespace game
