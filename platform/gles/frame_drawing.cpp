#include "platform/gles/frame_drawing.h"

#include <GLES3/gl3.h>

#include "engine/log.h"
#include "platform/gles/advert_card.h"

namespace platform {

namespace {

std::unique_ptr<Font> load_font(const std::string& path) {
  if (path.empty()) return nullptr;  // the UI renderer says so once, at the first label
  std::string error;
  std::unique_ptr<Font> font = Font::load(path, error);
  if (!font) engine::warn(error + ": text is not drawn");
  return font;
}

}  // namespace

std::unique_ptr<FrameDrawing> FrameDrawing::create(const std::string& font_path, std::string& error) {
  auto drawing = std::make_unique<FrameDrawing>();
  drawing->scene = SceneRenderer::create(error);
  if (!drawing->scene) return nullptr;
  drawing->font = load_font(font_path);
  drawing->ui = UiRenderer::create(drawing->font.get(), drawing->scene->textures(), error);
  if (!drawing->ui) return nullptr;
  // Every program is linked: the driver may drop its GLSL compiler, whose built-in functions
  // alone hold several megabytes, and it makes a new one should a later program need it.
  glReleaseShaderCompiler();
  return drawing;
}

int FrameDrawing::draw(const engine::World& world, const AdvertCard* advert, int width, int height) {
  int calls = scene->draw(world, width, height).draw_calls;
  calls += ui->draw(world, width, height).draw_calls;
  if (advert) calls += advert->draw(*ui, width, height);
  return calls;
}

}  // namespace platform
