#pragma once
// Opens web pages in a new tab of the player's browser (window.open, with no way back to the
// game's page). Only addresses that pass engine::web_address_problem are opened. A browser
// that blocks the new tab (some do unless the player has just tapped) is reported in the log.
#include "engine/services/url_opener.h"

namespace platform {

class BrowserPageOpener final : public engine::UrlOpener {
 public:
  bool open(std::string_view address) override;
};

}  // namespace platform
