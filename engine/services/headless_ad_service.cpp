#include "engine/services/headless_ad_service.h"

#include <string>

#include "engine/log.h"

namespace engine {

void HeadlessAdService::show(std::string_view placement) { log("Advert shown: " + std::string(placement)); }

}  // namespace engine
