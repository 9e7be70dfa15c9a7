#pragma once
// Vibration without a motor: every buzz asked for is kept, for tests and for a platform with
// nothing to shake.
#include <vector>

#include "engine/services/vibration.h"

namespace engine {

class RecordedVibration final : public Vibration {
 public:
  void buzz(int milliseconds) override { buzzes_.push_back(milliseconds); }
  const std::vector<int>& buzzes() const { return buzzes_; }

 private:
  std::vector<int> buzzes_;
};

}  // namespace engine
