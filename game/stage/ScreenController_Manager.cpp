/*
 * Turns touches on the pad into anchor positions. The press and release handlers only set or clear
 * a flag, and on_update does the work from it: while held, the pointer becomes screen fractions,
 * both anchors go there and the height is then limited; otherwise the resting anchors are written
 * back. The pad's handle, flags, resting anchors and colours are statics, shared by whatever
 * instance runs.
 */
#include "game/stage/ScreenController_Manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/static_fields.h"
#include "game/player/Player01Behaviour.h"

namespace game {

namespace {

// The band the pad may be dragged in, as fractions of the screen height from its resting place.
constexpr float kHighestAboveRest = 0.1f;
constexpr float kLowestBelowRest = 0.05f;

engine::UiRect* pad_rect() { return part_of<engine::UiRect>(ScreenController_Manager::_rectTransform); }

}  // namespace

void ScreenController_Manager::on_create() {
  // Runs before the handlers are bound, because it clears the pressed flag.
  _componentsLoading();
  auto* handlers = object().get<engine::PointerHandlers>();
  if (!handlers) handlers = &object().add<engine::PointerHandlers>();
  _padDown = handlers->add_down([this](glm::vec2) { OnPointerDown(); });
  _padUp = handlers->add_up([this](glm::vec2) { OnPointerUp(); });
}

void ScreenController_Manager::_componentsLoading() {
  _buttonIsPressed = false;
  _rectTransform = object().id();
  // The resting place has to be read before the first update, which already writes these anchors
  // back.
  if (const engine::UiRect* rect = object().get<engine::UiRect>()) {
    _anchorMinOrig = rect->anchor_min;
    _anchorMaxOrig = rect->anchor_max;
  } else {
    engine::warn("ScreenController_Manager: object \"" + object().name() + "\" has no UiRect");
  }
  PAD = found_by_name("PAD");
  if (!part_of<engine::Image>(PAD)) engine::warn("ScreenController_Manager: no object \"PAD\" with an Image");
  Pad_pressedColor = kPressedColor;
  Pad_releasedColor = kReleasedColor;
  tint(PAD, Pad_releasedColor);
}

void ScreenController_Manager::on_start() {
  _screenCoordX = 0.0f;
  _screenCoordY = 0.0f;
  _buttonIsAvailable = true;
}

void ScreenController_Manager::OnPointerDown() {
  // A press while the pad is unavailable is dropped, not kept for later; the player has to press
  // again.
  if (_buttonIsAvailable) _buttonIsPressed = true;
}

void ScreenController_Manager::OnPointerUp() { _buttonIsPressed = false; }

void ScreenController_Manager::on_update() {
  if (_buttonIsPressed) {
    // If availability ends during a hold, the pad stays at its last place in the pressed colour
    // until the release.
    if (_buttonIsAvailable) _createMovementVector();
    tint(PAD, Pad_pressedColor);
    return;
  }
  // This branch runs on every frame without a hold, not just once at the release.
  _setAnchors(_anchorMinOrig, _anchorMaxOrig);
  _screenCoordX = 0.0f;
  _screenCoordY = 0.0f;
  Player01Behaviour::_firstHorizMovIsHappening = true;
  tint(PAD, Pad_releasedColor);
}

void ScreenController_Manager::_createMovementVector() {
  const engine::Input* input = world().system<engine::Input>();
  if (!input) return;
  const glm::vec2 pointer = input->pointer_position();
  _screenCoordX = pointer.x / input->screen_width();
  _screenCoordY = pointer.y / input->screen_height();
  // A pointer at x 270 on a screen 1080 wide gives 0.25.
  const glm::vec2 finger{_screenCoordX, _screenCoordY};
  _setAnchors(finger, finger);
  _anchor_UI_limiter();
}

void ScreenController_Manager::_anchor_UI_limiter() {
  engine::UiRect* rect = pad_rect();
  if (!rect) return;
  // The pad sits at the finger (both anchors alike); only its height is held to the band.
  const float restingY = _anchorMinOrig.y;
  // With a resting height of 0.2 the band is 0.15 to 0.3, so a finger at 0.5 puts the pad at 0.3.
  // _screenCoordY keeps the unlimited 0.5.
  const glm::vec2 clamped{rect->anchor_min.x,
                          std::clamp(rect->anchor_min.y, restingY - kLowestBelowRest, restingY + kHighestAboveRest)};
  _setAnchors(clamped, clamped);
}

void ScreenController_Manager::_setAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) {
  if (engine::UiRect* rect = pad_rect()) {
    rect->anchor_min = anchorMin;
    rect->anchor_max = anchorMax;
  }
}

HEDGEROW_REGISTER_STATICS(ScreenController_Manager, SCREENCONTROLLER_MANAGER_STATICS)

}  // namespace game
