#include "engine/services/headless_url_opener.h"

#include "engine/log.h"
#include "engine/services/web_address.h"

namespace engine {

bool HeadlessUrlOpener::open(std::string_view address) {
  if (const std::optional<std::string> problem = web_address_problem(address)) {
    warn(refused_web_address_line(address, *problem));
    return false;
  }
  opened_.emplace_back(address);
  log("Web page opened: " + opened_.back());
  return true;
}

}  // namespace engine
