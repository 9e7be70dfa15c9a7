#include "engine/resources/file_bytes.h"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/resources/resources_test_support.h"

namespace {

std::string whole_file(const std::string& file) {
  std::ifstream stream(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// Files read in turn through one buffer: each view holds exactly its own file, the buffer
// keeps the room of the largest, and what is no file reads as nothing, without a message.
TEST(ReadFileInto, EachFileThroughOneBuffer) {
  const std::string root = resources_test::fixture_root();
  std::string buffer;
  std::string error;
  std::string_view bytes;
  for (const char* name : {"/audio/Beep_S.wav", "/textures/Checker.png", "/audio/Chord_S.wav"}) {
    ASSERT_TRUE(engine::read_file_into(root + name, buffer, bytes, error)) << name;
    EXPECT_EQ(bytes, whole_file(root + name)) << name;
    EXPECT_EQ(bytes.data(), buffer.data()) << name;
  }
  EXPECT_EQ(buffer.size(), whole_file(root + "/audio/Beep_S.wav").size());

  for (const std::string& nothing : {root + "/audio/Gone.wav", root + "/audio"}) {
    EXPECT_FALSE(engine::read_file_into(nothing, buffer, bytes, error)) << nothing;
    EXPECT_EQ(error, "") << nothing;
  }

  std::string own;
  ASSERT_TRUE(engine::read_file_bytes(root + "/textures/Checker.png", own, error));
  EXPECT_EQ(own, whole_file(root + "/textures/Checker.png"));
}

}  // namespace
