#include "platform/gles/text_layout.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/gles/font.h"
#include "platform/scratch_folder.h"

namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = platform::Font::find_default();
    ASSERT_FALSE(path.empty()) << "DejaVu Sans is not installed (fonts-dejavu-core)";
    std::string error;
    font_ = platform::Font::load(path, error);
    ASSERT_TRUE(font_) << error;
  }
  std::unique_ptr<platform::Font> font_;
};

// A font file that is missing, empty or no font is refused with a message naming it.
TEST(FontFileTest, AFileThatHoldsNoFontIsRefusedNamingIt) {
  const ScratchFolder scratch;
  struct Case {
    const char* name;
    const char* bytes;  // nullptr: no file at all
    const char* message;
  };
  for (const Case& each :
       {Case{"missing.ttf", nullptr, "cannot read the font file "}, Case{"empty.ttf", "", "is not a TrueType font"},
        Case{"words.ttf", "not a font at all, only words", "is not a TrueType font"}}) {
    const std::string path = scratch.path(each.name);
    if (each.bytes) scratch.write(each.name, each.bytes);
    std::string error;
    EXPECT_FALSE(platform::Font::load(path, error)) << each.name;
    EXPECT_NE(error.find(each.message), std::string::npos) << error;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
}

TEST_F(TextLayoutTest, SizeScalesTheTextAndLinesStackDownwards) {
  const glm::vec2 small = platform::measure_text(*font_, "STAGE 1", 20.0f);
  const glm::vec2 large = platform::measure_text(*font_, "STAGE 1", 40.0f);
  EXPECT_GT(small.x, 40.0f);
  EXPECT_NEAR(large.x, small.x * 2.0f, 0.01f);
  EXPECT_NEAR(large.y, small.y * 2.0f, 0.01f);
  const glm::vec2 two_lines = platform::measure_text(*font_, "STAGE 1\nCLEAR", 20.0f);
  EXPECT_NEAR(two_lines.y, small.y * 2.0f, 0.01f);
  EXPECT_NEAR(two_lines.x, small.x, 0.01f);  // the longer line
  EXPECT_EQ(platform::measure_text(*font_, "", 20.0f), glm::vec2(0.0f));

  // Glyphs stay inside the measured box below top_left; the second line sits lower.
  const glm::vec2 top_left{100.0f, 500.0f};
  const std::vector<platform::GlyphQuad> quads = platform::layout_text(*font_, "AB\nC", 20.0f, top_left);
  ASSERT_EQ(quads.size(), 3u);
  const glm::vec2 box = platform::measure_text(*font_, "AB\nC", 20.0f);
  for (const platform::GlyphQuad& quad : quads) {
    // Distance-field padding reaches a few pixels past the glyph itself.
    EXPECT_GE(quad.min.x, top_left.x - 5.0f);
    EXPECT_LE(quad.max.x, top_left.x + box.x + 5.0f);
    EXPECT_LE(quad.max.y, top_left.y + 5.0f);
    EXPECT_GE(quad.min.y, top_left.y - box.y - 5.0f);
  }
  EXPECT_LT(quads[2].max.y, quads[0].min.y + 5.0f);
  EXPECT_LT(quads[0].max.x, quads[1].max.x);
}

}  // namespace

namespace {

// The atlas starts small and grows by rows as glyphs arrive: a glyph keeps its texels and its
// place, and the atlas never outgrows its largest size.
TEST_F(TextLayoutTest, AtlasGrowsKeepingTheGlyphsAlreadyInIt) {
  EXPECT_EQ(font_->atlas_height(), platform::Font::kFirstAtlasHeight);
  const platform::Glyph first = font_->glyph(U'A');
  ASSERT_TRUE(first.visible);
  auto texels = [&](const platform::Glyph& glyph) {
    std::vector<std::uint8_t> copy;
    for (int y = static_cast<int>(glyph.v1); y < static_cast<int>(glyph.v0); ++y) {
      for (int x = static_cast<int>(glyph.u0); x < static_cast<int>(glyph.u1); ++x) {
        copy.push_back(font_->atlas()[static_cast<std::size_t>(y) * platform::Font::kAtlasWidth + x]);
      }
    }
    return copy;
  };
  const std::vector<std::uint8_t> before = texels(first);
  int visible = 0;
  for (char32_t code = 0x21; code < 0x17F; ++code) visible += font_->glyph(code).visible;   // Latin
  for (char32_t code = 0x391; code < 0x3CA; ++code) visible += font_->glyph(code).visible;  // Greek
  EXPECT_GT(visible, 300);
  EXPECT_GT(font_->atlas_height(), platform::Font::kFirstAtlasHeight);
  EXPECT_LE(font_->atlas_height(), platform::Font::kMostAtlasHeight);
  EXPECT_EQ(font_->atlas().size(),
            static_cast<std::size_t>(platform::Font::kAtlasWidth) * static_cast<std::size_t>(font_->atlas_height()));
  const platform::Glyph again = font_->glyph(U'A');
  EXPECT_EQ(again.u0, first.u0);
  EXPECT_EQ(again.v0, first.v0);
  EXPECT_EQ(texels(again), before);
}

}  // namespace
