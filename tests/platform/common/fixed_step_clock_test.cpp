#include "platform/common/fixed_step_clock.h"

#include <gtest/gtest.h>

namespace {

constexpr double kStep = 1.0 / 60.0;

TEST(FixedStepClockTest, StepsFollowRealTimeAndCarryTheRemainder) {
  struct Case {
    const char* name;
    std::vector<double> frames;  // real seconds between presented frames
    std::vector<int> steps;      // steps due after each
  };
  const Case cases[] = {
      {"a 60 Hz screen", {kStep, kStep, kStep}, {1, 1, 1}},
      {"a 144 Hz screen", {1 / 144.0, 1 / 144.0, 1 / 144.0, 1 / 144.0, 1 / 144.0}, {0, 0, 1, 0, 1}},
      {"a 30 Hz screen", {1 / 30.0, 1 / 30.0}, {2, 2}},
      {"jitter around 60 Hz", {0.015, 0.018, 0.016, 0.0173}, {0, 1, 1, 1}},
      {"time running backwards counts as none", {-1.0, kStep}, {0, 1}},
  };
  for (const Case& c : cases) {
    platform::FixedStepClock clock(kStep, 5);
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      EXPECT_EQ(clock.advance(c.frames[i]), c.steps[i]) << c.name << ", frame " << i;
    }
  }
}

TEST(FixedStepClockTest, AStallIsCappedAndNotCaughtUpLater) {
  platform::FixedStepClock clock(kStep, 5);
  EXPECT_EQ(clock.advance(kStep * 0.5), 0);
  EXPECT_EQ(clock.advance(3.0), 5);  // a window drag of three seconds
  // The backlog is gone: the next frames run at the normal pace.
  EXPECT_EQ(clock.advance(kStep), 1);
  EXPECT_EQ(clock.advance(kStep), 1);
  EXPECT_NEAR(clock.until_next_step(), kStep, 1e-9);
}

}  // namespace
