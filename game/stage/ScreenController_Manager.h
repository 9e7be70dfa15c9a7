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
#include "game/common/static_fields.h"

namespace game {

// The statics of ScreenController_Manager: type, name, default (see game/common/static_fields.h).
#define SCREENCONTROLLER_MANAGER_STATICS(X)                                                   \
  X(engine::ObjectId, _rectTransform, {}) /* the pad element, whose layout rectangle moves */ \
  X(glm::vec2, _anchorMinOrig, glm::vec2(0.0f))                                               \
  X(glm::vec2, _anchorMaxOrig, glm::vec2(0.0f))                                               \
  X(bool, _buttonIsPressed, false)                                                            \
  X(bool, _buttonIsAvailable, false)                                                          \
  X(engine::ObjectId, PAD, {}) /* the object "PAD", whose image is the pad's picture */       \
  X(engine::Color, Pad_pressedColor, kPressedColor)                                           \
  X(engine::Color, Pad_releasedColor, kReleasedColor)

class ScreenController_Manager : public engine::ComponentOf<ScreenController_Manager, engine::Behaviour> {
 public:
  static constexpr engine::Color kPressedColor{0.6f, 0.6f, 0.6f, 0.6f};
  static constexpr engine::Color kReleasedColor{0.4f, 0.4f, 0.4f, 0.4f};
  HEDGEROW_STATICS(SCREENCONTROLLER_MANAGER_STATICS)

  float _screenCoordX = 0.0f;
  float _screenCoordY = 0.0f;

  void on_create() override;
  void on_start() override;
  void on_update() override;

  void _componentsLoading();
  void OnPointerDown();
  void OnPointerUp();

 private:
  engine::Connection _padDown;  // the press and release of the pad, bound at creation
  engine::Connection _padUp;

  void _createMovementVector();
  void _anchor_UI_limiter();
  static void _setAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax);
};

}  // namespace game
