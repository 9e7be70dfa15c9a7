#pragma once
// Everything that draws a frame of the game on OpenGL ES 3: the scene, the UI over it, and an
// advert card over everything while one is up. Made once a GL context is current; the desktop
// window and the browser canvas draw through it alike.
#include <memory>
#include <string>

#include "platform/gles/font.h"
#include "platform/gles/scene_renderer.h"
#include "platform/gles/ui_renderer.h"

namespace engine {
class World;
}

namespace platform {

class AdvertCard;

struct FrameDrawing {
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<Font> font;  // null without a font: labels are not drawn
  std::unique_ptr<UiRenderer> ui;

  // font_path: the TrueType file of labels, or "" for none (one log line says what is
  // missing). nullptr with the reason when the shaders do not build.
  static std::unique_ptr<FrameDrawing> create(const std::string& font_path, std::string& error);

  // Draws the frame into the current framebuffer; advert may be null. Returns the draw calls.
  int draw(const engine::World& world, const AdvertCard* advert, int width, int height);
};

}  // namespace platform
