// The touching pairs' table against a plain model of "new this step": touches that go on, end
// and come back, and many steps of churn through slots taken again and tables rebuilt.
#include <random>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "engine/physics/touching_pairs.h"

namespace {

using engine::ObjectId;
using engine::ObjectPair;
using engine::TouchingPairs;

ObjectPair pair_of(std::uint32_t first, std::uint32_t second, std::uint32_t generation = 1) {
  return {ObjectId{first, generation}, ObjectId{second, generation}};
}

TEST(TouchingPairs, TellsANewTouchFromOneThatGoesOn) {
  TouchingPairs pairs;
  EXPECT_TRUE(pairs.begins_touching(pair_of(1, 2)));
  EXPECT_FALSE(pairs.begins_touching(pair_of(1, 2))) << "noted twice in one step (two volumes each)";
  EXPECT_TRUE(pairs.begins_touching(pair_of(1, 3)));
  pairs.next_step();
  EXPECT_FALSE(pairs.begins_touching(pair_of(1, 2))) << "goes on";
  pairs.next_step();
  pairs.next_step();  // 1-2 not noted for a step: it ended
  EXPECT_TRUE(pairs.begins_touching(pair_of(1, 2))) << "touches again";
  EXPECT_TRUE(pairs.begins_touching(pair_of(1, 2, 2))) << "same slots, new objects";
}

TEST(TouchingPairs, AgreesWithAPlainModelThroughManyStepsOfChurn) {
  TouchingPairs pairs;
  std::set<std::pair<std::uint32_t, std::uint32_t>> before;
  std::mt19937 random(11);
  // Few objects, so that pairs come back often; the touching count swings from a handful to
  // about a thousand, so that the table grows, fills with ended entries and is rebuilt.
  std::uniform_int_distribution<std::uint32_t> object(0, 60);
  for (int step = 0; step < 3000; ++step) {
    const int count = (step / 300) % 2 == 0 ? 20 : 1000;
    std::set<std::pair<std::uint32_t, std::uint32_t>> now;
    for (int i = 0; i < count; ++i) {
      const std::uint32_t a = object(random);
      const std::uint32_t b = object(random);
      const auto key = std::make_pair(a, b);
      const bool expected = now.count(key) == 0 && before.count(key) == 0;
      now.insert(key);
      ASSERT_EQ(pairs.begins_touching(pair_of(a, b)), expected) << "step " << step << " pair " << a << "-" << b;
    }
    before = std::move(now);
    pairs.next_step();
  }
}

}  // namespace
