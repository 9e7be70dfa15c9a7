#pragma once
// The UI's runs of quads gathered into as few draw calls as keep the picture. A run (quads
// queued one after another with one drawing state: a texture and sampler, or text) may be drawn
// earlier, with an earlier run of its state, when nothing drawn between the two overlaps it:
// blending depends on the order of what covers the same pixel only. Each draw call costs the
// software driver about 12 us on the main thread.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

struct QuadRun {
  std::uint64_t state = 0;  // runs of one state can share a draw call
  glm::vec2 min{0.0f};      // the screen rectangle holding every quad of the run
  glm::vec2 max{0.0f};
};

struct GatheredDraw {
  std::size_t first = 0;  // into the order
  std::size_t count = 0;
};

// Fills order with the indices of runs in the order they are drawn, and draws with the spans of
// it that one call draws each (both emptied first). A run joins the latest draw of its state
// that no later draw overlaps; otherwise it starts a draw of its own at the end.
void gather_draws(const std::vector<QuadRun>& runs, std::vector<std::size_t>& order, std::vector<GatheredDraw>& draws);

}  // namespace platform
