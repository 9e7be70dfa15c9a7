#include "game/stage/ScreenController_Manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/player/Player01Behaviour.h"
#include "game/shell/static_fields.h"
#include "game/ui/hud_parts.h"

namespace game {

namespace {

// The band the pad may be dragged in, as fractions of the screen height from its resting place.
constexpr float kHighestAboveRest = 0.1f;
constexpr float kLowestBelowRest = 0.05f;

constexpr engine::Color kPressedColor{0.6f, 0.6f, 0.6f, 0.6f};
constexpr engine::Color kReleasedColor{0.4f, 0.4f, 0.4f, 0.4f};

engine::UiRect* pad_rect() { return part_of<engine::UiRect>(ScreenController_Manager::_rectTransform); }

}  // namespace

engine::ObjectId ScreenController_Manager::_rectTransform;
glm::vec2 ScreenController_Manager::_anchorMinOrig{0.0f};
glm::vec2 ScreenController_Manager::_anchorMaxOrig{0.0f};
bool ScreenController_Manager::_buttonIsPressed = false;
bool ScreenController_Manager::_buttonIsAvailable = false;
engine::ObjectId ScreenController_Manager::PAD;
engine::Color ScreenController_Manager::Pad_pressedColor = kPressedColor;
engine::Color ScreenController_Manager::Pad_releasedColor = kReleasedColor;

void ScreenController_Manager::on_create() {
  _componentsLoading();
  auto* handlers = object().get<engine::PointerHandlers>();
  if (!handlers) handlers = &object().add<engine::PointerHandlers>();
  handlers->on_down = [this](glm::vec2) { OnPointerDown(); };
  handlers->on_up = [this](glm::vec2) { OnPointerUp(); };
}

void ScreenController_Manager::_componentsLoading() {
  _buttonIsPressed = false;
  _rectTransform = object().id();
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
  if (_buttonIsAvailable) _buttonIsPressed = true;
}

void ScreenController_Manager::OnPointerUp() { _buttonIsPressed = false; }

void ScreenController_Manager::on_update() {
  if (_buttonIsPressed) {
    if (_buttonIsAvailable) _createMovementVector();
    tint(PAD, Pad_pressedColor);
    return;
  }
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
  const glm::vec2 finger{_screenCoordX, _screenCoordY};
  _setAnchors(finger, finger);
  _anchor_UI_limiter();
}

void ScreenController_Manager::_anchor_UI_limiter() {
  engine::UiRect* rect = pad_rect();
  if (!rect) return;
  // The pad sits at the finger (both anchors alike); only its height is held to the band.
  const float restingY = _anchorMinOrig.y;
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

void ScreenController_Manager::register_statics() {
  engine::StaticState::add(
      "ScreenController_Manager",
      [](engine::FieldVisitor& f) {
        object_field(f, "_rectTransform", _rectTransform);
        f.field("_anchorMinOrig", _anchorMinOrig);
        f.field("_anchorMaxOrig", _anchorMaxOrig);
        f.field("_buttonIsPressed", _buttonIsPressed);
        f.field("_buttonIsAvailable", _buttonIsAvailable);
        object_field(f, "PAD", PAD);
        f.field("Pad_pressedColor", Pad_pressedColor);
        f.field("Pad_releasedColor", Pad_releasedColor);
      },
      [] {
        _rectTransform = {};
        _anchorMinOrig = glm::vec2(0.0f);
        _anchorMaxOrig = glm::vec2(0.0f);
        _buttonIsPressed = false;
        _buttonIsAvailable = false;
        PAD = {};
        Pad_pressedColor = kPressedColor;
        Pad_releasedColor = kReleasedColor;
      });
}

}  // namespace game
