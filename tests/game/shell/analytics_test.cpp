// The analytics reports: the stage section a gate fell in (strict bounds, kept across stages,
// unset before any), the pressed button's label and the cleared stage, and the single instance.
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/object_id.h"
#include "engine/scene_object.h"
#include "engine/services/platform_services.h"
#include "engine/services/recorded_analytics.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/shell/Analytics_Manager.h"

namespace {

using game::Analytics_Manager;

class AnalyticsTest : public ::testing::Test {
 protected:
  // The statics are registered before reset_all so that the reset covers them. Without it, the
  // section and checkpoints left by one test would leak into the next, and the first gate below
  // could not start with nothing reported.
  void SetUp() override {
    Analytics_Manager::register_statics();
    engine::StaticState::reset_all();
    auto recorded = std::make_unique<engine::RecordedAnalytics>();
    // The raw pointer is taken before the move, because PlatformServices owns the recorder from
    // then on. It stays usable until TearDown resets the services.
    analytics = recorded.get();
    engine::PlatformServices::install(std::move(recorded));
  }
  void TearDown() override { engine::PlatformServices::reset(); }

  // back() needs at least one event, so call this only after something has been reported.
  const engine::AnalyticsEvent& last() const { return analytics->events().back(); }

  engine::RecordedAnalytics* analytics = nullptr;
};

TEST_F(AnalyticsTest, GateReportsTheSectionItFellInAndKeepsTheLastOneOutsideThem) {
  Analytics_Manager::CheckpointClear(1, -700.0f);  // beyond both sections, nothing reported yet
  EXPECT_EQ(last().name, "CheckpointClear");
  EXPECT_EQ(last().values.at("STAGE"), engine::AnalyticsValue(std::int64_t{1}));
  // The STEP key is sent even when no section is known, holding a default-constructed value; at()
  // would throw if the key were left out.
  EXPECT_EQ(last().values.at("STEP"), engine::AnalyticsValue());

  struct Case {
    int stage;
    float x;
    const char* step;
  };
  // The rows run in order against the same statics, so reordering them changes what they check.
  // The call above showed that stage 1 at -700 lies in no section, so its "B" here is the one kept
  // from the row at -300.
  for (const Case& c : {Case{1, -100.0f, "A"}, Case{1, -300.0f, "B"}, Case{1, -700.0f, "B"}, Case{1, -285.0f, "B"},
                        Case{2, -100.0f, "A"}, Case{3, -1071.0f, "A"}, Case{3, -1000.0f, "B"}, Case{4, 5.0f, "B"},
                        Case{9, -100.0f, "B"}}) {
    Analytics_Manager::CheckpointClear(c.stage, c.x);
    EXPECT_EQ(last().values.at("STAGE"), engine::AnalyticsValue(std::int64_t{c.stage})) << c.stage << " " << c.x;
    EXPECT_EQ(last().values.at("STEP"), engine::AnalyticsValue(std::string(c.step))) << c.stage << " " << c.x;
  }
  EXPECT_FLOAT_EQ(Analytics_Manager::Checkpoint01, -841.0f);  // stage 9 left stage 4's checkpoints
}

TEST_F(AnalyticsTest, ButtonAndStageClearedEvents) {
  Analytics_Manager::ButtonPressed("PAUSE");
  Analytics_Manager::StageCleared(3);
  ASSERT_EQ(analytics->events().size(), 2u);
  EXPECT_EQ(analytics->events()[0].name, "Button Pressed");
  // The whole map is compared, so an extra value in the event fails as well as a wrong one.
  EXPECT_EQ(analytics->events()[0].values, (engine::AnalyticsValues{{"Button", std::string("PAUSE")}}));
  EXPECT_EQ(analytics->events()[1].name, "Stage Cleared");
  EXPECT_EQ(analytics->events()[1].values, (engine::AnalyticsValues{{"Stage Index", std::int64_t{3}}}));
}

TEST_F(AnalyticsTest, ALaterManagerRemovesItselfAndTheFirstKeepsWorking) {
  engine::World world;
  engine::WorldScope scope(world);
  engine::SceneObject& first = world.create_object("00_ANALYTICS");
  first.add<Analytics_Manager>();
  engine::SceneObject& second = world.create_object("00_ANALYTICS");
  second.add<Analytics_Manager>();
  // The id is copied while the object is still alive. After the step the reference must not be
  // used, whereas an id can still be resolved and gives null.
  const engine::ObjectId later = second.id();  // second is gone after the frame
  world.step(1.0f / 60.0f);
  EXPECT_EQ(world.resolve(Analytics_Manager::_instance), &first);
  EXPECT_EQ(world.find("00_ANALYTICS"), &first);
  EXPECT_EQ(world.resolve(later), nullptr);
}

}  // namespace
