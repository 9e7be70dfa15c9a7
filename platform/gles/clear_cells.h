#pragma once
// A picture cut into a grid of cells, each knowing at which of its mip levels nothing it can
// sample shows: every texel a filtered read inside the cell may touch is fully transparent.
// An image drawn at such levels needs no pixels over that cell, since a blend of nothing
// leaves the frame as it was. Worked out once, when the picture is uploaded.
#include <cstdint>
#include <vector>

#include "platform/gles/level_span.h"
#include "platform/gles/mip_levels.h"

namespace platform {

class ClearCells {
 public:
  // No cell clear: an opaque picture, or one not looked at.
  ClearCells() = default;
  // From every level of a picture, the full-size one first (mip_chain).
  explicit ClearCells(const std::vector<MipLevel>& levels);

  // True when some cell is clear at some level.
  bool any() const { return !clear_levels_.empty(); }
  // True when every texel is opaque white, at every level: a quad of it shows its tint alone.
  bool white() const { return white_; }
  // Whether the cell shows nothing at every level of levels (those past the smallest read
  // the smallest).
  bool clear(int column, int row, const LevelSpan& levels) const;

  int width() const { return width_; }  // of the full-size picture, in texels
  int height() const { return height_; }
  int cell_width() const { return cell_width_; }  // in full-size texels
  int cell_height() const { return cell_height_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }

 private:
  int width_ = 0;
  int height_ = 0;
  int cell_width_ = 1;
  int cell_height_ = 1;
  int columns_ = 0;
  int rows_ = 0;
  int levels_ = 0;
  bool white_ = false;
  std::vector<std::uint16_t> clear_levels_;  // per cell, row by row from the top: bit k, clear at level k
};

}  // namespace platform
