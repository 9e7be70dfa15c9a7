// Feeds arbitrary bytes to the settings.json reader. It must never crash, and whatever it
// accepts must come back unchanged through the writer and the reader again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto values = engine::parse_settings(text, error);
  if (!values) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const auto again = engine::parse_settings(engine::format_settings(*values), error);
  if (!again || *again != *values) std::abort();
  return 0;
}
