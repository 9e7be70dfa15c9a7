#include "platform/gles/gathered_draws.h"

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::QuadRun;

// A run of state at x from left to right, y 0 to 10.
QuadRun run(std::uint64_t state, float left, float right) { return {state, {left, 0}, {right, 10}}; }

// Runs move back to an earlier draw of their state only past draws they do not overlap, and
// join the latest such draw; rectangles that only touch count as overlapping.
TEST(GatheredDrawsTest, RunsJoinTheLatestDrawOfTheirStateThatNothingBetweenCovers) {
  struct Case {
    std::string what;
    std::vector<QuadRun> runs;
    std::vector<std::size_t> order;
    std::vector<std::size_t> draw_sizes;
  };
  const Case cases[] = {
      {"images of one texture either side of a label apart from both",
       {run(1, 0, 10), run(2, 20, 30), run(1, 40, 50)},
       {0, 2, 1},
       {2, 1}},
      {"the label overlaps the second image", {run(1, 0, 10), run(2, 20, 45), run(1, 40, 50)}, {0, 1, 2}, {1, 1, 1}},
      {"the label only touches the second image",
       {run(1, 0, 10), run(2, 20, 40), run(1, 40, 50)},
       {0, 1, 2},
       {1, 1, 1}},
      {"a run overlapping the draw before joins it anyway when it has its state",
       {run(1, 0, 10), run(2, 5, 30), run(2, 25, 50)},
       {0, 1, 2},
       {1, 2}},
      {"the latest draw of the state is joined, past an unrelated one",
       {run(1, 0, 10), run(2, 20, 30), run(1, 25, 35), run(2, 60, 70)},
       {0, 1, 3, 2},
       {1, 2, 1}},
      {"one run", {run(7, 0, 10)}, {0}, {1}},
      {"none", {}, {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::size_t> order;
    std::vector<platform::GatheredDraw> draws;
    platform::gather_draws(c.runs, order, draws);
    EXPECT_EQ(order, c.order) << c.what;
    std::vector<std::size_t> sizes;
    std::size_t next = 0;
    for (const platform::GatheredDraw& draw : draws) {
      EXPECT_EQ(draw.first, next) << c.what;
      next += draw.count;
      sizes.push_back(draw.count);
      for (std::size_t at = draw.first; at < draw.first + draw.count; ++at) {
        EXPECT_EQ(c.runs[order[at]].state, c.runs[order[draw.first]].state) << c.what;
      }
    }
    EXPECT_EQ(sizes, c.draw_sizes) << c.what;
  }
}

}  // namespace
