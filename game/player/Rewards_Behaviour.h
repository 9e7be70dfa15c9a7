#pragma once
// A reward pickup, on every reward template; its kind is a fragment of its name. It spins
// (120 degrees a second about its own vertical axis) and pulses its colour, also while the stage
// is stopped; when the soldier touches it, it hands its reward over and goes:
//   "AdrenalineBox"  +10 adrenaline at once, shown as "+10" over the pickup
//   "Gold"           a "+100" pop-up flies to the gold display and adds the gold when it lands
//   "MachineGun"     the machine gun, with 750 gold to burn, and its announcement
//   "Power"          a "+5" pop-up flies to the power display and adds the power when it lands
//   "DoubleShoot"    20 s of double shooting from now
// The gold and power pickups show their tutorial the first time (not in the fortress). A
// pickup that falls behind the stage (touches the back trigger) goes without giving anything;
// one of no known kind gives nothing and stays until then.
#include "engine/behaviour.h"
#include "engine/color.h"
#include "engine/object_id.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Rewards_Behaviour : public engine::ComponentOf<Rewards_Behaviour, engine::Behaviour> {
 public:
  engine::ObjectId _ST_ManagersInstance;  // "00_STAGE_MANAGERS", found at the start step
  // Set at the start step by the kind; the flying pop-ups carry fixed amounts of their own.
  int AdrenalineReward = 10;
  int GoldReward = 100;
  int PowerReward = 5;
  float IncreasingColorValue = 5.0f;  // colour pulse per second and channel
  bool GetsLighted = true;            // the pulse is brightening
  float GetsLightedCounter = 0.0f;    // seconds into the current half of the pulse

  void on_start() override;
  void on_update() override;
  void on_contact(engine::SceneObject& other) override;

 private:
  void _setsRewardValues();
  void _pulses();
  // A pop-up that flies from this pickup to the receiver and hands over its value there.
  void _flies(const char* type, const char* value, const engine::Color& color, engine::ObjectId receiver,
              const engine::Color& outline, float vertical_icon_scale);
  void _playsSound(const char* key, float pitch_min, float pitch_max);
};

}  // namespace game
