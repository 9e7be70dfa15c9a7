/*
 * Exercises the file-backed settings store on real files: what it saves, what it does with a file
 * it cannot use and how it shares a folder with another store. Results are looked at from three
 * sides: the store's own get(), the settings file parsed afresh by saved_value(), and the lines
 * caught by CapturedLog. A store reads its folder and reports problems while it is being
 * constructed, so the files it should find and the log capture have to be in place before it.
 */
#include "platform/posix/file_settings_store.h"

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/captured_log.h"
#include "engine/settings/settings_file.h"
#include "platform/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::FileSettingsStore;

// The names in folder that start with prefix.
std::vector<std::string> names_starting(const std::string& folder, const std::string& prefix) {
  // The names come in whatever order the directory gives them, so callers compare whole lists only
  // when they expect a single name.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // rfind() with position 0 can match at index 0 alone, which makes this a starts-with test.
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  return names;
}

// The value the settings file holds for key, as the next start would read it (0 when none).
std::int32_t saved_value(const ScratchFolder& scratch, std::string_view key) {
  std::string error;
  const std::optional<engine::SettingsValues> values = engine::parse_settings(scratch.read("settings.json"), error);
  // An ASSERT cannot be used in a function that returns a value, so a file that does not parse
  // fails the test here and the function goes on to return 0.
  EXPECT_TRUE(values) << error;
  return values ? engine::settings_value(*values, key) : 0;
}

TEST(FileSettingsStore, CreatesTheFolderAndReadsZeroForAKeyNeverWritten) {
  ScratchFolder scratch;
  CapturedLog log;
  const std::string data_dir = scratch.path("a/b/hedgerow");
  FileSettingsStore store(data_dir);
  // The constructor alone has to create the whole nested path; nothing has been set yet.
  EXPECT_TRUE(fs::is_directory(data_dir));
  EXPECT_EQ(store.get("FortressRecord"), 0);
  EXPECT_TRUE(log.lines.empty());
}

TEST(FileSettingsStore, WritesThroughSoTheFileHoldsEveryChange) {
  ScratchFolder scratch;
  CapturedLog log;
  FileSettingsStore first(scratch.path());
  first.set("FortressRecord", 12);
  first.set("ArcadeCoins", 3);
  first.set("ArcadeCoins", -1);
  EXPECT_EQ(saved_value(scratch, "ArcadeCoins"), -1);
  EXPECT_EQ(saved_value(scratch, "FortressRecord"), 12);

  // FortressRecord was set first but stands second: keys are saved in name order, and ArcadeCoins
  // appears once, with its last value.
  EXPECT_EQ(scratch.read("settings.json"), "{\n  \"ArcadeCoins\": -1,\n  \"FortressRecord\": 12\n}\n");
  EXPECT_EQ(names_starting(scratch.path(), "settings.json"), std::vector<std::string>{"settings.json"});
  EXPECT_TRUE(log.lines.empty());
  // The store above is still alive, so this one opens a folder in use and may log that; the check
  // for an empty log has to come before it.
  EXPECT_EQ(FileSettingsStore(scratch.path()).get("FortressRecord"), 12) << "another process reads the settings";
}

// A store reading text from settings.json moves the file aside whole, says so in one log
// line, plays on from defaults and saves to a fresh file.
void expect_moved_aside_for_defaults(const std::string& text) {
  ScratchFolder scratch;
  CapturedLog log;
  scratch.write("settings.json", text);
  FileSettingsStore store(scratch.path());
  EXPECT_EQ(store.get("ArcadeCoins"), 0);

  const std::vector<std::string> aside = names_starting(scratch.path(), "settings.json.corrupt-");
  // An ASSERT, because aside[0] is used below and must exist.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(scratch.read(aside[0]), text);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(store.path() + " is corrupt"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find(aside[0]), std::string::npos) << log.lines[0];

  // Saving afterwards must create a new settings.json, leave the file moved aside untouched and
  // add no second log line.
  store.set("ArcadeCoins", 2);
  EXPECT_EQ(saved_value(scratch, "ArcadeCoins"), 2);
  EXPECT_EQ(scratch.read(aside[0]), text);
  EXPECT_EQ(log.lines.size(), 1u);
}

// The parameter is the complete text of settings.json before the store starts.
class CorruptSettingsFile : public ::testing::TestWithParam<std::string> {};

TEST_P(CorruptSettingsFile, IsMovedAsideWithOneLogLineAndPlayGoesOnFromDefaults) {
  expect_moved_aside_for_defaults(GetParam());
}

// The values cover text that is not JSON, JSON that is not an object, and objects whose value is
// not a 32-bit integer: 2147483648 is one more than the largest. The key with a zero byte needs
// its length of 19 given, because a string built from the bare literal would end at that byte.
INSTANTIATE_TEST_SUITE_P(Contents, CorruptSettingsFile,
                         ::testing::Values("", "not json", "{\"ArcadeCoins\": 3", "[1, 2]", "\"ArcadeCoins\"",
                                           "{\"ArcadeCoins\": 1.5}", "{\"ArcadeCoins\": \"3\"}",
                                           "{\"ArcadeCoins\": 2147483648}", "{\"ArcadeCoins\": [3]}",
                                           std::string("{\"Arcade\0Coins\": 3}", 19), "\x89PNG\r\n\x1a\n"));

// 200 KB nesting 100000 deep once crashed every start before it could be moved aside.
TEST(FileSettingsStore, ADeeplyNestedFileIsMovedAsideLikeAnyCorruptOne) {
  // About 200 KB stays well below the 1 MiB size limit, so the nesting is what gets this file
  // rejected.
  expect_moved_aside_for_defaults("{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
}

TEST(FileSettingsStore, KeepsEveryCorruptFileItMovesAside) {
  ScratchFolder scratch;
  CapturedLog log;
  // Each store is destroyed at the end of its round, which frees the folder for the next. The two
  // moves follow each other at once, so the names given to the files must differ even then.
  for (const char* text : {"first", "second"}) {
    scratch.write("settings.json", text);
    FileSettingsStore store(scratch.path());
  }
  const std::vector<std::string> aside = names_starting(scratch.path(), "settings.json.corrupt-");
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_NE(scratch.read(aside[0]), scratch.read(aside[1]));
  EXPECT_EQ(log.lines.size(), 2u);
}

// One way to make settings.json unusable: a label for failure messages, the function that sets it
// up in the scratch folder, and the words the log must show right after the file's path.
struct Unreadable {
  const char* what;
  std::function<void(const ScratchFolder&)> make;
  const char* problem;
};

TEST(FileSettingsStore, MovesAsideASettingsFileThatCannotBeRead) {
  // Opening a pipe to read normally blocks until a writer comes, so the store has to find out the
  // kind of file first or this test would hang. The huge file is 2097152 spaces and then a valid
  // empty object, so its size is the reason to refuse it.
  const Unreadable cases[] = {
      {"a folder", [](const ScratchFolder& s) { fs::create_directory(s.path("settings.json")); },
       "is not a regular file"},
      {"a pipe", [](const ScratchFolder& s) { ASSERT_EQ(mkfifo(s.path("settings.json").c_str(), 0644), 0); },
       "is not a regular file"},
      {"a huge file", [](const ScratchFolder& s) { s.write("settings.json", std::string(2 << 20, ' ') + "{}"); },
       "is larger than 1 MiB"},
  };
  for (const Unreadable& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder scratch;
    CapturedLog log;
    c.make(scratch);
    FileSettingsStore store(scratch.path());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(store.path() + " " + c.problem), std::string::npos) << log.lines[0];
    EXPECT_EQ(names_starting(scratch.path(), "settings.json.corrupt-").size(), 1u);
    // Saving works again only if the obstacle itself, folder or pipe included, was moved out of
    // the way.
    store.set("ArcadeCoins", 1);
    EXPECT_EQ(saved_value(scratch, "ArcadeCoins"), 1);
  }
}

TEST(FileSettingsStore, AFolderThatCannotBeCreatedIsReportedOnceAndPlayGoesOnInMemory) {
  ScratchFolder scratch;
  CapturedLog log;
  scratch.write("file", "a regular file");
  FileSettingsStore store(scratch.path("file/hedgerow"));
  store.set("ArcadeCoins", 3);
  store.set("ArcadeCoins", 2);
  store.set("FortressRecord", 7);
  EXPECT_EQ(store.get("ArcadeCoins"), 2);
  EXPECT_EQ(store.get("FortressRecord"), 7);
  // The constructor and three calls of set() together may log one line.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("cannot create the data folder " + scratch.path("file/hedgerow")), std::string::npos)
      << log.lines[0];
}

TEST(FileSettingsStore, AFileThatCannotBeWrittenIsReportedOnceAndPlayGoesOnInMemory) {
  ScratchFolder scratch;
  CapturedLog log;
  FileSettingsStore store(scratch.path());
  store.set("ArcadeCoins", 3);
  // The first write succeeded, so its file has to go before a folder can take the same name.
  fs::remove(scratch.path("settings.json"));
  fs::create_directories(scratch.path("settings.json/in-the-way"));  // the next write cannot take its place
  store.set("ArcadeCoins", 2);
  store.set("FortressRecord", 7);
  EXPECT_EQ(store.get("ArcadeCoins"), 2);
  EXPECT_EQ(store.get("FortressRecord"), 7);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("to " + store.path()), std::string::npos) << log.lines[0];
  EXPECT_TRUE(names_starting(scratch.path(), "settings.json.tmp").empty()) << "the failed writes' files are gone";
}

// Two game processes on one folder: the second reads the player's settings but never writes
// them, so the first one's writes are never undone.
TEST(FileSettingsStore, ASecondStoreOnAFolderInUseReadsItAndNeverWritesIt) {
  ScratchFolder scratch;
  CapturedLog log;
  // Held by pointer so that it can be closed in the middle of the test while the second store
  // lives on.
  auto first = std::make_unique<FileSettingsStore>(scratch.path());
  first->set("FortressRecord", 5);
  EXPECT_TRUE(log.lines.empty());

  FileSettingsStore second(scratch.path());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(scratch.path() + " is in use by another Hedgerow; playing on without saving"),
            std::string::npos)
      << log.lines[0];
  EXPECT_EQ(second.get("FortressRecord"), 5);
  first->set("ArcadeCoins", 3);
  // The second store keeps its change in memory: its own get() sees 9, but the file below has no
  // ArcadeGold.
  second.set("ArcadeGold", 9);
  EXPECT_EQ(second.get("ArcadeGold"), 9);
  EXPECT_EQ(scratch.read("settings.json"), "{\n  \"ArcadeCoins\": 3,\n  \"FortressRecord\": 5\n}\n");

  first.reset();  // the folder is free again for the next process
  // The second store is still alive here, so one that plays on without saving must not keep the
  // folder occupied either.
  FileSettingsStore third(scratch.path());
  third.set("ArcadeGold", 1);
  EXPECT_EQ(saved_value(scratch, "ArcadeGold"), 1);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(FileSettingsStore, ATemporaryFileLeftByAKilledWriteIsRemovedAtTheNextStart) {
  ScratchFolder scratch;
  // Half a JSON object under a temporary name is what an interrupted write leaves, while
  // settings.json still holds the last whole state. The 4 has to come from there, and the
  // constructor has to clear the leftover.
  scratch.write("settings.json.tmp-h4lfwr", "{\"ArcadeCo");
  scratch.write("settings.json", "{\"ArcadeCoins\": 4}");
  FileSettingsStore store(scratch.path());
  EXPECT_EQ(store.get("ArcadeCoins"), 4);
  EXPECT_EQ(names_starting(scratch.path(), "settings.json"), std::vector<std::string>{"settings.json"});
}

}  // namespace
