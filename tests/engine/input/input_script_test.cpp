// Scripted input: the parser's errors name the line, and the player delivers events in time.
#include <string>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace {

// Mixed in with the events is what the parser must skip: a comment line, a blank line, a carriage
// return, and comments after an event.
TEST(InputScriptTest, ParsesEveryEventKind) {
  engine::InputScriptError error;
  auto script = engine::parse_input_script(
      "# tutorial\n6.0 click Ok_Button\n6.5 down 0.5 0.15\n\n7 move 0.6 0.15\r\n8 up\n9 key Escape\n"
      "9.5 click Base (1)\n10 click Ok_Button # the tutorial's card\n11 down 0.5 0.15\t# hold\n",
      error);
  ASSERT_TRUE(script) << error.message;
  // Stops on a wrong count, since the checks below index up to events[7].
  ASSERT_EQ(script->events.size(), 8u);
  EXPECT_EQ(script->events[0].name, "Ok_Button");
  EXPECT_EQ(script->events[1].kind, engine::ScriptedEvent::Kind::Down);
  EXPECT_FLOAT_EQ(script->events[1].position.y, 0.15f);
  EXPECT_EQ(script->events[3].kind, engine::ScriptedEvent::Kind::Up);
  EXPECT_EQ(script->events[4].name, "Escape");
  // A name may hold a space, so it doesn't end at the first one.
  EXPECT_EQ(script->events[5].name, "Base (1)");
  // Comment and blank lines count too: the sixth event stands on the eighth line.
  EXPECT_EQ(script->events[5].line, 8);
  EXPECT_EQ(script->events[6].name, "Ok_Button");
  EXPECT_EQ(script->events[7].kind, engine::ScriptedEvent::Kind::Down);
}

TEST(InputScriptTest, RejectsBadLinesWithTheirLineNumber) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  };
  // Some times would pass a plain number conversion and must still fail, such as nan or a negative
  // one. 0x1p-1 is 0.5, inside 0 to 1, so it is the notation that gets it refused.
  const Case cases[] = {
      {"1 jump", 1, "unknown event"},
      {"1 up\nsoon up", 2, "time"},
      {"-1 up", 1, "time"},
      {"nan up", 1, "time"},
      {"1 down 0.5", 1, "y"},
      {"1 down 1.5 0.2", 1, "0 to 1"},
      {"1 down 0.5 0.2 0.3", 1, "unexpected"},
      {"2 up\n1 up", 2, "time order"},
      {"1 click", 1, "name"},
      {"1 up extra", 1, "unexpected"},
      {"1e400 up", 1, "time"},
      {"0x1p-1 up", 1, "time"},
      {"2000000 up", 1, "time"},
      {"1 down 0x1p-1 0.5", 1, "x"},
      {"1 down 0.5 inf", 1, "y"},
      {"1 key Enter", 1, "unknown key 'Enter'"},
      {"1 key Escape\n2 key escape # keys are named as the window names them", 2, "unknown key"},
      // Bytes from the file are shown escaped, never sent to the terminal as they are.
      {"1 \x1b[2J", 1, "unknown event '\\x1b[2J'"},
      {"1 down 0.5 2\x07", 1, "got '2\\x07'"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so a line or message from the case before can't pass for this
    // one's.
    engine::InputScriptError error;
    EXPECT_FALSE(engine::parse_input_script(c.text, error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_NE(error.message.find(c.says), std::string::npos) << c.text << " -> " << error.message;
  }
}

TEST(InputScriptTest, PlayerDeliversEventsDueByTheRunTimeInPixels) {
  engine::InputScriptError error;
  auto script = engine::parse_input_script("1 down 0.5 0.25\n2 up\n", error);
  ASSERT_TRUE(script);
  engine::Input input(800, 400);
  engine::InputScriptPlayer player(std::move(*script));
  // 0.99 falls just short of the press, and the next call lands on it exactly: an event due at the
  // given time is delivered too.
  player.deliver_until(0.99, input);
  EXPECT_FALSE(input.pointer_is_down());
  player.deliver_until(1.0, input);
  EXPECT_TRUE(input.pointer_is_down());
  // 0.5 of the width 800 is 400, and 0.25 of the height 400 is 100.
  EXPECT_EQ(input.pointer_position(), glm::vec2(400, 100));
  player.deliver_until(5.0, input);
  EXPECT_FALSE(input.pointer_is_down());
  EXPECT_TRUE(player.finished());
  EXPECT_EQ(input.take_pointer_events().size(), 2u);
}

}  // namespace
