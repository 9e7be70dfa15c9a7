#pragma once
// The on-screen touch pad. While a finger holds the pad it follows the finger (its anchors
// are set to the finger's screen fractions, the height kept within a band around the resting
// place); released, it jumps back to its resting anchors. The soldier steers by the pad's
// minimum anchor x and the gun fires while it is held; the pause menu and the boss sequence
// switch its availability. Its parent element must cover the whole screen.
#include <glm/vec2.hpp>

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/object_id.h"
#include "engine/signal.h"

namespace game {

class ScreenController_Manager : public engine::ComponentOf<ScreenController_Manager, engine::Behaviour> {
 public:
  static engine::ObjectId _rectTransform;  // the pad element, whose layout rectangle moves
  static glm::vec2 _anchorMinOrig;
  static glm::vec2 _anchorMaxOrig;
  static bool _buttonIsPressed;
  static bool _buttonIsAvailable;
  static engine::ObjectId PAD;  // the object "PAD", whose image is the pad's picture
  static engine::Color Pad_pressedColor;
  static engine::Color Pad_releasedColor;

  float _screenCoordX = 0.0f;
  float _screenCoordY = 0.0f;

  void on_create() override;
  void on_start() override;
  void on_update() override;

  void _componentsLoading();
  void OnPointerDown();
  void OnPointerUp();

  static void register_statics();

 private:
  engine::Connection _padDown;  // the press and release of the pad, bound at creation
  engine::Connection _padUp;

  void _createMovementVector();
  void _anchor_UI_limiter();
  static void _setAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax);
};

}  // namespace game
