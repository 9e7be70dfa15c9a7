#pragma once
// Adverts without a screen: every placement is ready, and showing one logs a line and is
// over at once.
#include "engine/services/ad_service.h"

namespace engine {

class HeadlessAdService final : public AdService {
 public:
  bool is_ready(std::string_view) override { return true; }
  void show(std::string_view placement) override;
};

}  // namespace engine
