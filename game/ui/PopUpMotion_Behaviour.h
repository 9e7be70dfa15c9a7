#pragma once
// A flying pop-up (the template RS_Manager::NumbersPopUpMotion): a value with its icon that
// flies from a place on the battlefield to its receiver on the HUD, hands the value over on
// arrival, then fades and removes itself. Kinds of value:
//   "Gold"            +100 gold to the player's state (Player_Manager::GoldCollectedIEnumerator)
//   "Power"           +5 power (Player_Manager::PowerCollectedCoroutine)
//   "WaveProgression" one kill more on the fortress's wave bar; the pop-up goes at once
//
// The flight accelerates: each frame adds a share of the elapsed time and an eighth of the
// progress made so far, scaled by the frame's length in 60ths of a second, so a flight at
// speed 2 takes 24 frames (0.4 s) at 60 frames a second and stands still while the game is
// paused. It follows the receiver if the receiver moves.
#include <string>

#include <glm/vec2.hpp>

#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/object_id.h"
#include "engine/routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PopUpMotion_Behaviour : public engine::ComponentOf<PopUpMotion_Behaviour, engine::Behaviour> {
 public:
  engine::Text* this_Text = nullptr;    // the label of the child "Text", taken at creation
  engine::Image* this_Image = nullptr;  // the icon of the child "Image", taken at creation
  float _counter = 0.0f;                // flight progress, 0 at the start, above 1 on arrival

  void on_create() override;
  void _loading_Parameters();

  void PopUpMotion_Animation(std::string _typeOfValue, std::string _incomingValue, engine::Color _incomingColor,
                             engine::ObjectId PositionOnStage, engine::ObjectId Destination_RT, float _motionSpeed,
                             float _incomingScale, engine::Color OutlineColor, float VerticalSpriteScale);
  engine::Routine PopUpMotion_AnimationIE(std::string _typeOfValue, std::string _incomingValue,
                                          engine::Color _incomingColor, engine::ObjectId PositionOnStage,
                                          engine::ObjectId Destination_RT, float _motionSpeed, float _incomingScale,
                                          engine::Color OutlineColor, float VerticalSpriteScale);

 private:
  void _looks(const std::string& type, const std::string& value, const engine::Color& color, float scale,
              const engine::Color& outline, float vertical_icon_scale);
  void _placesAt(glm::vec2 screen_pixels);
  // The receiver's place on the screen now, or the pop-up's own place once the receiver is gone.
  glm::vec2 _receiverPlace(engine::ObjectId receiver) const;
  // Hands the value over; false when the pop-up has gone with it.
  bool _arrives(const std::string& type);
};

}  // namespace game
