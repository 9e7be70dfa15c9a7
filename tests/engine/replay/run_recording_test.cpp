// The text of a run recording: what is written reads back as it was, a run cut short keeps its
// whole checks, and a bad file is refused with its line and the field at fault.
#include <string>

#include <gtest/gtest.h>

#include "engine/replay/run_recording.h"

namespace {

using engine::InputEvent;

// Events are written before checks whatever their frames, and the parser refuses frames that go
// back. A recording passed here therefore needs its checks no earlier than its last event: here
// the events end at 452, the checks are at 500 and 560, and the end is at 600.
std::string written(const engine::RunRecording& recording) {
  std::string text = engine::format_recording_start(recording.start);
  for (const engine::RecordedEvent& event : recording.events) text += engine::format_recorded_event(event);
  for (const engine::StateCheck& check : recording.checks) text += engine::format_state_check(check);
  if (recording.end_frame) text += engine::format_end(*recording.end_frame);
  return text;
}

TEST(RunRecording, WhatIsWrittenReadsBackAsItWas) {
  engine::RunRecording recording;
  // The values sit where a careless format would lose them: the seed does not fit a signed 32-bit
  // integer, 2147483647 is the largest one that does, and the second key has two blanks in a row.
  recording.start = {4000000000u, 29.97, 5, {{"ArcadeCoins", -3}, {"a key with  blanks", 2147483647}}};
  // The positions need the full precision of a float: with six fixed decimals 1.0e-7 would be
  // written as 0. The button's name holds blanks and brackets, so a name must run to the end of
  // its line.
  recording.events = {
      {0, {InputEvent::Kind::ScreenSize, {1920.0f, 1080.0f}, {}}},
      {360, {InputEvent::Kind::Down, {640.0f, 108.00001f}, {}}},
      {361, {InputEvent::Kind::Move, {0.1f, 1.0e-7f}, {}}},
      {400, {InputEvent::Kind::Up, {}, {}}},
      {430, {InputEvent::Kind::Click, {}, "Ok Button (1)"}},
      {431, {InputEvent::Kind::Key, {}, "FocusLost"}},
      {440, {InputEvent::Kind::Hold, {}, "Left"}},
      {452, {InputEvent::Kind::Release, {}, "Left"}},
  };
  const engine::StateHashes first = {{"static A.B", 1}, {"tag Enemy", 0xffffffffffffffffull}, {"tag", 3}};
  const engine::StateHashes second = {{"static A.B", 2}, {"tag", 3}};
  // A check stores the difference from the hashes before it. The first starts from nothing and so
  // lists all three groups; the second lists "static A.B" as changed and "tag Enemy" as gone, and
  // leaves out "tag", which is still 3.
  recording.checks = {engine::state_check(500, {}, first), engine::state_check(560, first, second)};
  recording.end_frame = 600;
  EXPECT_EQ(recording.checks[1].changed, (engine::StateHashes{{"static A.B", 2}}));
  EXPECT_EQ(recording.checks[1].gone, std::vector<std::string>{"tag Enemy"});

  const std::string text = written(recording);
  engine::RecordingError error;
  // The 5 is the highest scene number accepted, and the recording uses exactly that one.
  const auto read = engine::parse_run_recording(text, 5, error);
  ASSERT_TRUE(read) << error.line << " " << error.field << ": " << error.message << "\n" << text;
  EXPECT_EQ(read->start.seed, 4000000000u);
  EXPECT_EQ(read->start.fps, 29.97);
  EXPECT_EQ(read->start.settings, recording.start.settings);
  ASSERT_EQ(read->events.size(), recording.events.size());
  for (std::size_t i = 0; i < read->events.size(); ++i) {
    EXPECT_EQ(read->events[i].frame, recording.events[i].frame);
    EXPECT_EQ(read->events[i].event.kind, recording.events[i].event.kind);
    EXPECT_EQ(read->events[i].event.position, recording.events[i].event.position) << i;
    EXPECT_EQ(read->events[i].event.name, recording.events[i].event.name);
  }
  // The checks must be applied in order to the same groups, since the second holds differences and
  // means nothing without the first.
  engine::StateHashes groups;
  engine::apply_state_check(groups, read->checks.at(0));
  EXPECT_EQ(groups, first);
  engine::apply_state_check(groups, read->checks.at(1));
  EXPECT_EQ(groups, second);
  EXPECT_EQ(read->end_frame, 600u);
  EXPECT_NE(text.find("360 down 640 108.00001\n"), std::string::npos) << "pixels read as a person writes them";
}

// A file that ends among group lines is accepted and the unfinished check dropped. If another kind
// of line follows them instead, the file is refused, as the cases of the next test show.
TEST(RunRecording, ARunCutShortIsGoodUpToItsLastWholeCheck) {
  const std::string whole = engine::format_recording_start({}) +
                            engine::format_state_check(engine::state_check(0, {}, {{"tag", 1}})) + "5 up\n";
  const std::string cut = whole + "60 group 0000000000000002 tag\n";  // killed inside its next check
  engine::RecordingError error;
  const auto read = engine::parse_run_recording(cut, 5, error);
  ASSERT_TRUE(read) << error.message;
  // The group at frame 60 has no hash line, so it does not count as a check. The event at frame 5
  // stays, though it comes after the last whole check.
  EXPECT_EQ(read->checks.size(), 1u);
  EXPECT_EQ(read->events.size(), 1u);
  EXPECT_FALSE(read->end_frame);
}

TEST(RunRecording, ABadFileIsRefusedWithItsLineAndField) {
  const std::string header = "hedgerow-recording 1\nseed 1\nfps 60\nscene 1\nsettings {}\n";
  const std::string check = engine::format_state_check(engine::state_check(0, {}, {{"tag", 1}}));
  struct Case {
    std::string text;
    int line;
    // The field is a header field's name, "frame" for a bad frame number, or the word of the
    // event; where an event has several values it also says which, as in "down x".
    std::string field;
    std::string says;
  };
  const Case cases[] = {
      {"", 1, "format", "empty"},
      {"hedgerow-recording 2\n", 1, "format", "expected 'hedgerow-recording 1'"},
      {"hedgerow-recording 1\nseed 1\nscene 1\nsettings {}\n0 up\n", 5, "fps", "no fps line"},
      {"hedgerow-recording 1\nseed 1\nscene 1\nsettings {}\n", 4, "fps", "no fps line"},
      {"hedgerow-recording 1\nseed nan\n", 2, "seed", "got 'nan'"},
      {"hedgerow-recording 1\nseed 4294967296\n", 2, "seed", "from 0 to 4294967295"},
      {"hedgerow-recording 1\nfps 0\n", 2, "fps", "from 1 to 1000"},
      {"hedgerow-recording 1\nscene 6\n", 2, "scene", "from 0 to 5"},
      {"hedgerow-recording 1\nsettings {\"ArcadeCoins\": 1.5}\n", 2, "settings", "ArcadeCoins"},
      {"hedgerow-recording 1\nseed 1\nseed 2\n", 3, "seed", "given twice"},
      {"hedgerow-recording 1\ncolour red\n", 2, "colour", "unknown header field"},
      {header + "0 up\nseed 2\n", 7, "seed", "before the first frame line"},
      {header + "9 up\n8 up\n", 7, "frame", "must not go back"},
      {header + "-1 up\n", 6, "-1", "unknown header field"},
      {header + "60000001 end\n", 6, "frame", "from 0 to 60000000"},
      {header + "0 jump\n", 6, "jump", "unknown line 'jump'"},
      {header + "360\n", 6, "frame", "expected an event"},
      {header + "0 down 1e9 5\n", 6, "down x", "pixels"},
      {header + "0 screen 1280 0\n", 6, "screen height", "pixels"},
      {header + "0 key Space\n", 6, "key", "unknown key 'Space'"},
      {header + "0 click\n", 6, "click", "expected a name"},
      {header + "0 hold Space\n", 6, "hold", "unknown key 'Space'"},
      {header + "0 up now\n", 6, "up", "unexpected text"},
      {header + "0 group 12345 tag\n", 6, "group", "16 hexadecimal digits"},
      {header + "0 group 0000000000000001 tag\n0 hash 0000000000000001\n", 7, "hash", "does not match"},
      {header + "0 group 0000000000000001 tag\n1 up\n", 7, "up", "has no hash line"},
      {header + "0 group 0000000000000001 tag\n1 hash 0000000000000001\n", 7, "hash", "frame 0 has no hash"},
      {header + "0 group 0000000000000001 tag\n9 end\n", 7, "end", "has no hash line"},
      {header + "9 end\n10 up\n", 7, "end", "nothing may follow"},
      {header + check + "0 gone\n", 8, "gone", "expected a group name"},
  };
  for (const Case& c : cases) {
    engine::RecordingError error;
    EXPECT_FALSE(engine::parse_run_recording(c.text, 5, error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.field, c.field) << c.text;
    // Looking for a part of the message leaves its other wording free to change, while the line
    // and the field must match exactly.
    EXPECT_NE(error.message.find(c.says), std::string::npos) << c.text << " -> " << error.message;
  }
}

}  // namespace
