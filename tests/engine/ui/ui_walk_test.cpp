// The canvases the UI draws, found from the world's list of canvases, against a walk over every
// object in creation order while canvases come and go, move, switch off and on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_hit_test.h"
#include "engine/ui/ui_walk.h"
#include "ui_test_world.h"

namespace engine {
namespace {

using testing::UiTestWorld;

// Every live object oldest first, keeping the root canvases that draw; then by sort order,
// equal orders in that order.
std::vector<const Canvas*> canvases_by_walking_every_object(const World& world) {
  std::vector<const Canvas*> found;
  world.each_object([&](const SceneObject& object) {
    if (!object.active_in_hierarchy() || object.pending_removal()) return;
    const Canvas* canvas = object.get<Canvas>();
    if (canvas && canvas->enabled() && canvas->is_root()) found.push_back(canvas);
  });
  std::stable_sort(found.begin(), found.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  return found;
}

// The images the walk visits from those canvases, in order.
std::vector<const SceneObject*> images_from(const World& world, const std::vector<const Canvas*>& canvases) {
  std::vector<const SceneObject*> walked;
  auto visit = [&](const UiNode& node) {
    const Image* image = node.object->get<Image>();
    if (image && image->enabled()) walked.push_back(node.object);
  };
  for (const Canvas* canvas : canvases) walk_ui_tree(ui_canvas_node(world, *canvas), visit);
  return walked;
}

class CanvasChurn {
 public:
  explicit CanvasChurn(unsigned seed) : random_(seed) {
    template_ = &ui_.world.create_template("Bar");
    template_->add<Canvas>().sort_order = 1;
    ui_.image("BarFill", *template_, {0, 0}, {10, 10});
  }

  // One change of the kinds a game makes, picked at random.
  void change() {
    SceneObject* object = any_object();
    Canvas* canvas = object ? object->get<Canvas>() : nullptr;
    switch (pick(11)) {
      case 0:
        made(ui_.canvas("Canvas" + std::to_string(made_.size()), pick(4) - 1));
        break;
      case 1:
        if (object) made(ui_.image("Element" + std::to_string(made_.size()), *object, {0, 0}, {10, 10}));
        break;
      case 2:
        // An older object takes a canvas, or an object a second one.
        if (object) object->add<Canvas>().sort_order = pick(4) - 1;
        break;
      case 3:
        if (canvas) object->remove_component(*canvas);
        break;
      case 4:
        if (object) ui_.world.remove(*object);
        break;
      case 5:
        if (object) object->set_active(!object->active_self());
        break;
      case 6:
        if (canvas) canvas->set_enabled(!canvas->enabled());
        break;
      case 7:
        if (canvas) canvas->sort_order = pick(4) - 1;
        break;
      case 8:
        reparent(object);
        break;
      case 9:
        made(ui_.world.instantiate(*template_, pick(2) ? any_object() : nullptr));
        break;
      default:
        ui_.step();  // removals take effect and the lists close up
        break;
    }
  }

  World& world() { return ui_.world; }

 private:
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  void made(SceneObject& object) { made_.push_back(object.id()); }

  SceneObject* any_object() {
    if (made_.empty()) return nullptr;
    return ui_.world.resolve(made_[static_cast<std::size_t>(pick(static_cast<int>(made_.size())))]);
  }

  // Under another object (perhaps a canvas, which makes it a nested one), or to the root.
  void reparent(SceneObject* object) {
    if (!object) return;
    SceneObject* parent = pick(3) ? any_object() : nullptr;
    if (parent && (parent == object || parent->is_under(*object))) return;
    object->set_parent(parent);
  }

  UiTestWorld ui_;
  std::mt19937 random_;
  SceneObject* template_ = nullptr;
  std::vector<ObjectId> made_;
};

constexpr glm::vec2 kPress{5.0f, 5.0f};

TEST(UiWalkTest, DrawsTheCanvasesAWalkOverEveryObjectFindsInItsOrder) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    CanvasChurn churn(seed);
    std::vector<const Canvas*> listed;
    for (int change = 0; change < 400; ++change) {
      churn.change();
      const std::vector<const Canvas*> walked = canvases_by_walking_every_object(churn.world());
      drawing_canvases(churn.world(), listed);
      ASSERT_EQ(listed, walked) << "after change " << change;
      // What is drawn and hit follows the same canvases: a press takes the last image drawn there.
      std::vector<const SceneObject*> drawn;
      const SceneObject* topmost = nullptr;
      for (const UiDrawItem& item : ui_draw_list(churn.world(), approximate_font_metrics())) {
        drawn.push_back(item.object);
        if (item.rect.contains(kPress)) topmost = item.object;
      }
      ASSERT_EQ(drawn, images_from(churn.world(), walked)) << "after change " << change;
      ASSERT_EQ(ui_element_at(churn.world(), kPress), topmost) << "after change " << change;
    }
  }
}

}  // namespace
}  // namespace engine
