/*
 * Decodes by the lead byte's length class, then checks the result's range; the continuation bytes
 * are removed only once everything has passed.
 */
#include "engine/text/utf8.h"

namespace engine {
namespace {

// The smallest code point each sequence length may carry; anything below is an overlong form.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};

}  // namespace

std::optional<char32_t> take_utf8_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // Stray continuation bytes (0x80 to 0xBF) and leads from 0xF8 up get 0 and are refused.
  const std::size_t extra = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (extra == 0 || text.size() < extra) return std::nullopt;
  // Keeps the lead's payload bits: C3 A9 gives 3, then 3 * 64 + 0x29 = U+00E9.
  char32_t character = lead & (0x3F >> extra);
  for (std::size_t i = 0; i < extra; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    character = (character << 6) | (next & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kSmallest[extra] || character > 0x10FFFF || surrogate) return std::nullopt;
  text.remove_prefix(extra);
  return character;
}

}  // namespace engine
