#include "platform/gles/clear_cells.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

// Cells per side at most, and the least side of a cell in texels: fine enough to leave out
// the clear middle of a ring or a frame, coarse enough that a quad splits into few parts.
constexpr int kMostCells = 32;
constexpr int kLeastCell = 4;
// Levels a cell's bits can tell apart; pictures have far fewer.
constexpr std::size_t kKnownLevels = 16;

int cell_side(int side) {
  int cell = kLeastCell;
  while (cell * kMostCells < side) cell *= 2;
  return cell;
}

bool any_transparent(const MipLevel& level) {
  for (std::size_t at = 3; at < level.pixels.size(); at += 4) {
    if (level.pixels[at] == 0) return true;
  }
  return false;
}

// Whether every texel of level in columns x0..x1 and rows y0..y1 (both included) is fully
// transparent.
bool transparent(const MipLevel& level, int x0, int x1, int y0, int y1) {
  for (int y = y0; y <= y1; ++y) {
    const std::uint8_t* row = level.pixels.data() + static_cast<std::size_t>(y) * level.width * 4;
    for (int x = x0; x <= x1; ++x) {
      if (row[x * 4 + 3] != 0) return false;
    }
  }
  return true;
}

// The texels of a level of side level_side (of full_side at level 0) that a bilinear read
// anywhere in full-size texels [from, to] may touch: the two around each point, and one more
// each way for the rasteriser's rounding.
void footprint(int from, int to, int full_side, int level_side, int& first, int& last) {
  const long long scaled_from = static_cast<long long>(from) * level_side;
  const long long scaled_to = static_cast<long long>(to) * level_side;
  first = static_cast<int>(scaled_from / full_side) - 2;
  last = static_cast<int>((scaled_to + full_side - 1) / full_side) + 1;
  first = std::clamp(first, 0, level_side - 1);
  last = std::clamp(last, 0, level_side - 1);
}

}  // namespace

ClearCells::ClearCells(const std::vector<MipLevel>& levels) {
  if (levels.empty()) return;
  // Smaller levels average the full-size texels, so they stay white when it is.
  const std::vector<std::uint8_t>& texels = levels.front().pixels;
  white_ = std::all_of(texels.begin(), texels.end(), [](std::uint8_t value) { return value == 255; });
  if (levels.size() > kKnownLevels || !any_transparent(levels.front())) return;
  const MipLevel& full = levels.front();
  width_ = full.width;
  height_ = full.height;
  cell_width_ = cell_side(width_);
  cell_height_ = cell_side(height_);
  columns_ = (width_ + cell_width_ - 1) / cell_width_;
  rows_ = (height_ + cell_height_ - 1) / cell_height_;
  levels_ = static_cast<int>(levels.size());
  clear_levels_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
  bool any_clear = false;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      std::uint16_t bits = 0;
      for (int index = 0; index < levels_; ++index) {
        const MipLevel& level = levels[static_cast<std::size_t>(index)];
        int x0, x1, y0, y1;
        footprint(column * cell_width_, std::min(width_, (column + 1) * cell_width_), width_, level.width, x0, x1);
        footprint(row * cell_height_, std::min(height_, (row + 1) * cell_height_), height_, level.height, y0, y1);
        if (transparent(level, x0, x1, y0, y1)) bits = static_cast<std::uint16_t>(bits | (1u << index));
      }
      clear_levels_[static_cast<std::size_t>(row) * columns_ + column] = bits;
      any_clear = any_clear || bits != 0;
    }
  }
  if (!any_clear) clear_levels_.clear();
}

bool ClearCells::clear(int column, int row, const LevelSpan& levels) const {
  if (clear_levels_.empty() || column < 0 || row < 0 || column >= columns_ || row >= rows_) return false;
  const std::uint16_t bits = clear_levels_[static_cast<std::size_t>(row) * columns_ + column];
  const int first = std::min(levels.first, levels_ - 1);
  const int last = std::min(levels.last, levels_ - 1);
  for (int index = first; index <= last; ++index) {
    if ((bits & (1u << index)) == 0) return false;
  }
  return true;
}

}  // namespace platform
