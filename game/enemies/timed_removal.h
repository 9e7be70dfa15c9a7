#pragma once
// What the timed-removal behaviours share: the object removes itself a fixed time after its
// start step.
#include "engine/behaviour.h"

namespace game {

class TimedRemoval : public engine::Behaviour {
 public:
  void on_start() override;

 protected:
  explicit TimedRemoval(float seconds) : seconds_(seconds) {}

 private:
  float seconds_;
};

}  // namespace game
