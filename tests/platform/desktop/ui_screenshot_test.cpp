// Draws UI trees built in code over a plain background and checks real pixels: where images
// and text labels land, sprite colours through the resource store (also shared with the
// scene), draw order and opacity.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resource_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/screenshot.h"
#include "platform/desktop/test_frame.h"
#include "platform/gles/advert_card.h"
#include "platform/gles/font.h"
#include "platform/gles/scene_renderer.h"
#include "platform/gles/text_layout.h"
#include "platform/gles/ui_renderer.h"
#include "platform/scratch_folder.h"

namespace {

using test_frame::channel;
using test_frame::expect_colour;
using test_frame::kHeight;
using test_frame::kWidth;
using test_frame::pixel;
using test_frame::Rgb;

const engine::Color kBackground{0.1f, 0.2f, 0.6f, 1.0f};

// The box around every pixel of a frame that passes a test, in pixels from the bottom-left.
struct InkBox {
  int count = 0;
  glm::vec2 min{1e9f}, max{-1e9f};
};

class UiScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::WindowError error;
    window_ = test_frame::open_window(error);
    ASSERT_TRUE(window_) << "cannot draw without a GL window: " << error.message;
    std::string problem;
    scene_ = platform::SceneRenderer::create(problem);
    ASSERT_TRUE(scene_) << problem;
    const std::string font_path = platform::Font::find_default();
    ASSERT_FALSE(font_path.empty()) << "DejaVu Sans is not installed (fonts-dejavu-core)";
    font_ = platform::Font::load(font_path, problem);
    ASSERT_TRUE(font_) << problem;
    ui_ = platform::UiRenderer::create(font_.get(), scene_->textures(), problem);
    ASSERT_TRUE(ui_) << problem;

    world_.add_system(std::make_unique<engine::Input>(static_cast<float>(kWidth), static_cast<float>(kHeight)));
    engine::SceneObject& eye = world_.create_object("Main Camera");
    eye.set_position({0, 0, -10});
    engine::Camera& camera = eye.add<engine::Camera>();
    camera.orthographic = true;
    camera.background = kBackground;
  }

  // A root canvas made for the test window's size, so canvas units are pixels; scale 2 makes
  // a canvas of half the window's size.
  engine::SceneObject& canvas(const std::string& name, int sort_order = 0, float scale = 1.0f) {
    engine::SceneObject& object = world_.create_object(name);
    engine::Canvas& canvas = object.add<engine::Canvas>();
    canvas.reference_resolution = {kWidth / scale, kHeight / scale};
    canvas.sort_order = sort_order;
    return object;
  }

  // An element covering [min, min + size] of its parent, pinned to the bottom-left.
  engine::SceneObject& element(const std::string& name, engine::SceneObject& parent, glm::vec2 min, glm::vec2 size) {
    engine::SceneObject& object = world_.create_object(name, &parent);
    engine::UiRect& rect = object.add<engine::UiRect>();
    rect.anchor_min = rect.anchor_max = rect.pivot = glm::vec2(0.0f);
    rect.anchored_position = min;
    rect.size = size;
    return object;
  }

  engine::Image& image(const std::string& name, engine::SceneObject& parent, glm::vec2 min, glm::vec2 size,
                       engine::Color color) {
    engine::Image& image = element(name, parent, min, size).add<engine::Image>();
    image.color = color;
    return image;
  }

  engine::Text& label(const std::string& name, engine::SceneObject& parent, glm::vec2 min, glm::vec2 size,
                      const std::string& text) {
    engine::Text& label = element(name, parent, min, size).add<engine::Text>();
    label.text = text;
    label.color = {1, 1, 1, 1};
    label.font_size = 24;
    return label;
  }

  // Makes scratch a resource root holding "ui/quads", a 2 x 2 RGB PNG, rows from the top:
  // red, green / blue, white.
  static std::filesystem::path quads_root(const ScratchFolder& scratch) {
    std::filesystem::create_directories(scratch.path("ui"));
    const unsigned char rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    EXPECT_TRUE(stbi_write_png(scratch.path("ui/quads.png").c_str(), 2, 2, 3, rgb, 6));
    return scratch.path();
  }

  std::vector<std::uint8_t> draw() {
    scene_->draw(world_, kWidth, kHeight);
    stats_ = ui_->draw(world_, kWidth, kHeight);
    return platform::read_frame(kWidth, kHeight);
  }

  template <class Test>
  static InkBox ink(const std::vector<std::uint8_t>& frame, Test test) {
    InkBox box;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const glm::vec2 at{static_cast<float>(x), static_cast<float>(y)};
        if (!test(pixel(frame, at))) continue;
        ++box.count;
        box.min = glm::min(box.min, at);
        box.max = glm::max(box.max, at);
      }
    }
    return box;
  }

  // Runs of neighbouring rows with ink that passes a test, as [lowest, highest] from the bottom.
  template <class Test>
  static std::vector<glm::ivec2> ink_bands(const std::vector<std::uint8_t>& frame, Test test) {
    std::vector<glm::ivec2> bands;
    for (int y = 0; y < kHeight; ++y) {
      bool inked = false;
      for (int x = 0; x < kWidth && !inked; ++x) {
        inked = test(pixel(frame, {static_cast<float>(x), static_cast<float>(y)}));
      }
      if (!inked) continue;
      if (!bands.empty() && bands.back().y == y - 1) {
        bands.back().y = y;
      } else {
        bands.push_back({y, y});
      }
    }
    return bands;
  }

  static bool is_background(Rgb p) {
    return std::abs(p.r - channel(kBackground.r)) <= 2 && std::abs(p.g - channel(kBackground.g)) <= 2 &&
           std::abs(p.b - channel(kBackground.b)) <= 2;
  }
  static bool is_white(Rgb p) { return p.r > 230 && p.g > 230 && p.b > 230; }

  engine::World world_;
  engine::WorldScope scope_{world_};
  std::unique_ptr<platform::GlWindow> window_;
  std::unique_ptr<platform::SceneRenderer> scene_;
  std::unique_ptr<platform::Font> font_;
  std::unique_ptr<platform::UiRenderer> ui_;
  platform::UiDrawStats stats_;
};

// A plain image fills its rectangle with its colour; with a canvas made for half the window
// the rectangle doubles, exactly where the layout puts it.
TEST_F(UiScreenshotTest, ImageFillsItsRectangleScaledByTheCanvas) {
  engine::SceneObject& root = canvas("Canvas", 0, 2.0f);
  const engine::Color colour{0.9f, 0.5f, 0.1f, 1.0f};
  engine::Image& box = image("Box", root, {20, 30}, {40, 25}, colour);
  const engine::ScreenRect rect = box.object().get<engine::UiRect>()->screen_rect();
  ASSERT_NEAR(rect.min.x, 40, 0.01f);
  ASSERT_NEAR(rect.max.y, 110, 0.01f);

  const std::vector<std::uint8_t> frame = draw();
  const InkBox filled = ink(frame, [](Rgb p) { return !is_background(p); });
  EXPECT_EQ(filled.count, 80 * 50);
  EXPECT_EQ(filled.min, glm::vec2(40, 60));
  EXPECT_EQ(filled.max, glm::vec2(119, 109));
  expect_colour(pixel(frame, rect.center()), colour, "inside");
  EXPECT_EQ(stats_.items, 1);
}

// A sprite from a 3-channel PNG in the resource store shows its texels tinted by the image's
// colour, the right way up: the PNG's top row (red) at the top of the rectangle.
TEST_F(UiScreenshotTest, SpriteFromTheResourceStoreShowsItsColoursTinted) {
  const ScratchFolder scratch;
  engine::ResourceStore store(quads_root(scratch), world_, engine::ComponentRegistry{});
  std::shared_ptr<const engine::Sprite> sprite = store.sprite("ui/quads");
  ASSERT_TRUE(sprite) << store.why_missing("ui/quads", engine::ResourceKind::Texture);

  engine::SceneObject& parent = canvas("Canvas");
  engine::Image& picture = image("Picture", parent, {100, 60}, {120, 120}, {1.0f, 0.5f, 1.0f, 1.0f});
  picture.sprite = sprite;

  const std::vector<std::uint8_t> frame = draw();
  expect_colour(pixel(frame, {130, 150}), {1.0f, 0.0f, 0.0f, 1}, "top left: red", 4);
  expect_colour(pixel(frame, {190, 150}), {0.0f, 0.5f, 0.0f, 1}, "top right: green, halved", 4);
  expect_colour(pixel(frame, {130, 90}), {0.0f, 0.0f, 1.0f, 1}, "bottom left: blue", 4);
  expect_colour(pixel(frame, {190, 90}), {1.0f, 0.5f, 1.0f, 1}, "bottom right: white tinted", 4);
  expect_colour(pixel(frame, {98, 90}), kBackground, "outside");
}

// A texture from the store is decoded only for its uploads and keeps no pixels: drawn in one
// frame on a box (the scene's repeating copy), as a sprite and as a sprite of one texel (the
// UI's clamped copy), it shows its texels in each, and the next frame draws the same.
TEST_F(UiScreenshotTest, StoreTextureDrawsInSceneAndUiWithoutKeepingPixels) {
  const ScratchFolder scratch;
  engine::ResourceStore store(quads_root(scratch), world_, engine::ComponentRegistry{});
  std::shared_ptr<const engine::Sprite> whole = store.sprite("ui/quads");
  ASSERT_TRUE(whole) << store.why_missing("ui/quads", engine::ResourceKind::Texture);
  engine::SceneObject& box = world_.create_object("Box");
  box.set_position({-45, 0, 20});  // its front face well past the camera's near plane
  box.set_local_scale(glm::vec3(16.0f));
  engine::Material& material = box.add<engine::MeshRenderer>().material;
  material.color = {1, 1, 1, 1};
  material.main_texture = whole->texture;
  engine::SceneObject& parent = canvas("Canvas");
  image("Whole", parent, {100, 60}, {120, 120}, {1, 1, 1, 1}).sprite = whole;
  auto blue = std::make_shared<engine::Sprite>();  // the bottom-left texel
  blue->texture = whole->texture;
  blue->rect = {0, 0, 1, 1};
  image("Blue", parent, {20, 20}, {40, 40}, {1, 1, 1, 1}).sprite = blue;

  const std::vector<std::uint8_t> frame = draw();
  EXPECT_TRUE(whole->texture->pixels.empty());
  const engine::Camera& camera = *world_.find("Main Camera")->get<engine::Camera>();
  const auto on_box = [&](float x, float y) {
    return pixel(frame, engine::world_to_screen(camera, {-45 + x, y, 12}, kWidth, kHeight));
  };
  const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue_colour{0, 0, 1, 1}, white{1, 1, 1, 1};
  expect_colour(on_box(-4, 4), red, "box, top left", 8);
  expect_colour(on_box(4, 4), green, "box, top right", 8);
  expect_colour(on_box(-4, -4), blue_colour, "box, bottom left", 8);
  expect_colour(on_box(4, -4), white, "box, bottom right", 8);
  expect_colour(pixel(frame, {130, 150}), red, "sprite, top left", 4);
  expect_colour(pixel(frame, {190, 150}), green, "sprite, top right", 4);
  expect_colour(pixel(frame, {130, 90}), blue_colour, "sprite, bottom left", 4);
  expect_colour(pixel(frame, {190, 90}), white, "sprite, bottom right", 4);
  expect_colour(pixel(frame, {40, 40}), blue_colour, "the sprite of the blue texel (filtered)", 8);
  // The scene repeats the texture; the UI clamps it, so the other texels do not bleed in.
  expect_colour(pixel(frame, {21, 21}), blue_colour, "the blue texel's sprite at its corner", 8);
  EXPECT_EQ(draw(), frame);
}

// A sprite of a picture made in code, width x height texels, rows from the top, each texel's
// RGBA from texel(x, y).
template <class Texel>
std::shared_ptr<engine::Sprite> made_sprite(int width, int height, Texel texel) {
  auto texture = std::make_shared<engine::Texture>();
  texture->width = width;
  texture->height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::array<std::uint8_t, 4> rgba = texel(x, y);
      texture->pixels.insert(texture->pixels.end(), rgba.begin(), rgba.end());
    }
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  return sprite;
}

// A picture first drawn shrunk keeps only its smaller levels; drawn at its size later in the
// same frame, it is uploaded again with its full-size level, and both quads show what they
// should: the large one its sharp stripes, the small one their grey mean. The next frame draws
// the same.
TEST_F(UiScreenshotTest, APictureShrunkThenAtItsSizeInOneFrameShowsItsFineTexels) {
  const auto stripes = made_sprite(64, 64, [](int x, int) {
    const std::uint8_t value = (x / 2) % 2 == 0 ? 0 : 255;
    return std::array<std::uint8_t, 4>{value, value, value, 255};
  });
  engine::SceneObject& parent = canvas("Canvas");
  image("Small", parent, {10, 10}, {16, 16}, {1, 1, 1, 1}).sprite = stripes;
  image("Large", parent, {100, 100}, {64, 64}, {1, 1, 1, 1}).sprite = stripes;

  const std::vector<std::uint8_t> frame = draw();
  expect_colour(pixel(frame, {100.5f, 130}), {0, 0, 0, 1}, "large: a black stripe");
  expect_colour(pixel(frame, {102.5f, 130}), {1, 1, 1, 1}, "large: a white stripe");
  expect_colour(pixel(frame, {18, 18}), {0.5f, 0.5f, 0.5f, 1}, "small: the stripes' mean", 8);
  EXPECT_EQ(draw(), frame);
}

// A plain white picture draws as its tint alone, and keeps its place among textured images:
// over the one before it and under the one after, as the same draws of a textured picture do.
TEST_F(UiScreenshotTest, AWhitePictureDrawsItsTintInItsPlaceAmongPictures) {
  const auto white = made_sprite(8, 8, [](int, int) { return std::array<std::uint8_t, 4>{255, 255, 255, 255}; });
  const auto red = made_sprite(8, 8, [](int, int) { return std::array<std::uint8_t, 4>{255, 0, 0, 255}; });
  engine::SceneObject& parent = canvas("Canvas");
  image("Below", parent, {20, 20}, {60, 60}, {1, 1, 1, 1}).sprite = red;
  image("Shade", parent, {50, 20}, {60, 60}, {0, 0, 1, 0.5f}).sprite = white;
  image("Above", parent, {80, 20}, {60, 60}, {1, 1, 1, 1}).sprite = red;
  image("Plain", parent, {150, 20}, {30, 30}, {0.2f, 0.6f, 0.4f, 1}).sprite = white;

  const std::vector<std::uint8_t> frame = draw();
  expect_colour(pixel(frame, {30, 50}), {1, 0, 0, 1}, "the picture below, uncovered");
  expect_colour(pixel(frame, {65, 50}), {0.5f, 0, 0.5f, 1}, "the half shade over it", 2);
  expect_colour(pixel(frame, {100, 50}), {1, 0, 0, 1}, "the picture above the shade");
  expect_colour(pixel(frame, {165, 35}), {0.2f, 0.6f, 0.4f, 1}, "a white picture's tint", 1);
  EXPECT_EQ(draw(), frame);
}

// A picture first drawn shrunk holds only its smaller levels. When its file is gone by the time
// a draw needs the full-size level, it keeps showing the levels it has rather than turning
// white, and is not read again each frame.
TEST_F(UiScreenshotTest, APictureWhoseFileIsGoneBeforeItIsDrawnLargerKeepsItsColours) {
  const ScratchFolder scratch;
  std::filesystem::create_directories(scratch.path("ui"));
  const std::vector<unsigned char> orange = {
      255, 128, 0, 255, 128, 0, 255, 128, 0, 255, 128, 0, 255, 128, 0, 255, 128, 0, 255, 128, 0, 255, 128, 0,
      255, 128, 0, 255, 128, 0, 255, 128, 0, 255, 128, 0, 255, 128, 0, 255, 128, 0, 255, 128, 0, 255, 128, 0};
  ASSERT_TRUE(stbi_write_png(scratch.path("ui/orange.png").c_str(), 4, 4, 3, orange.data(), 12));
  engine::ResourceStore store(scratch.path(), world_, engine::ComponentRegistry{});
  std::shared_ptr<const engine::Sprite> sprite = store.sprite("ui/orange");
  ASSERT_TRUE(sprite) << store.why_missing("ui/orange", engine::ResourceKind::Texture);
  engine::SceneObject& parent = canvas("Canvas");
  engine::SceneObject& holder = element("Picture", parent, {20, 20}, {1, 1});  // four texels a pixel
  holder.add<engine::Image>().sprite = sprite;
  draw();

  std::filesystem::remove(scratch.path("ui/orange.png"));
  holder.get<engine::UiRect>()->size = {100, 100};
  const std::vector<std::uint8_t> frame = draw();
  expect_colour(pixel(frame, {70, 70}), {1.0f, 0.5f, 0.0f, 1}, "still orange", 4);
  EXPECT_EQ(draw(), frame);
}

// A picture not drawn for a while has its GL copy freed, while one drawn every frame keeps
// its copy; shown again, the freed picture is read from its file anew and looks as before.
TEST_F(UiScreenshotTest, APictureLeftUndrawnIsFreedAndLooksTheSameWhenItShowsAgain) {
  const ScratchFolder scratch;
  engine::ResourceStore store(quads_root(scratch), world_, engine::ComponentRegistry{});
  std::shared_ptr<const engine::Sprite> card = store.sprite("ui/quads");
  ASSERT_TRUE(card) << store.why_missing("ui/quads", engine::ResourceKind::Texture);
  const auto steady = made_sprite(4, 4, [](int, int) { return std::array<std::uint8_t, 4>{40, 200, 90, 255}; });
  engine::SceneObject& parent = canvas("Canvas");
  engine::Image& card_image = image("Card", parent, {100, 60}, {120, 120}, {1, 1, 1, 1});
  card_image.sprite = card;
  image("Steady", parent, {20, 20}, {40, 40}, {1, 1, 1, 1}).sprite = steady;

  const std::vector<std::uint8_t> shown = draw();
  const platform::LevelSpan magnified{0, 0};
  const GLuint card_copy = scene_->textures().get(card->texture, magnified).name;
  const GLuint steady_copy = scene_->textures().get(steady->texture, magnified).name;
  card_image.object().set_active(false);
  for (unsigned frame = 0; frame < 2 * platform::TextureCache::kLookFrames; ++frame) draw();
  EXPECT_FALSE(glIsTexture(card_copy));
  EXPECT_TRUE(glIsTexture(steady_copy));

  card_image.object().set_active(true);
  EXPECT_EQ(draw(), shown);
}

// A picture drawn at its size and then only shrunk has its copy made again without the levels
// it no longer shows, and looks as it did shrunk before.
TEST_F(UiScreenshotTest, APictureDrawnOnlyShrunkForAWhileKeepsOnlyTheLevelsItShows) {
  const auto stripes = made_sprite(64, 64, [](int x, int) {
    const std::uint8_t value = (x / 2) % 2 == 0 ? 0 : 255;
    return std::array<std::uint8_t, 4>{value, value, value, 255};
  });
  engine::SceneObject& parent = canvas("Canvas");
  engine::Image& panel = image("Panel", parent, {100, 100}, {64, 64}, {1, 1, 1, 1});
  panel.sprite = stripes;
  draw();
  panel.object().get<engine::UiRect>()->size = {16, 16};
  const std::vector<std::uint8_t> shrunk = draw();
  const platform::LevelSpan quarter_size{2, platform::LevelSpan::kLast};
  EXPECT_EQ(scene_->textures().get(stripes->texture, quarter_size).levels.first, 0);

  for (unsigned frame = 0; frame < 2 * platform::TextureCache::kLookFrames; ++frame) draw();
  EXPECT_GT(scene_->textures().get(stripes->texture, quarter_size).levels.first, 0);
  EXPECT_EQ(draw(), shrunk);
}

// A picture with a clear hole is drawn in parts around it. At half opacity a pixel drawn twice
// or left out where two parts meet would show as a line of another colour: a column through the
// picture beside the hole is one colour all the way up, shrunk or magnified, and the hole's
// middle shows the background.
TEST_F(UiScreenshotTest, APictureWithAHoleIsDrawnAroundItWithoutSeams) {
  const auto frame_picture = made_sprite(64, 64, [](int x, int y) {
    const bool hole = x >= 16 && x < 48 && y >= 16 && y < 48;
    return std::array<std::uint8_t, 4>{255, 255, 255, static_cast<std::uint8_t>(hole ? 0 : 255)};
  });
  engine::SceneObject& parent = canvas("Canvas");
  image("Magnified", parent, {20, 20}, {160, 160}, {1, 1, 1, 0.5f}).sprite = frame_picture;
  image("Shrunk", parent, {200, 20}, {40, 40}, {1, 1, 1, 0.5f}).sprite = frame_picture;

  const std::vector<std::uint8_t> frame = draw();
  const engine::Color half{(1 + kBackground.r) / 2, (1 + kBackground.g) / 2, (1 + kBackground.b) / 2, 1};
  const auto column_is_half = [&](float x, float from, float to) {
    for (float y = from; y < to; y += 1.0f) {
      const Rgb p = pixel(frame, {x, y});
      if (std::abs(p.r - channel(half.r)) > 2 || std::abs(p.b - channel(half.b)) > 2) return false;
    }
    return true;
  };
  EXPECT_TRUE(column_is_half(30, 24, 176)) << "magnified, beside the hole";
  EXPECT_TRUE(column_is_half(202, 22, 58)) << "shrunk, beside the hole";
  expect_colour(pixel(frame, {100, 100}), kBackground, "the hole's middle");
}

// A text label draws its colour inside its rectangle, placed by its alignment, and nothing
// outside it.
TEST_F(UiScreenshotTest, TextIsDrawnInItsRectangleWhereItsAlignmentPutsIt) {
  struct Case {
    engine::TextAlignment alignment;
    const char* name;
  };
  const Case cases[] = {{engine::TextAlignment::UpperLeft, "upper left"},
                        {engine::TextAlignment::MiddleCenter, "middle centre"},
                        {engine::TextAlignment::LowerRight, "lower right"}};
  const glm::vec2 min{40, 40};
  const glm::vec2 size{240, 160};
  for (const Case& c : cases) {
    for (engine::SceneObject* object : world_.all_objects()) {
      if (object->get<engine::Canvas>()) world_.remove(*object);
    }
    world_.step(0.0f);
    engine::SceneObject& root = canvas("Canvas");
    engine::Text& text = label("Label", root, min, size, "HEDGE");
    text.alignment = c.alignment;
    text.font_size = 32;

    const std::vector<std::uint8_t> frame = draw();
    const InkBox box = ink(frame, [](Rgb p) { return !is_background(p); });
    const InkBox white = ink(frame, is_white);
    ASSERT_GT(white.count, 200) << c.name;
    EXPECT_GE(box.min.x, min.x) << c.name;
    EXPECT_GE(box.min.y, min.y) << c.name;
    EXPECT_LE(box.max.x, min.x + size.x) << c.name;
    EXPECT_LE(box.max.y, min.y + size.y) << c.name;
    // Capitals 32 px tall are about 23 px high, and the word as wide as the font measures it
    // less the side bearings.
    const glm::vec2 extent = box.max - box.min;
    EXPECT_NEAR(extent.y, 23, 4) << c.name;
    EXPECT_NEAR(extent.x, platform::measure_text(*font_, "HEDGE", 32).x, 8) << c.name;
    const float h = engine::horizontal_fraction(c.alignment);
    const float v = engine::vertical_fraction(c.alignment);
    const glm::vec2 free = size - extent;
    // The free space lies on the sides the alignment says, up to the font's side bearings
    // and the room above capitals and below the baseline.
    EXPECT_NEAR(box.min.x - min.x, free.x * h, 6) << c.name;
    EXPECT_NEAR(box.min.y - min.y, free.y * v, 10) << c.name;
  }
}

// A label queued before the font atlas grows (many new glyphs later in the same frame) still
// draws the same pixels.
TEST_F(UiScreenshotTest, TextStaysRightWhenTheAtlasGrowsWithinAFrame) {
  engine::SceneObject& root = canvas("Canvas");
  engine::Text& first = label("First", root, {10, 180}, {300, 50}, "Hedge");
  first.alignment = engine::TextAlignment::UpperLeft;
  const std::vector<std::uint8_t> alone = draw();
  const InkBox ink_alone = ink(alone, is_white);

  std::string many;  // Latin and Greek letters, most of them new to the atlas, in UTF-8
  for (char32_t code = 0x21; code < 0x3CA; ++code) {
    if (code >= 0x7F && code < 0xA1) continue;
    if (code < 0x80) {
      many += static_cast<char>(code);
    } else {
      many += static_cast<char>(0xC0 | (code >> 6));
      many += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  const int height_before = font_->atlas_height();
  engine::Text& second = label("Second", root, {10, 0}, {300, 20}, many);
  second.font_size = 4;
  second.color = {0, 0, 0, 1};
  const std::vector<std::uint8_t> both = draw();
  EXPECT_GT(font_->atlas_height(), height_before);
  const InkBox ink_both = ink(both, is_white);
  EXPECT_EQ(ink_both.count, ink_alone.count);
  EXPECT_EQ(ink_both.min, ink_alone.min);
  EXPECT_EQ(ink_both.max, ink_alone.max);
}

// Best fit takes the largest size at which the text fits its rectangle; an outline draws the
// outline colour around the letters.
TEST_F(UiScreenshotTest, BestFitTextFillsItsBoxAndOutlineSurroundsIt) {
  engine::SceneObject& root = canvas("Canvas");
  engine::Text& text = label("Label", root, {20, 100}, {280, 60}, "Hedgerow");
  text.best_fit = true;
  text.min_size = 8;
  text.max_size = 200;
  text.outline = true;
  text.outline_color = {0, 0, 0, 1};

  const std::vector<std::uint8_t> frame = draw();
  const InkBox drawn = ink(frame, [](Rgb p) { return !is_background(p); });
  EXPECT_GE(drawn.min.x, 18);
  EXPECT_LE(drawn.max.x, 302);
  // Bound by the width: the word spans most of the box.
  EXPECT_GT(drawn.max.x - drawn.min.x, 240);
  EXPECT_GT(ink(frame, is_white).count, 500);
  EXPECT_GT(ink(frame, [](Rgb p) { return p.r < 25 && p.g < 25 && p.b < 25; }).count, 300);
}

// Two words too wide together for the rectangle draw as two lines: two bands of ink a line
// apart, centred in the rectangle as one block. With wrap off they stay on one line.
TEST_F(UiScreenshotTest, AWrappedLabelDrawsItsLinesInTwoBands) {
  engine::SceneObject& root = canvas("Canvas");
  const glm::vec2 min{100, 40};
  const glm::vec2 size{120, 160};
  engine::Text& text = label("Label", root, min, size, "HOLD FAST");
  text.font_size = 32;
  ASSERT_GT(platform::measure_text(*font_, "HOLD FAST", 32).x, size.x);
  ASSERT_LT(platform::measure_text(*font_, "HOLD", 32).x, size.x);

  const std::vector<std::uint8_t> frame = draw();
  const std::vector<glm::ivec2> bands = ink_bands(frame, [](Rgb p) { return !is_background(p); });
  ASSERT_EQ(bands.size(), 2u);
  const float line_height = ui_->metrics().line_height(32);
  for (const glm::ivec2 band : bands) EXPECT_NEAR(band.y - band.x + 1, 23, 4);  // capitals 32 px tall
  EXPECT_NEAR(bands[1].x - bands[0].x, line_height, 2);
  EXPECT_GT(bands[1].x - bands[0].y, 8);
  EXPECT_NEAR((bands[0].x + bands[1].y) * 0.5f, min.y + size.y * 0.5f, 8);
  const InkBox box = ink(frame, [](Rgb p) { return !is_background(p); });
  EXPECT_GE(box.min.x, min.x);
  EXPECT_LE(box.max.x, min.x + size.x);

  text.wrap = false;
  EXPECT_EQ(ink_bands(draw(), [](Rgb p) { return !is_background(p); }).size(), 1u);
}

// A label asked for at a size that is no number, or too large to be one, is taken without
// fault (the sanitizers check the conversions on the way), outline or not.
TEST_F(UiScreenshotTest, ALabelOfNoUsableSizeIsTakenWithoutFault) {
  const engine::Color white{1, 1, 1, 1};
  const engine::Color black{0, 0, 0, 1};
  for (const float size : {std::nanf(""), HUGE_VALF, -HUGE_VALF, 1e-30f, 3e38f}) {
    for (const engine::Color* outline : {static_cast<const engine::Color*>(nullptr), &black}) {
      ui_->begin(kWidth, kHeight);
      ui_->add_text("HOLD", {10, 10}, {200, 100}, size, engine::TextAlignment::MiddleLeft, white, outline);
      EXPECT_GE(ui_->end(), 0) << size;
    }
  }
}

// Later siblings lie over earlier ones, a canvas of higher sort order over one of lower order
// even when made first, a group's opacity fades everything under it, and a scrollbar's handle
// shows along its bar.
TEST_F(UiScreenshotTest, DrawOrderGroupOpacityAndScrollbar) {
  engine::SceneObject& top = canvas("Top", 5);
  image("TopBox", top, {150, 20}, {40, 40}, {1, 1, 0, 1});
  engine::SceneObject& bottom = canvas("Bottom", 0);
  image("Under", bottom, {20, 20}, {60, 60}, {1, 0, 0, 1});
  image("Over", bottom, {50, 20}, {60, 60}, {0, 1, 0, 1});
  image("Hidden", bottom, {130, 10}, {80, 60}, {0, 0, 0, 1});

  engine::SceneObject& faded = element("Faded", bottom, {20, 120}, {100, 100});
  faded.add<engine::UiGroup>().set_opacity(0.5f);
  image("Inside", faded, {0, 0}, {100, 100}, {1, 1, 1, 1});

  engine::SceneObject& bar = element("Bar", bottom, {150, 150}, {160, 20});
  bar.add<engine::Image>().color = {0.3f, 0.3f, 0.3f, 1};
  engine::SceneObject& area = world_.create_object("SlidingArea", &bar);
  engine::SceneObject& handle = world_.create_object("Handle", &area);
  handle.add<engine::UiRect>().size = {0, 0};  // the anchors alone place it
  handle.add<engine::Image>().color = {1, 1, 1, 1};
  engine::Scrollbar& scrollbar = bar.add<engine::Scrollbar>();
  scrollbar.set_size(0.25f);
  scrollbar.set_value(1.0f);

  const std::vector<std::uint8_t> frame = draw();
  expect_colour(pixel(frame, {30, 50}), {1, 0, 0, 1}, "under, uncovered");
  expect_colour(pixel(frame, {70, 50}), {0, 1, 0, 1}, "over the other");
  expect_colour(pixel(frame, {170, 40}), {1, 1, 0, 1}, "canvas of higher order");
  const engine::Color half{(1 + kBackground.r) / 2, (1 + kBackground.g) / 2, (1 + kBackground.b) / 2, 1};
  expect_colour(pixel(frame, {70, 170}), half, "half opacity");
  // The handle covers the last quarter of the bar: x from 270 to 310.
  expect_colour(pixel(frame, {300, 160}), {1, 1, 1, 1}, "handle at the bar's end");
  expect_colour(pixel(frame, {265, 160}), {0.3f, 0.3f, 0.3f, 1}, "bar before the handle");
  expect_colour(pixel(frame, {312, 160}), kBackground, "past the bar");
  EXPECT_EQ(stats_.draw_calls, 1);  // no textures: one batch
}

// The advert card covers the screen, says what it is, counts down, and is gone after its time
// or a tap.
TEST_F(UiScreenshotTest, AdvertCardCoversTheScreenUntilItsTimeIsUp) {
  double now = 10.0;
  platform::AdvertCard card([&now] { return now; }, 3.0);
  EXPECT_FALSE(card.showing());
  card.show("level_end");
  EXPECT_TRUE(card.showing());
  EXPECT_EQ(card.seconds_left(), 3);

  scene_->draw(world_, kWidth, kHeight);
  EXPECT_GT(card.draw(*ui_, kWidth, kHeight), 0);
  std::vector<std::uint8_t> frame = platform::read_frame(kWidth, kHeight);
  EXPECT_EQ(ink(frame, is_background).count, 0);
  EXPECT_GT(ink(frame, [](Rgb p) { return p.r < 50 && p.g < 50 && p.b < 50; }).count, 200);  // dark ink on the card

  now = 12.5;
  EXPECT_EQ(card.seconds_left(), 1);
  now = 13.0;
  EXPECT_FALSE(card.showing());
  scene_->draw(world_, kWidth, kHeight);
  EXPECT_EQ(card.draw(*ui_, kWidth, kHeight), 0);
  frame = platform::read_frame(kWidth, kHeight);
  EXPECT_EQ(ink(frame, [](Rgb p) { return !is_background(p); }).count, 0);

  card.show("again");
  card.close();
  EXPECT_FALSE(card.showing());
}

// A tap closes the card and does not reach the game, nor does the rest of that touch; other
// touches, and any touch once the card is gone, do.
TEST(AdvertTaps, ATapClosesTheCardAndIsKeptFromTheGame) {
  double now = 0.0;
  platform::AdvertCard card([&now] { return now; });
  platform::AdvertTaps taps;
  using Phase = platform::AdvertTaps::Phase;
  EXPECT_FALSE(taps.take(Phase::Down, {0, 1}, &card));
  EXPECT_FALSE(taps.take(Phase::Up, {0, 1}, &card));
  card.show("menu");
  EXPECT_TRUE(taps.take(Phase::Down, {0, 2}, &card));
  EXPECT_FALSE(card.showing());
  EXPECT_TRUE(taps.take(Phase::Move, {0, 2}, &card));
  EXPECT_FALSE(taps.take(Phase::Down, {0, 3}, &card));  // a second finger, card gone
  EXPECT_TRUE(taps.take(Phase::Up, {0, 2}, &card));
  EXPECT_FALSE(taps.take(Phase::Down, {0, 2}, &card));
  EXPECT_FALSE(taps.take(Phase::Down, {0, 4}, nullptr));
}

}  // namespace
