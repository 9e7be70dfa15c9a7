/*
 * Checks the event log through the file it leaves in a scratch folder: one JSON object per line,
 * stamped with whatever the clock function given to the constructor returns at that moment. Log
 * lines are captured to count the reports about a folder that cannot be made.
 */
#include "platform/posix/analytics_file_log.h"

#include <gtest/gtest.h>

#include "engine/captured_log.h"
#include "platform/scratch_folder.h"

namespace {

using platform::AnalyticsFileLog;

TEST(AnalyticsFileLog, AppendsOneLinePerEventWithTheGameTime) {
  ScratchFolder scratch;
  double now = 1.25;
  {
    AnalyticsFileLog analytics(scratch.path("data"), [&now] { return now; });
    analytics.record("Button Pressed", {{"Button", std::string("PAUSE")}});
    now = 7.5;
    analytics.record("Stage Cleared", {{"Stage Index", std::int64_t{2}}});
  }
  // A second logger on the same folder has to append, since the two earlier lines are still
  // expected in front of its own.
  AnalyticsFileLog(scratch.path("data"), [] { return 9.0; }).record("CheckpointClear", {{"STEP", std::monostate{}}});
  EXPECT_EQ(scratch.read("data/analytics.jsonl"),
            "{\"time\":1.250,\"event\":\"Button Pressed\",\"values\":{\"Button\":\"PAUSE\"}}\n"
            "{\"time\":7.500,\"event\":\"Stage Cleared\",\"values\":{\"Stage Index\":2}}\n"
            "{\"time\":9.000,\"event\":\"CheckpointClear\",\"values\":{\"STEP\":null}}\n");
}

TEST(AnalyticsFileLog, AFolderThatCannotBeWrittenIsReportedOnceAndEventsAreDropped) {
  ScratchFolder scratch;
  CapturedLog log;
  // A regular file standing where a parent folder is needed makes creating the folder fail
  // whatever rights the user has, even for root.
  scratch.write("file", "a regular file");
  AnalyticsFileLog analytics(scratch.path("file/data"), [] { return 0.0; });
  analytics.record("Stage Cleared", {});
  analytics.record("Stage Cleared", {});
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(scratch.path("file/data/analytics.jsonl")), std::string::npos) << log.lines[0];
}

}  // namespace
