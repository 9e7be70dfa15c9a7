/*
 * Flies a value from a battlefield place to its receiver, hands it over and fades out.
 * PopUpMotion_Animation starts one routine that sets the looks, moves the pop-up each frame by
 * _counter, calls _arrives once and then either stops, because the pop-up is already removed, or
 * rests, fades and removes it. Places are screen pixels, and the receiver is looked up anew each
 * frame by its handle.
 */
#include "game/ui/PopUpMotion_Behaviour.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <glm/common.hpp>

#include "engine/scene_object.h"
#include "engine/start_routine_on.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/screen_point.h"
#include "game/common/stage_managers.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/player/Player_Manager.h"
#include "game/resources/RS_Manager.h"

namespace game {

namespace {

constexpr float kReferenceFramesPerSecond = 60.0f;
constexpr float kTimeShare = 0.25f;
constexpr float kProgressShare = 0.125f;
constexpr int kGoldCarried = 100;
constexpr int kPowerCarried = 5;
constexpr float kRestSeconds = 0.3f;
constexpr float kFadePerSecond = 1.5f;

void set_scale(engine::SceneObject* object, float x, float y) {
  // The depth scale is kept; a null object or one without a rectangle is left alone.
  if (auto* rect = object ? object->get<engine::UiRect>() : nullptr) rect->scale = {x, y, rect->scale.z};
}

}  // namespace

void PopUpMotion_Behaviour::on_create() { _loading_Parameters(); }

void PopUpMotion_Behaviour::_loading_Parameters() {
  const engine::SceneObject* label = object().child("Text");
  const engine::SceneObject* icon = object().child("Image");
  this_Text = label ? label->get<engine::Text>() : nullptr;
  this_Image = icon ? icon->get<engine::Image>() : nullptr;
}

void PopUpMotion_Behaviour::PopUpMotion_Animation(std::string _typeOfValue, std::string _incomingValue,
                                                  engine::Color _incomingColor, engine::ObjectId PositionOnStage,
                                                  engine::ObjectId Destination_RT, float _motionSpeed,
                                                  float _incomingScale, engine::Color OutlineColor,
                                                  float VerticalSpriteScale) {
  // The strings are moved into the routine, which holds its own copies, because it goes on running
  // after this call has returned.
  start_routine(PopUpMotion_AnimationIE(std::move(_typeOfValue), std::move(_incomingValue), _incomingColor,
                                        PositionOnStage, Destination_RT, _motionSpeed, _incomingScale, OutlineColor,
                                        VerticalSpriteScale));
}

engine::Routine PopUpMotion_Behaviour::PopUpMotion_AnimationIE(std::string _typeOfValue, std::string _incomingValue,
                                                               engine::Color _incomingColor,
                                                               engine::ObjectId PositionOnStage,
                                                               engine::ObjectId Destination_RT, float _motionSpeed,
                                                               float _incomingScale, engine::Color OutlineColor,
                                                               float VerticalSpriteScale) {
  _looks(_typeOfValue, _incomingValue, _incomingColor, _incomingScale, OutlineColor, VerticalSpriteScale);
  const engine::SceneObject* start_object = world().resolve(PositionOnStage);
  const std::optional<glm::vec2> start_place = start_object ? screen_point(*start_object) : std::nullopt;
  // An empty receiver makes _receiverPlace return the pop-up's own place, so it starts from where
  // it is when the start object is gone or has no screen point.
  const glm::vec2 start = start_place.value_or(_receiverPlace({}));
  _placesAt(start);

  // _counter is not set back to 0 here, so one pop-up serves one flight.
  while (_counter <= 1.0f) {
    // The step as it is at 60 frames a second, times the frames' worth this frame lasted:
    // the same flight at 60 frames a second, frozen while the game is paused.
    const float frames = delta_time() * kReferenceFramesPerSecond;
    // At speed 2 and 60 frames a second the time share is 1/60 x 2 x 0.25, about 0.0083. The first
    // step gives 0.0083, the second adds 0.0083 plus an eighth of that, about 0.0177 in all, and
    // so on ever faster. The speed must be above 0: from a counter of 0 nothing else starts the
    // growth.
    _counter += frames * (delta_time() * _motionSpeed * kTimeShare + _counter * kProgressShare);
    // The last step overshoots, to about 1.06 in a flight at speed 2, so the share is capped to
    // land exactly on the receiver.
    _placesAt(glm::mix(start, _receiverPlace(Destination_RT), std::min(_counter, 1.0f)));
    co_await engine::next_frame();
  }
  // After false the object has already been removed, so the routine must end without touching it.
  if (!_arrives(_typeOfValue)) co_return;

  co_await engine::wait_seconds(kRestSeconds);
  // The label's alpha drives the fade, about 0.67 s from full. Without a label the pop-up goes
  // right after the rest.
  while (this_Text && this_Text->color.a > 0.0f) {
    this_Text->color.a -= kFadePerSecond * delta_time();
    // The icon fades with its value.
    if (this_Image) this_Image->color.a = std::min(this_Image->color.a, this_Text->color.a);
    co_await engine::next_frame();
  }
  world().remove(object());
}

void PopUpMotion_Behaviour::_looks(const std::string& type, const std::string& value, const engine::Color& color,
                                   float scale, const engine::Color& outline, float vertical_icon_scale) {
  if (this_Image) {
    // Other kinds keep the sprite the image already has.
    if (type == "Gold") this_Image->sprite = RS_Manager::Gold_sprite;
    // Fully transparent, so this kind flies as text alone.
    if (type == "WaveProgression") this_Image->color = {0.0f, 0.0f, 0.0f, 0.0f};
    if (type == "Power") this_Image->sprite = RS_Manager::Power_sprite;
    // A scale of 2 with a vertical factor of 0.5 makes the icon 2 wide and 1 high; the label is
    // scaled evenly.
    set_scale(&this_Image->object(), scale, scale * vertical_icon_scale);
  }
  if (this_Text) {
    set_scale(&this_Text->object(), scale, scale);
    this_Text->outline_color = outline;
    this_Text->text = value;
    this_Text->color = color;
  }
}

void PopUpMotion_Behaviour::_placesAt(glm::vec2 screen_pixels) {
  if (auto* rect = object().get<engine::UiRect>()) rect->set_screen_position(screen_pixels);
}

glm::vec2 PopUpMotion_Behaviour::_receiverPlace(engine::ObjectId receiver) const {
  if (const auto* rect = part_of<engine::UiRect>(receiver)) return rect->screen_position();
  const auto* own = object().get<engine::UiRect>();
  return own ? own->screen_position() : glm::vec2(0.0f);
}

bool PopUpMotion_Behaviour::_arrives(const std::string& type) {
  if (type == "Gold") {
    // The routine is started on Player_Manager rather than on the pop-up, which soon removes
    // itself. The amount is the constant, whatever value the label shows.
    engine::start_routine_on(stage_manager<Player_Manager>(), &Player_Manager::GoldCollectedIEnumerator, kGoldCarried);
  }
  if (type == "WaveProgression") {
    FortressStage_Manager::WaveProgression_Scrollbar_NewValue();
    world().remove(object());
    return false;
  }
  if (type == "Power") {
    if (auto* player = stage_manager<Player_Manager>()) player->PowerCollectedCoroutine(kPowerCarried);
  }
  // A kind not named above hands nothing over but still rests and fades like the others.
  return true;
}

}  // namespace game
