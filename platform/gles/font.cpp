/*
 * Turns characters of a TrueType font into signed distance fields packed in one atlas, on demand.
 * Loading keeps the whole font file in memory, because stb_truetype reads metrics and outlines
 * from it at each later lookup. The first request for a character renders its field, copies it to
 * the atlas at a moving pen and records how strong each column and row gets; later requests come
 * from a map. Boxes, advances and kerning are all in pixels at the reference size.
 */
#include "platform/gles/font.h"

#include <algorithm>
#include <fstream>

#include "engine/log.h"

namespace platform {

namespace {

// Room around each glyph for the distance to fall off: outlines up to this many reference
// pixels wide.
constexpr int kPadding = 6;
constexpr unsigned char kEdgeValue = 128;
// Stored value lost per pixel outward from the edge: 128 / 6 is about 21.3, so the field reaches 0
// just as the padding ends.
constexpr float kDistanceScale = static_cast<float>(kEdgeValue) / kPadding;

constexpr const char* kDefaultFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};

}  // namespace

std::string Font::find_default() {
  for (const char* path : kDefaultFontPaths) {
    if (std::ifstream(path).good()) return path;
  }
  return "";
}

std::unique_ptr<Font> Font::load(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the font file " + path;
    return nullptr;
  }
  // Read at the file's size: grown as it is read, the buffer ends up to twice the file's size,
  // and it is kept for as long as the font.
  file.seekg(0, std::ios::end);
  std::vector<unsigned char> data(static_cast<std::size_t>(std::max<std::streamoff>(0, file.tellg())));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) {
    error = "cannot read the font file " + path;
    return nullptr;
  }
  stbtt_fontinfo info;
  // An empty file takes the -1 path, so stb never looks at bytes that are not there.
  const int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) {
    error = "the font file " + path + " is not a TrueType font";
    return nullptr;
  }
  return std::unique_ptr<Font>(new Font(std::move(data), info));
}

Font::Font(std::vector<unsigned char> data, const stbtt_fontinfo& info)
    : data_(std::move(data)), info_(info), atlas_(static_cast<std::size_t>(kAtlasWidth) * kFirstAtlasHeight, 0) {
  // stbtt_fontinfo points into the font bytes; they moved, so point it at the new home.
  info_.data = data_.data();
  // Scales the font so that ascent minus descent spans 32 pixels. Descent is normally negative, so
  // subtracting it below adds the part under the baseline, and the line height comes to 32 plus
  // the scaled line gap.
  scale_ = stbtt_ScaleForPixelHeight(&info_, kReferenceSize);
  int ascent = 0, descent = 0, line_gap = 0;
  stbtt_GetFontVMetrics(&info_, &ascent, &descent, &line_gap);
  ascent_ = static_cast<float>(ascent) * scale_;
  line_height_ = static_cast<float>(ascent - descent + line_gap) * scale_;
}

float Font::distance_per_pixel() { return kDistanceScale / 255.0f; }

// Glyphs that could not be drawn are cached too, so they are not rendered again. The returned
// reference survives later insertions, since an unordered_map does not move its elements when it
// grows.
const Glyph& Font::glyph(char32_t codepoint) {
  auto found = glyphs_.find(codepoint);
  if (found != glyphs_.end()) return found->second;
  return glyphs_.emplace(codepoint, make_glyph(codepoint)).first->second;
}

float Font::kerning(char32_t left, char32_t right) const {
  // The left character fills the high 32 bits and the right one the low, so a pair and its reverse
  // have separate entries.
  const std::uint64_t pair = static_cast<std::uint64_t>(left) << 32 | right;
  const auto found = kerning_.find(pair);
  if (found != kerning_.end()) return found->second;
  const float kern =
      static_cast<float>(stbtt_GetCodepointKernAdvance(&info_, static_cast<int>(left), static_cast<int>(right))) *
      scale_;
  kerning_.emplace(pair, kern);
  return kern;
}

GlyphTexels Font::texels_reaching(const Glyph& glyph, std::uint8_t least_value) const {
  GlyphTexels texels;
  if (!glyph.visible) return texels;
  const int width = static_cast<int>(glyph.u1 - glyph.u0);
  // v runs down the atlas and v0 is the bottom row, so this difference is positive.
  const int height = static_cast<int>(glyph.v0 - glyph.v1);
  const std::uint8_t* column_reach = reaches_.data() + glyph.reach;
  const std::uint8_t* row_reach = column_reach + width;
  // The first and one past the last entry of reach[0, count) at or above least_value.
  auto span = [least_value](const std::uint8_t* reach, int count, int& first, int& end) {
    // Trims weak entries from both ends but keeps those in between: for values 0, 90, 140, 60 and
    // a least value of 80 the span is [1, 3). When none reaches it, first and end both equal
    // count, which reads as empty.
    first = 0;
    while (first < count && reach[first] < least_value) ++first;
    end = count;
    while (end > first && reach[end - 1] < least_value) --end;
  };
  span(column_reach, width, texels.first_column, texels.end_column);
  span(row_reach, height, texels.first_row, texels.end_row);
  return texels;
}

Glyph Font::make_glyph(char32_t codepoint) {
  Glyph glyph;
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&info_, static_cast<int>(codepoint), &advance, &bearing);
  glyph.advance = static_cast<float>(advance) * scale_;
  int width = 0, height = 0, x_offset = 0, y_offset = 0;
  unsigned char* field = stbtt_GetCodepointSDF(&info_, scale_, static_cast<int>(codepoint), kPadding, kEdgeValue,
                                               kDistanceScale, &width, &height, &x_offset, &y_offset);
  if (!field) return glyph;  // nothing to draw (a space)
  // Glyphs fill the atlas in rows from left to right; a new row starts below the tallest glyph of
  // the last one.
  if (pen_x_ + width > kAtlasWidth) {
    pen_x_ = 0;
    pen_y_ += row_height_;
    row_height_ = 0;
  }
  // The width is fixed, so growing only appends zeroed rows and the texels already placed keep
  // their offsets. Height goes 256, 512, 1024 and stops there.
  while (pen_y_ + height > atlas_height_ && atlas_height_ < kMostAtlasHeight) {
    atlas_height_ = std::min(atlas_height_ * 2, kMostAtlasHeight);
    atlas_.resize(static_cast<std::size_t>(kAtlasWidth) * static_cast<std::size_t>(atlas_height_), 0);
  }
  if (pen_y_ + height > atlas_height_) {
    if (!atlas_full_logged_) engine::warn("font: the glyph atlas is full; further characters are not drawn");
    atlas_full_logged_ = true;
    stbtt_FreeSDF(field, nullptr);
    // The glyph keeps its advance but stays invisible, so the text after it is still spaced
    // correctly.
    return glyph;
  }
  for (int row = 0; row < height; ++row) {
    std::copy_n(field + row * width, width,
                atlas_.begin() + static_cast<std::ptrdiff_t>(pen_y_ + row) * kAtlasWidth + pen_x_);
  }
  // Kept as an index rather than a pointer, because the resize may move the list. Columns come
  // first, then rows, the layout texels_reaching reads.
  glyph.reach = static_cast<std::uint32_t>(reaches_.size());
  reaches_.resize(reaches_.size() + static_cast<std::size_t>(width + height), 0);
  std::uint8_t* column_reach = reaches_.data() + glyph.reach;
  std::uint8_t* row_reach = column_reach + width;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const std::uint8_t distance = field[row * width + column];
      column_reach[column] = std::max(column_reach[column], distance);
      row_reach[row] = std::max(row_reach[row], distance);
    }
  }
  stbtt_FreeSDF(field, nullptr);
  glyph.x0 = static_cast<float>(x_offset);
  glyph.x1 = static_cast<float>(x_offset + width);
  // With a y offset of -20 and a height of 26, the box runs from -6 to 20 above the baseline.
  glyph.y0 = static_cast<float>(-(y_offset + height));  // stb measures y downwards
  glyph.y1 = static_cast<float>(-y_offset);
  glyph.u0 = static_cast<float>(pen_x_);
  glyph.u1 = static_cast<float>(pen_x_ + width);
  glyph.v0 = static_cast<float>(pen_y_ + height);  // the glyph's bottom row
  glyph.v1 = static_cast<float>(pen_y_);
  glyph.visible = true;
  // The extra texel here and in the row height leaves a zero gap between neighbours, so a filtered
  // read at a glyph's border does not pick up the next one.
  pen_x_ += width + 1;
  row_height_ = std::max(row_height_, height + 1);
  ++revision_;
  return glyph;
}

}  // namespace platform
