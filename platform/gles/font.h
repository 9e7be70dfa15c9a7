#pragma once
// A TrueType font whose glyphs are kept as signed distance fields in one single-channel atlas.
// Distance fields scale well, so one atlas serves every text size, and an outline is just a
// second threshold. Glyphs are made the first time they are asked for. The atlas starts a
// quarter full height and doubles its rows as glyphs need them; glyph places are in texels,
// which growing keeps, so renderers divide by the atlas size when they draw.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <stb_truetype.h>

namespace platform {

// A glyph's box and advance in pixels at the font's reference size, y up from the baseline,
// and where it sits in the atlas (texels, v down from the atlas's first row).
struct Glyph {
  float advance = 0.0f;
  float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
  float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
  bool visible = false;     // false for spaces and glyphs that did not fit the atlas
  std::uint32_t reach = 0;  // where its columns' and rows' largest distances begin in the font's list
};

// The texel columns [first_column, end_column) and rows [first_row, end_row) of a glyph, from
// its top-left in the atlas, that hold a distance of at least some value.
struct GlyphTexels {
  int first_column = 0, end_column = 0;
  int first_row = 0, end_row = 0;
  bool empty() const { return first_column >= end_column || first_row >= end_row; }
};

class Font {
 public:
  static constexpr float kReferenceSize = 32.0f;
  static constexpr int kAtlasWidth = 1024;
  static constexpr int kFirstAtlasHeight = 256;
  static constexpr int kMostAtlasHeight = 1024;

  // The DejaVu Sans file of the system, or "" when none is installed.
  static std::string find_default();
  static std::unique_ptr<Font> load(const std::string& path, std::string& error);

  const Glyph& glyph(char32_t codepoint);
  // Extra advance between two characters, reference pixels.
  float kerning(char32_t left, char32_t right) const;
  // The smallest box of glyph's texels outside which every stored distance is below
  // least_value; empty when none reaches it. Text drawn with an edge above those distances
  // shows nothing outside it.
  GlyphTexels texels_reaching(const Glyph& glyph, std::uint8_t least_value) const;
  float ascent() const { return ascent_; }
  float line_height() const { return line_height_; }

  // How much the stored distance (0..1, the edge at 0.5) changes per reference pixel.
  static float distance_per_pixel();
  const std::vector<std::uint8_t>& atlas() const { return atlas_; }  // rows of kAtlasWidth
  int atlas_height() const { return atlas_height_; }
  // Grows whenever a glyph is added, so a renderer knows to upload the atlas again.
  int atlas_revision() const { return revision_; }

 private:
  Font(std::vector<unsigned char> data, const stbtt_fontinfo& info);
  Glyph make_glyph(char32_t codepoint);

  std::vector<unsigned char> data_;
  stbtt_fontinfo info_;
  float scale_;
  float ascent_;
  float line_height_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  // Kerning of the pairs met so far: looking a pair up in the font's tables costs more than a
  // glyph's whole layout, and labels are laid out every frame.
  mutable std::unordered_map<std::uint64_t, float> kerning_;
  std::vector<std::uint8_t> atlas_;
  // Each visible glyph's largest distance in each texel column, then in each row.
  std::vector<std::uint8_t> reaches_;
  int atlas_height_ = kFirstAtlasHeight;
  int pen_x_ = 0, pen_y_ = 0, row_height_ = 0;
  int revision_ = 0;
  bool atlas_full_logged_ = false;
};

}  // namespace platform
