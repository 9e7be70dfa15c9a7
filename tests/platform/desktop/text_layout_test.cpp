#include "platform/gles/text_layout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
  const std::vector<platform::GlyphQuad> quads = platform::layout_text(*font_, "AB\nC", 20.0f, top_left, 0);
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

namespace {

// The atlas texel at column x, row y.
std::uint8_t texel_at(const platform::Font& font, float x, float y) {
  return font.atlas()[static_cast<std::size_t>(y) * platform::Font::kAtlasWidth + static_cast<std::size_t>(x)];
}

// A quad trimmed to a least distance keeps every texel that reaches it, a texel beside them for
// the filter, and the whole box's pixels per texel; what it leaves out holds only smaller
// distances, and whole-box quads come back at 0.
TEST_F(TextLayoutTest, GlyphQuadsLeaveOutOnlyTexelsBelowTheLeastDistance) {
  const glm::vec2 top_left{40.0f, 300.0f};
  const std::vector<platform::GlyphQuad> whole = platform::layout_text(*font_, "Ag.|", 24.0f, top_left, 0);
  ASSERT_EQ(whole.size(), 4u);
  for (const int least : {1, 60, 100, 128}) {
    const std::vector<platform::GlyphQuad> trimmed =
        platform::layout_text(*font_, "Ag.|", 24.0f, top_left, static_cast<std::uint8_t>(least));
    ASSERT_EQ(trimmed.size(), whole.size()) << least;
    for (std::size_t at = 0; at < whole.size(); ++at) {
      const platform::GlyphQuad& box = whole[at];
      const platform::GlyphQuad& part = trimmed[at];
      SCOPED_TRACE(testing::Message() << "least " << least << ", glyph " << at);
      // uv_min is the bottom-left texel corner (v counts rows down), uv_max the top-right.
      EXPECT_GE(part.uv_min.x, box.uv_min.x);
      EXPECT_LE(part.uv_max.x, box.uv_max.x);
      EXPECT_LE(part.uv_min.y, box.uv_min.y);
      EXPECT_GE(part.uv_max.y, box.uv_max.y);
      const float pixels_per_texel = (box.max.x - box.min.x) / (box.uv_max.x - box.uv_min.x);
      EXPECT_NEAR(part.min.x, box.min.x + (part.uv_min.x - box.uv_min.x) * pixels_per_texel, 1e-3f);
      EXPECT_NEAR(part.max.y, box.max.y - (part.uv_max.y - box.uv_max.y) * pixels_per_texel, 1e-3f);
      for (float y = box.uv_max.y; y < box.uv_min.y; ++y) {
        for (float x = box.uv_min.x; x < box.uv_max.x; ++x) {
          const bool kept = x >= part.uv_min.x && x < part.uv_max.x && y >= part.uv_max.y && y < part.uv_min.y;
          if (!kept) {
            ASSERT_LT(texel_at(*font_, x, y), least) << x << "," << y;
          }
          // A trimmed side keeps one texel that cannot reach the least distance itself.
          const bool left_margin = x == part.uv_min.x && part.uv_min.x > box.uv_min.x;
          const bool right_margin = x == part.uv_max.x - 1 && part.uv_max.x < box.uv_max.x;
          if (left_margin || right_margin) {
            ASSERT_LT(texel_at(*font_, x, y), least) << x << "," << y;
          }
        }
      }
      if (least >= 60) {
        EXPECT_LT(part.uv_max.x - part.uv_min.x, box.uv_max.x - box.uv_min.x);
      }
    }
  }
  // A distance no texel of a glyph holds leaves the glyph out.
  EXPECT_TRUE(platform::layout_text(*font_, ".", 24.0f, top_left, 255).empty());
}

}  // namespace
