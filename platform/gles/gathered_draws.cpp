#include "platform/gles/gathered_draws.h"

namespace platform {

namespace {

// Whether two runs may cover a pixel in common; a pixel of room each way, so that rectangles
// that only touch count too.
bool overlap(const QuadRun& a, const QuadRun& b) {
  return a.min.x < b.max.x + 1.0f && b.min.x < a.max.x + 1.0f && a.min.y < b.max.y + 1.0f && b.min.y < a.max.y + 1.0f;
}

}  // namespace

void gather_draws(const std::vector<QuadRun>& runs, std::vector<std::size_t>& order, std::vector<GatheredDraw>& draws) {
  std::vector<std::vector<std::size_t>> gathered;
  for (std::size_t run = 0; run < runs.size(); ++run) {
    std::size_t joined = gathered.size();
    for (std::size_t draw = gathered.size(); draw-- > 0;) {
      const std::vector<std::size_t>& members = gathered[draw];
      if (runs[members.front()].state == runs[run].state) {
        joined = draw;
        break;
      }
      bool blocked = false;
      for (std::size_t member : members) blocked = blocked || overlap(runs[member], runs[run]);
      if (blocked) break;
    }
    if (joined == gathered.size()) gathered.emplace_back();
    gathered[joined].push_back(run);
  }
  order.clear();
  draws.clear();
  for (const std::vector<std::size_t>& members : gathered) {
    draws.push_back({order.size(), members.size()});
    order.insert(order.end(), members.begin(), members.end());
  }
}

}  // namespace platform
