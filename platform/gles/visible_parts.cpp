#include "platform/gles/visible_parts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {

namespace {

// One side of the quad cut at the edges of the blocks of cells it crosses: span i runs from
// screen[i] to screen[i + 1] (texture coordinates uv[i] to uv[i + 1]) over block cell[i].
struct Cuts {
  std::vector<float> screen;
  std::vector<float> uv;
  std::vector<int> cell;
};

// The quad's side from screen0 to screen1, showing uv0 to uv1 of a picture of texels along it
// in blocks of cell_size texels (count of them).
Cuts cut_side(float screen0, float screen1, float uv0, float uv1, int texels, int cell_size, int count) {
  Cuts cuts;
  const float from = uv0 * static_cast<float>(texels);
  const float to = uv1 * static_cast<float>(texels);
  const float low = std::min(from, to);
  const float high = std::max(from, to);
  const int first = std::clamp(static_cast<int>(std::floor(low / static_cast<float>(cell_size))), 0, count - 1);
  const int last = std::clamp(static_cast<int>(std::ceil(high / static_cast<float>(cell_size))) - 1, first, count - 1);
  const bool rising = to >= from;
  cuts.screen.push_back(screen0);
  cuts.uv.push_back(uv0);
  for (int step = 0; step <= last - first; ++step) {
    const int cell = rising ? first + step : last - step;
    cuts.cell.push_back(cell);
    if (step == last - first) break;
    const int edge = (rising ? cell + 1 : cell) * cell_size;  // the edge between this cell and the next
    const float at = (static_cast<float>(edge) - from) / (to - from);
    cuts.screen.push_back(screen0 + at * (screen1 - screen0));
    cuts.uv.push_back(static_cast<float>(edge) / static_cast<float>(texels));
  }
  cuts.screen.push_back(screen1);
  cuts.uv.push_back(uv1);
  return cuts;
}

bool inside_picture(float uv) { return uv >= 0.0f && uv <= 1.0f; }

// A part costs the rasteriser about as much as a few dozen pixels, so cells are taken in blocks
// at least this many pixels on a side on screen.
constexpr float kLeastBlockPixels = 16.0f;

// Cells per block along a side where the quad shows texels of the picture over pixels.
int cells_per_block(int cell_size, int cells, float texels, float pixels) {
  const float pixels_per_cell = static_cast<float>(cell_size) * std::abs(pixels) / std::abs(texels);
  int block = 1;
  while (block < cells && pixels_per_cell * static_cast<float>(block) < kLeastBlockPixels) block *= 2;
  return block;
}

// A run of drawn columns [begin, end) in a row of cells.
struct Run {
  std::size_t begin, end;
  bool operator==(const Run& other) const { return begin == other.begin && end == other.end; }
};

}  // namespace

void visible_parts(const ClearCells& cells, const LevelSpan& levels, const QuadPart& quad,
                   std::vector<QuadPart>& parts) {
  parts.clear();
  const bool inside = inside_picture(quad.uv_min.x) && inside_picture(quad.uv_max.x) && inside_picture(quad.uv_min.y) &&
                      inside_picture(quad.uv_max.y);
  if (!cells.any() || !inside || quad.uv_min.x == quad.uv_max.x || quad.uv_min.y == quad.uv_max.y) {
    parts.push_back(quad);
    return;
  }
  const int block_width =
      cells_per_block(cells.cell_width(), cells.columns(),
                      (quad.uv_max.x - quad.uv_min.x) * static_cast<float>(cells.width()), quad.max.x - quad.min.x);
  const int block_height =
      cells_per_block(cells.cell_height(), cells.rows(),
                      (quad.uv_max.y - quad.uv_min.y) * static_cast<float>(cells.height()), quad.max.y - quad.min.y);
  const Cuts across = cut_side(quad.min.x, quad.max.x, quad.uv_min.x, quad.uv_max.x, cells.width(),
                               cells.cell_width() * block_width, (cells.columns() + block_width - 1) / block_width);
  // v counts rows from the top, as the cells do.
  const Cuts up = cut_side(quad.min.y, quad.max.y, quad.uv_min.y, quad.uv_max.y, cells.height(),
                           cells.cell_height() * block_height, (cells.rows() + block_height - 1) / block_height);
  const auto block_clear = [&](int block_column, int block_row) {
    const int column_end = std::min(cells.columns(), (block_column + 1) * block_width);
    const int row_end = std::min(cells.rows(), (block_row + 1) * block_height);
    for (int row = block_row * block_height; row < row_end; ++row) {
      for (int column = block_column * block_width; column < column_end; ++column) {
        if (!cells.clear(column, row, levels)) return false;
      }
    }
    return true;
  };
  const auto part = [&](const Run& run, std::size_t row_begin, std::size_t row_end) {
    parts.push_back({{across.screen[run.begin], up.screen[row_begin]},
                     {across.screen[run.end], up.screen[row_end]},
                     {across.uv[run.begin], up.uv[row_begin]},
                     {across.uv[run.end], up.uv[row_end]}});
  };
  // Rows of cells whose runs are those of the rows below them grow the open parts instead.
  std::vector<Run> open;
  std::vector<Run> runs;
  std::size_t open_since = 0;
  for (std::size_t row = 0; row <= up.cell.size(); ++row) {
    runs.clear();
    if (row < up.cell.size()) {
      std::size_t column = 0;
      while (column < across.cell.size()) {
        if (block_clear(across.cell[column], up.cell[row])) {
          ++column;
          continue;
        }
        const std::size_t begin = column;
        while (column < across.cell.size() && !block_clear(across.cell[column], up.cell[row])) ++column;
        runs.push_back({begin, column});
      }
    }
    if (runs == open) continue;
    for (const Run& run : open) part(run, open_since, row);
    open = runs;
    open_since = row;
  }
}

}  // namespace platform
