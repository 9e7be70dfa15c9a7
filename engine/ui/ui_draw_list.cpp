/*
 * Walks the UI and writes one item for each enabled image and label into a list that is reused
 * between calls. next_item hands out the slots in walk order and fills in what both kinds share;
 * the walk's callback then adds the image's or label's own part. Slots left over from a longer
 * list are erased at the end.
 */
#include "engine/ui/ui_draw_list.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_walk.h"

namespace engine {
namespace {

Color faded(Color color, float opacity) {
  color.a *= opacity;
  return color;
}

// The next item of the list, cleared, made anew only past the end of last frame's items: a
// label's lines keep their storage from frame to frame.
UiDrawItem& next_item(std::vector<UiDrawItem>& items, std::size_t& used, const UiNode& node) {
  if (used == items.size()) items.emplace_back();
  // Good until the next call, which may grow the vector and move its items.
  UiDrawItem& item = items[used++];
  // Taken out before the reset below, which would otherwise replace the vector and lose its
  // storage.
  std::vector<TextLine> lines = std::move(item.lines);
  lines.clear();
  item = UiDrawItem{};
  item.lines = std::move(lines);
  item.object = node.object;
  item.rect = node.frame.screen_rect();
  item.pixels_per_unit = glm::vec2(std::abs(node.frame.scale.x), std::abs(node.frame.scale.y));
  item.opacity = node.opacity;
  return item;
}

}  // namespace

std::vector<UiDrawItem> ui_draw_list(const World& world, const FontMetrics& metrics) {
  std::vector<UiDrawItem> items;
  ui_draw_list(world, metrics, items);
  return items;
}

void ui_draw_list(const World& world, const FontMetrics& metrics, std::vector<UiDrawItem>& items) {
  std::size_t used = 0;
  walk_ui(world, [&](const UiNode& node) {
    if (const Image* image = node.object->get<Image>(); image && image->enabled()) {
      UiDrawItem& item = next_item(items, used, node);
      item.image = image;
      item.color = faded(image->color, node.opacity);
    }
    if (const Text* text = node.object->get<Text>(); text && text->enabled()) {
      UiDrawItem& item = next_item(items, used, node);
      item.text = text;
      item.color = faded(text->color, node.opacity);
      item.outline_color = faded(text->outline_color, node.opacity);
      const glm::vec2 box = node.frame.local_size();
      // A rectangle can come out with a negative size, such as anchors 100 apart with size -120,
      // giving -20; the text is then fitted to 20.
      const FittedText& fitted = text->fit(metrics, glm::vec2(std::abs(box.x), std::abs(box.y)));
      item.font_size = fitted.size;
      // Copied because the fit belongs to the label and changes with it; the lines still view the
      // label's own text.
      item.lines.assign(fitted.lines.begin(), fitted.lines.end());
    }
  });
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(used), items.end());
}

}  // namespace engine
