/*
 * Turns UTF-8 text into a size or into textured quads. Measuring and layout share one walk, which
 * decodes characters, moves a pen by advance and kerning and restarts it at each '\n', so both
 * place glyphs alike. The walk works in reference-size units, and its callers scale the results to
 * the requested size.
 */
#include "platform/gles/text_layout.h"

#include <algorithm>

#include "platform/gles/font.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one UTF-8 character at text[at] and moves at past it; malformed bytes read as U+FFFD.
char32_t next_codepoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else {
    return kReplacement;
  }
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed, so it is read next as a lead: E2 followed by 'A' gives
    // U+FFFD, then 'A'.
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return kReplacement;
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return code;
}

// Walks text at the reference size, calling visit(glyph, pen x, line index) for each character.
template <class Visit>
void walk_glyphs(Font& font, std::string_view text, Visit visit) {
  float pen = 0.0f;
  int line = 0;
  char32_t previous = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t code = next_codepoint(text, at);
    if (code == '\n') {
      pen = 0.0f;
      ++line;
      // Zero means no left neighbour, so a line's first glyph is not kerned against the line
      // above.
      previous = 0;
      continue;
    }
    if (previous) pen += font.kerning(previous, code);
    const Glyph& glyph = font.glyph(code);
    visit(glyph, pen, line);
    pen += glyph.advance;
    previous = code;
  }
}

}  // namespace

glm::vec2 measure_text(Font& font, std::string_view text, float size) {
  if (text.empty()) return {0.0f, 0.0f};
  float width = 0.0f;
  // Width follows advances, not ink, so trailing spaces count.
  walk_glyphs(font, text, [&](const Glyph& glyph, float pen, int) { width = std::max(width, pen + glyph.advance); });
  const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
  const float scale = size / Font::kReferenceSize;
  return {width * scale, lines * font.line_height() * scale};
}

std::vector<GlyphQuad> layout_text(Font& font, std::string_view text, float size, glm::vec2 top_left,
                                   std::uint8_t least_value) {
  std::vector<GlyphQuad> quads;
  const float scale = size / Font::kReferenceSize;
  walk_glyphs(font, text, [&](const Glyph& glyph, float pen, int line) {
    const GlyphTexels reached = font.texels_reaching(glyph, least_value);
    // Skipping the quad leaves no gap error, as the walk still adds the advance.
    if (reached.empty()) return;
    const float width = glyph.u1 - glyph.u0;
    const float height = glyph.v0 - glyph.v1;
    // Clamped to the glyph's box: columns 3 up to 7 in a box 10 wide give left 2 and right 8.
    const float left = std::max(0.0f, static_cast<float>(reached.first_column - 1));
    const float right = std::min(width, static_cast<float>(reached.end_column + 1));
    const float top = std::max(0.0f, static_cast<float>(reached.first_row - 1));
    const float bottom = std::min(height, static_cast<float>(reached.end_row + 1));
    const float baseline = top_left.y - (font.ascent() + static_cast<float>(line) * font.line_height()) * scale;
    const float x = top_left.x + pen * scale;
    // Rows count down from the glyph's top while y goes up, so the lower corner uses bottom in
    // both position and v.
    quads.push_back({{x + (glyph.x0 + left) * scale, baseline + (glyph.y1 - bottom) * scale},
                     {x + (glyph.x0 + right) * scale, baseline + (glyph.y1 - top) * scale},
                     {glyph.u0 + left, glyph.v1 + bottom},
                     {glyph.u0 + right, glyph.v1 + top}});
  });
  return quads;
}

}  // namespace platform
