#pragma once
// What the renderer draws of the UI, back to front, resolved for this frame: every image and
// text label of the walk (an object with both gives its image first) with its rectangle in
// screen pixels and its colours multiplied by the opacity of the groups over it.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/color.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/text_lines.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class Image;
class SceneObject;
class Text;
class World;

struct UiDrawItem {
  const SceneObject* object = nullptr;
  const Image* image = nullptr;  // exactly one of image and text is set
  const Text* text = nullptr;
  ScreenRect rect;
  glm::vec2 pixels_per_unit{1.0f};  // canvas scale times the scales over the element
  float opacity = 1.0f;             // of the groups over it; already in the colours below
  Color color;
  Color outline_color;          // text only, drawn when text->outline
  int font_size = 0;            // text only: the fitted size, canvas units
  std::vector<TextLine> lines;  // text only: its lines at that size, as fitted
};

// Fills items in place of what they held; a renderer keeps one list from frame to frame, so that
// its storage, labels' lines too, is reused.
void ui_draw_list(const World& world, const FontMetrics& metrics, std::vector<UiDrawItem>& items);
std::vector<UiDrawItem> ui_draw_list(const World& world, const FontMetrics& metrics);

}  // namespace engine
