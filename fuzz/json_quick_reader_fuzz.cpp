// Feeds arbitrary bytes to the quick JSON reader beside the JSON library. Whatever the quick
// reader takes, the library must take too and build the very same value; it may leave any text
// to the library.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "../tests/engine/resources/same_json_value.h"
#include "engine/resources/json_quick_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json quick;
  if (!engine::read_json_quickly(text, quick)) return 0;
  const nlohmann::json library = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (library.is_discarded() || !resources_test::same_json_value(quick, library)) std::abort();
  return 0;
}
