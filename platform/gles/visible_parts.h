#pragma once
// The parts of an image's quad worth drawing: the quad cut along blocks of its texture's cells,
// each block at least a few pixels on screen, without the blocks that show nothing at the
// levels it is drawn at (clear_cells.h). Neighbouring parts share their edges' exact
// coordinates, so every pixel is still drawn once or left alone, and blocks drawn in the same
// columns over consecutive rows make one part.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/gles/clear_cells.h"
#include "platform/gles/level_span.h"

namespace platform {

struct QuadPart {
  glm::vec2 min, max;        // screen pixels
  glm::vec2 uv_min, uv_max;  // texture coordinates at min and max (v counts rows from the top)
};

// Fills parts (emptied first) for the quad from min to max showing uv_min to uv_max, sampled at
// levels. A picture with no clear cell, or texture coordinates outside the picture, give the
// quad whole; one clear all over gives no part.
void visible_parts(const ClearCells& cells, const LevelSpan& levels, const QuadPart& quad,
                   std::vector<QuadPart>& parts);

}  // namespace platform
