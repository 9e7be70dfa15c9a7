/*
 * Turns the text of a recording into a RunRecording and a run's pieces back into text.
 * parse_run_recording cuts the text into trimmed lines and feeds them to a RecordingParser, which
 * moves from the format line through the header to the frame lines and stops at the first failure.
 * State checks are stored as differences, so the parser keeps a running set of groups, applies
 * each check to it and compares the combined hash with the recorded one. The format functions
 * write the same line kinds, and state_check makes the differences that apply_state_check puts
 * back.
 */
#include "engine/replay/run_recording.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "engine/input/key_names.h"
#include "engine/settings/settings_file.h"
#include "engine/text/decimal_number.h"
#include "engine/text/escaped_text.h"
#include "engine/text/shortest_float.h"

namespace engine {

namespace {

constexpr std::string_view kFormatLine = "hedgerow-recording 1";
constexpr double kLongestRun = 1.0e6;  // seconds, as on the command line
constexpr double kFarthestPixel = 1.0e6;
constexpr double kLargestScreen = 1.0e5;
constexpr double kFewestSteps = 1.0;
constexpr double kMostSteps = 1000.0;

// Text with nothing but blanks gives an empty view. Counting the carriage return as a blank lets
// files with CRLF line ends parse.
std::string_view trim(std::string_view text) {
  const char* blanks = " \t\r";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Takes the first word off rest and leaves the remainder there, its leading blank included: "down
// 640 108.5" gives "down" and leaves " 640 108.5". When no word is left, both are empty.
std::string_view next_word(std::string_view& rest) {
  rest = trim(rest);
  const std::size_t end = rest.find_first_of(" \t");
  const std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  return word;
}

// Cuts before escaping, so a huge or binary line cannot flood the error message.
std::string shown(std::string_view text) { return "'" + escaped_text(text.substr(0, 32)) + "'"; }

std::string hash_text(std::uint64_t hash) {
  // Sixteen digits and the terminating zero.
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

// Takes exactly what hash_text writes: 16 digits, lower case only. The fixed length also means the
// value cannot overflow 64 bits.
std::optional<std::uint64_t> parse_hash(std::string_view text) {
  if (text.size() != 16) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    // Each digit moves the earlier ones up four bits: after 1, an f gives 1 * 16 + 15 = 31.
    value = value << 4 | static_cast<std::uint64_t>(digit);
  }
  return value;
}

const char* event_word(InputEvent::Kind kind) {
  switch (kind) {
    case InputEvent::Kind::Down:
      return "down";
    case InputEvent::Kind::Move:
      return "move";
    case InputEvent::Kind::Up:
      return "up";
    case InputEvent::Kind::Click:
      return "click";
    case InputEvent::Kind::Key:
      return "key";
    case InputEvent::Kind::Hold:
      return "hold";
    case InputEvent::Kind::Release:
      return "release";
    case InputEvent::Kind::ScreenSize:
      return "screen";
  }
  // Reached only by a value outside the enumerators; the switch returns for each kind it lists.
  return "up";
}

// Reads one recording line by line, keeping what it has read.
class RecordingParser {
 public:
  RecordingParser(int last_scene, RecordingError& error) : last_scene_(last_scene), error_(error) {}

  bool line(int number, std::string_view text) {
    number_ = number;
    // The format line has to come before any other content; only blank lines and # lines, which
    // the caller drops, may precede it.
    if (!format_seen_) {
      if (text != kFormatLine) return fail("format", "expected '" + std::string(kFormatLine) + "', got " + shown(text));
      format_seen_ = true;
      return true;
    }
    if (recording_.end_frame) return fail("end", "nothing may follow the end line");
    std::string_view rest = text;
    const std::string_view first = next_word(rest);
    // A leading digit is what tells a frame line from a header line, so "-5 up" is reported as an
    // unknown header field and not as a bad frame.
    if (first.empty() || first[0] < '0' || first[0] > '9') return header(first, rest);
    // The first frame line closes the header. This has to come before the frame limit is worked
    // out, since that limit depends on the recorded fps.
    if (!header_complete()) return false;
    // A replay runs to its last frame: one past the longest run a command line can ask for
    // would keep it going for nothing.
    const auto last_frame = static_cast<std::int64_t>(std::ceil(kLongestRun * recording_.start.fps));
    // At 60 fps the highest frame accepted is 60000000.
    const std::optional<std::int64_t> frame = parse_whole_number(first, 0, last_frame);
    if (!frame) {
      return fail("frame", "expected a frame number from 0 to " + std::to_string(last_frame) +
                               " (1000000 s at the recorded fps), got " + shown(first));
    }
    const auto at = static_cast<std::uint64_t>(*frame);
    // Equal frames are fine: several events can come before one frame, and a state check spreads
    // over several lines of the same frame.
    if (at < last_frame_)
      return fail("frame",
                  "frames must not go back (" + std::string(first) + " after " + std::to_string(last_frame_) + ")");
    last_frame_ = at;
    return framed(at, next_word(rest), rest);
  }

  // At the end of the text.
  std::optional<RunRecording> finish(int number) {
    number_ = number > 0 ? number : 1;
    if (!format_seen_) {
      fail("format", "the file is empty");
      return std::nullopt;
    }
    // Needed here too, for a text that stops before its first frame line.
    if (!header_complete()) return std::nullopt;
    if (recording_.end_frame && pending_) {
      fail("group", "the last state check has no hash line");
      return std::nullopt;
    }
    // A check enters the result only with its hash line, so a recording cut off in the middle of a
    // check comes back without that part, and with end_frame unset. The move empties the parser's
    // result, so finish is good for one call.
    return std::move(recording_);
  }

 private:
  // Returns false so that a caller can record the problem and stop in one statement.
  bool fail(std::string field, std::string message) {
    error_.line = number_;
    error_.field = std::move(field);
    error_.message = std::move(message);
    return false;
  }

  bool header(std::string_view field, std::string_view rest) {
    if (field != "seed" && field != "fps" && field != "scene" && field != "settings") {
      return fail(std::string(field.substr(0, 32)), "unknown header field " + shown(field) +
                                                        " (seed, fps, scene, settings), or a line without its frame");
    }
    if (header_done_) return fail(std::string(field), "header fields come before the first frame line");
    std::string name(field);
    // A plain substring search is enough because none of the four field names occurs inside
    // another. A new field whose name does would need a stricter test.
    if (seen_.find(name) != std::string::npos) return fail(name, "given twice");
    seen_ += name + " ";
    rest = trim(rest);
    if (name == "settings") {
      std::string problem;
      // The settings are the whole rest of the line, not one word, so blanks inside them do no
      // harm.
      std::optional<SettingsValues> values = parse_settings(rest, problem);
      if (!values) return fail(name, problem);
      recording_.start.settings = std::move(*values);
      return true;
    }
    if (name == "fps") {
      const std::optional<double> fps = parse_decimal(rest);
      // These bounds also hold the frame limit between 1000000 and 1000000000, well within 64
      // bits.
      if (!fps || *fps < kFewestSteps || *fps > kMostSteps)
        return fail(name, "expected a decimal from 1 to 1000, got " + shown(rest));
      recording_.start.fps = *fps;
      return true;
    }
    // Seed and scene share the whole-number path and differ only in their upper limit. That limit
    // is what makes the narrowing casts below lossless for the seed.
    const bool seed = name == "seed";
    const std::optional<std::int64_t> value = parse_whole_number(rest, 0, seed ? UINT32_MAX : last_scene_);
    if (!value) {
      return fail(name, std::string("expected a whole number from 0 to ") +
                            (seed ? "4294967295" : std::to_string(last_scene_)) + ", got " + shown(rest));
    }
    if (seed) recording_.start.seed = static_cast<std::uint32_t>(*value);
    if (!seed) recording_.start.scene = static_cast<int>(*value);
    return true;
  }

  // Fields may come in any order, but all four are required; the first one missing in the order
  // listed here is the one reported. Once this has succeeded, header refuses further fields.
  bool header_complete() {
    if (header_done_) return true;
    for (const char* field : {"seed", "fps", "scene", "settings"}) {
      if (seen_.find(std::string(field) + " ") == std::string::npos)
        return fail(field, "the header has no " + std::string(field) + " line");
    }
    header_done_ = true;
    return true;
  }

  bool framed(std::uint64_t frame, std::string_view verb, std::string_view rest) {
    if (verb.empty()) return fail("frame", "expected an event, a check or end after the frame number");
    // These go first because they may continue or close an open state check. Any other line has to
    // wait until that check has its hash line.
    if (verb == "group" || verb == "gone" || verb == "hash") return check_line(frame, verb, rest);
    if (pending_) return fail(std::string(verb.substr(0, 32)), "the state check before this line has no hash line");
    if (verb == "end") {
      if (!trim(rest).empty()) return fail("end", "unexpected text after end");
      // From here on, line refuses whatever follows.
      recording_.end_frame = frame;
      return true;
    }
    RecordedEvent recorded{frame, {}};
    InputEvent& event = recorded.event;
    const std::string field(verb.substr(0, 32));
    if (verb == "down" || verb == "move" || verb == "screen") {
      // Also picks the row of axis names for the error: false gives x and y, true gives width and
      // height.
      const bool screen = verb == "screen";
      event.kind = screen           ? InputEvent::Kind::ScreenSize
                   : verb == "down" ? InputEvent::Kind::Down
                                    : InputEvent::Kind::Move;
      // A pointer may lie outside the window, so its position can be negative; a screen has at
      // least one pixel each way.
      const double lowest = screen ? 1.0 : -kFarthestPixel;
      const double highest = screen ? kLargestScreen : kFarthestPixel;
      for (int axis = 0; axis < 2; ++axis) {
        const std::string_view word = next_word(rest);
        const std::optional<double> value = parse_decimal(word);
        const char* names[2][2] = {{"x", "y"}, {"width", "height"}};
        if (!value || *value < lowest || *value > highest) {
          return fail(field + " " + names[screen][axis], "expected a number of pixels, got " + shown(word));
        }
        event.position[axis] = static_cast<float>(*value);
      }
    } else if (verb == "up") {
      event.kind = InputEvent::Kind::Up;
    } else if (verb == "click" || verb == "key" || verb == "hold" || verb == "release") {
      event.kind = verb == "click"  ? InputEvent::Kind::Click
                   : verb == "key"  ? InputEvent::Kind::Key
                   : verb == "hold" ? InputEvent::Kind::Hold
                                    : InputEvent::Kind::Release;
      // The name is all the remaining text, so it may contain blanks. Clearing rest afterwards
      // keeps the trailing text test below from refusing the name itself.
      event.name = std::string(trim(rest));
      rest = {};
      if (event.name.empty()) return fail(field, "expected a name");
      // A click names something other than a key, so only the three key events are held to the
      // known key names.
      if (verb != "click" && !is_key_name(event.name))
        return fail(field, "unknown key " + shown(event.name) + " (" + key_names_text() + ")");
    } else {
      return fail(field, "unknown line " + shown(verb) +
                             " (down, move, up, click, key, hold, release, screen, group, gone, hash, end)");
    }
    if (!trim(rest).empty()) return fail(field, "unexpected text after the event");
    recording_.events.push_back(std::move(recorded));
    return true;
  }

  // Gathers one state check over several lines. The first line of any of the three kinds opens it,
  // group and gone lines fill it, and the hash line verifies and stores it. A hash line alone is a
  // valid check and means that no group changed.
  bool check_line(std::uint64_t frame, std::string_view verb, std::string_view rest) {
    const std::string field(verb);
    if (pending_ && pending_->frame != frame)
      return fail(field, "the state check of frame " + std::to_string(pending_->frame) + " has no hash line");
    if (!pending_) pending_ = StateCheck{frame, {}, {}, 0};
    // A gone line carries no hash, so its first word must stay in rest as part of the group name.
    const std::string_view hash_word = verb == "gone" ? std::string_view{} : next_word(rest);
    std::optional<std::uint64_t> hash;
    // For a gone line the first test fails and the assignment is skipped, which leaves hash empty;
    // the gone branch below never reads it.
    if (verb != "gone" && !(hash = parse_hash(hash_word)))
      return fail(field, "expected 16 hexadecimal digits, got " + shown(hash_word));
    if (verb == "hash") {
      if (!trim(rest).empty()) return fail(field, "unexpected text after the hash");
      pending_->total = *hash;
      // The recorded hash covers the groups after the change, so the differences have to be
      // applied before comparing. Since each check builds on the one before, a lost or altered
      // group line shows up here.
      apply_state_check(groups_, *pending_);
      if (combined_hash(groups_) != *hash) return fail(field, "the hash does not match the groups before it");
      recording_.checks.push_back(std::move(*pending_));
      // Moving the value out leaves the optional filled, so without the reset the next line would
      // count as part of this check.
      pending_.reset();
      return true;
    }
    // Group names contain blanks, as in "tag Enemy", so the name runs to the end of the line.
    std::string group(trim(rest));
    if (group.empty()) return fail(field, "expected a group name");
    if (verb == "gone") {
      pending_->gone.push_back(std::move(group));
    } else {
      // A group given twice in one check keeps its later hash.
      pending_->changed[std::move(group)] = *hash;
    }
    return true;
  }

  int last_scene_;
  RecordingError& error_;
  int number_ = 0;
  bool format_seen_ = false;
  bool header_done_ = false;
  std::string seen_;  // header fields given so far, each followed by a blank
  std::uint64_t last_frame_ = 0;
  std::optional<StateCheck> pending_;
  StateHashes groups_;  // as of the last whole check
  RunRecording recording_;
};

}  // namespace

std::optional<RunRecording> parse_run_recording(std::string_view text, int last_scene, RecordingError& error) {
  RecordingParser parser(last_scene, error);
  int number = 0;
  while (!text.empty()) {
    // Skipped lines are counted too, so that an error gives the line's number in the file.
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = trim(text.substr(0, end));
    // The last line may lack its newline; emptying the text then ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line[0] == '#') continue;
    if (!parser.line(number, line)) return std::nullopt;
  }
  return parser.finish(number);
}

std::string format_recording_start(const RecordingStart& start) {
  char fps[32];
  // Seventeen significant digits bring any double back exactly, while 60.0 is still written as 60.
  std::snprintf(fps, sizeof fps, "%.17g", start.fps);
  return std::string(kFormatLine) + "\nseed " + std::to_string(start.seed) + "\nfps " + fps + "\nscene " +
         std::to_string(start.scene) + "\nsettings " + format_settings(start.settings, SettingsLayout::OneLine);
}

std::string format_recorded_event(const RecordedEvent& recorded) {
  const InputEvent& event = recorded.event;
  std::string line = std::to_string(recorded.frame) + " " + event_word(event.kind);
  // The fields written for each kind must match what RecordingParser::framed reads for its word;
  // an up event has nothing after the word.
  switch (event.kind) {
    case InputEvent::Kind::Down:
    case InputEvent::Kind::Move:
    case InputEvent::Kind::ScreenSize:
      line += " " + shortest_float_text(event.position.x) + " " + shortest_float_text(event.position.y);
      break;
    case InputEvent::Kind::Click:
    case InputEvent::Kind::Key:
    case InputEvent::Kind::Hold:
    case InputEvent::Kind::Release:
      line += " " + escaped_text(event.name);
      break;
    case InputEvent::Kind::Up:
      break;
  }
  return line + "\n";
}

// With A=1 and B=2 before and A=1 and C=3 now, changed holds C=3 and gone holds B, while the total
// covers A and C. Against an empty last, every group counts as changed.
StateCheck state_check(std::uint64_t frame, const StateHashes& last, const StateHashes& current) {
  StateCheck check{frame, {}, {}, combined_hash(current)};
  for (const auto& [name, hash] : current) {
    const auto before = last.find(name);
    if (before == last.end() || before->second != hash) check.changed[name] = hash;
  }
  for (const auto& [name, hash] : last) {
    if (current.find(name) == current.end()) check.gone.push_back(name);
  }
  return check;
}

// The hash line comes last because it closes the check for the parser, and it is written even when
// nothing changed. In a group line the hash precedes the name, since the name may contain blanks.
std::string format_state_check(const StateCheck& check) {
  const std::string frame = std::to_string(check.frame);
  std::string lines;
  for (const auto& [name, hash] : check.changed) lines += frame + " group " + hash_text(hash) + " " + name + "\n";
  for (const std::string& name : check.gone) lines += frame + " gone " + name + "\n";
  return lines + frame + " hash " + hash_text(check.total) + "\n";
}

std::string format_end(std::uint64_t frame) { return std::to_string(frame) + " end\n"; }

// In a check made by state_check no name is both gone and changed. Should a parsed one list a name
// in both, the changed hash wins because it is applied last.
void apply_state_check(StateHashes& groups, const StateCheck& check) {
  for (const std::string& name : check.gone) groups.erase(name);
  for (const auto& [name, hash] : check.changed) groups[name] = hash;
}

}  // namespace engine
