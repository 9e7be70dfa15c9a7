// The UI components as data files reach them: by registered name, settings by field name.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/resources/component_registry.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

// Sets the fields it has a value for, as a loader does, and remembers every name it met.
class SettingVisitor : public FieldVisitor {
 public:
  using Value = std::variant<bool, int, float, std::string>;
  explicit SettingVisitor(std::map<std::string, Value> values) : values_(std::move(values)) {}

  void field(std::string_view name, bool& value) override { set(name, value); }
  void field(std::string_view name, int& value) override { set(name, value); }
  void field(std::string_view name, float& value) override { set(name, value); }
  void field(std::string_view name, std::string& value) override { set(name, value); }
  void field(std::string_view name, glm::vec2&) override { met(name); }
  void field(std::string_view name, glm::vec3&) override { met(name); }
  void field(std::string_view name, Color&) override { met(name); }
  void field(std::string_view name, TemplateRef&) override { met(name); }

  std::string names;

 private:
  void met(std::string_view name) { names += std::string(names.empty() ? "" : " ") + std::string(name); }
  template <class T>
  void set(std::string_view name, T& value) {
    met(name);
    auto found = values_.find(std::string(name));
    if (found != values_.end()) value = std::get<T>(found->second);
  }
  std::map<std::string, Value> values_;
};

template <class T>
std::unique_ptr<T> create(const ComponentRegistry& registry, const char* name) {
  std::unique_ptr<Component> component = registry.create(name);
  EXPECT_NE(dynamic_cast<T*>(component.get()), nullptr) << name;
  return std::unique_ptr<T>(dynamic_cast<T*>(component.release()));
}

TEST(UiComponents, AreCreatedByNameWithTheirSettings) {
  ComponentRegistry registry;
  register_ui_components(registry);
  EXPECT_EQ(registry.names().size(), 7u);
  EXPECT_FALSE(registry.has("PointerHandlers"));  // code adds it; it has no settings

  struct Case {
    const char* name;
    std::string fields;
  };
  const Case cases[] = {
      {"Canvas", "reference_resolution match sort_order"},
      {"UiRect", "anchor_min anchor_max pivot size anchored_position scale"},
      {"Image", "sprite color accepts_pointer"},
      {"Text", "text color font_size wrap best_fit min_size max_size alignment outline outline_color"},
      {"Button", "interactable"},
      {"Scrollbar", "size value handle vertical"},
      {"UiGroup", "opacity interactable blocks_input"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Component> component = registry.create(c.name);
    ASSERT_NE(component, nullptr) << c.name;
    SettingVisitor visitor({});
    component->reflect(visitor);
    EXPECT_EQ(visitor.names, c.fields) << c.name;
  }
}

TEST(UiComponents, SettingsFromDataAreClampedAndParsed) {
  ComponentRegistry registry;
  register_ui_components(registry);

  auto bar = create<Scrollbar>(registry, "Scrollbar");
  SettingVisitor bar_settings({{"size", -3.0f}, {"value", 7.0f}, {"handle", std::string("Area/Knob")}});
  bar->reflect(bar_settings);
  EXPECT_FLOAT_EQ(bar->size(), 0.0f);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  EXPECT_EQ(bar->handle_path, "Area/Knob");

  auto group = create<UiGroup>(registry, "UiGroup");
  SettingVisitor group_settings({{"opacity", 2.0f}, {"blocks_input", false}});
  group->reflect(group_settings);
  EXPECT_FLOAT_EQ(group->opacity(), 1.0f);
  EXPECT_FALSE(group->blocks_input);

  auto text = create<Text>(registry, "Text");
  EXPECT_TRUE(text->wrap);
  SettingVisitor text_settings({{"alignment", std::string("LowerRight")}, {"max_size", 50}, {"wrap", false}});
  text->reflect(text_settings);
  EXPECT_EQ(text->alignment, TextAlignment::LowerRight);
  EXPECT_EQ(text->max_size, 50);
  EXPECT_FALSE(text->wrap);
}

}  // namespace
}  // namespace engine
