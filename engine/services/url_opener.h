#pragma once
// Opens a web page in the system browser. Only http and https addresses are opened (see
// web_address.h); anything else is refused with a log line. Returns whether the address was
// handed on; the game does not wait for the browser.
#include <string_view>

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool open(std::string_view address) = 0;
};

}  // namespace engine
