#pragma once
// Web pages without a browser: an address that may be opened is logged and remembered, any
// other is refused with a log line, just as the real launcher would.
#include <string>
#include <vector>

#include "engine/services/url_opener.h"

namespace engine {

class HeadlessUrlOpener final : public UrlOpener {
 public:
  bool open(std::string_view address) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
