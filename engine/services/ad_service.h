#pragma once
// The advertising service: whether an advert placement is ready, and showing it. Showing
// returns at once; the game never waits for the advert or uses its outcome. A platform
// supplies its own (a full-screen card on the desktop) through PlatformServices.
#include <string_view>

namespace engine {

class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool is_ready(std::string_view placement) = 0;
  virtual void show(std::string_view placement) = 0;
};

}  // namespace engine
