#pragma once
// A destructible (a crate, a pile of drums): it waits hidden for the front trigger like an
// obstacle and wears the stage's variant of its texture where the registry has one. Each of the
// player's bullets that hits it, shown or hidden, is spent on it and takes 20 of its Health
// whatever the bullet's power, with a white flash; at zero it breaks, leaving its reward under
// the rewards holder, and is gone 0.1 s later. Grenades and enemy bullets do nothing to it.
//
// It breaks once: hits in the 0.1 s before it goes still spend the bullets and flash, but leave
// no second reward.
#include <string>

#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/object_id.h"

namespace game {

class Expandable_Behaviour : public engine::ComponentOf<Expandable_Behaviour, engine::Behaviour> {
 public:
  engine::ObjectId _ST_ManagersInstance;  // "00_STAGE_MANAGERS", found at start
  int Health = 0;                         // set on the template
  engine::TemplateRef RewardWhenDies;     // set on the template
  std::string _StringToSetTexture;        // texture key last built

  void reflect(engine::FieldVisitor& fields) override;
  const engine::Operations& operations() const override;
  void on_start() override;
  void on_contact(engine::SceneObject& other) override;

  void ExpandableGetsUnactive();
  void ExpandableGetsActive();
  void SetStageTexture();
  void _getsHurt();
  void _expandableDies();
  void SetBackColor();

 private:
  bool _hasBroken = false;
};

}  // namespace game
