/*
 * Writes a snapshot of the world as indented JSON: the scene, the clock, object counts by tag,
 * static fields, UI elements and sound. Dumping gathers the statics through a field visitor and
 * builds the UI and audio parts by walking the world's objects and its audio system. Floats in the
 * statics, UI and audio parts pass through one shortest-decimal conversion, and objects that share
 * a name get numbered keys so that none overwrites another.
 */
#include "app/state_dump.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/fields.h"
#include "engine/resources/resource_files.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"

namespace app {

namespace {

// A float as the shortest decimal that reads back as the same float: 0.8f is written 0.8,
// not as the double it widens to (0.800000011920929).
nlohmann::json float_json(float value) {
  if (!std::isfinite(value)) return value;  // written as null
  char text[32];
  // Nine significant digits are enough to tell any two floats apart, so the loop always ends with
  // a text that reads back exactly. 0.8f stops at one digit, while 16777216 needs eight, since
  // seven give 1.677722e+07, which is another float.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  // Read back as a double, not a float, so that the JSON writer prints the short decimal again.
  return std::strtod(text, nullptr);
}

nlohmann::json color_json(const engine::Color& color) {
  return {float_json(color.r), float_json(color.g), float_json(color.b), float_json(color.a)};
}

// Collects plain values (bool, number, text), vectors and colours (as arrays of numbers) and
// template references (as their resource path).
class StaticsCollector : public engine::FieldVisitor {
 public:
  // Holds a reference, so the JSON object must outlive the collector. The visitor hands over
  // mutable fields, but they are only read here; a name visited twice keeps its last value.
  explicit StaticsCollector(nlohmann::json& out) : out_(out) {}
  void field(std::string_view name, bool& v) override { out_[std::string(name)] = v; }
  void field(std::string_view name, int& v) override { out_[std::string(name)] = v; }
  void field(std::string_view name, float& v) override { out_[std::string(name)] = float_json(v); }
  void field(std::string_view name, std::string& v) override { out_[std::string(name)] = v; }
  void field(std::string_view name, glm::vec2& v) override {
    out_[std::string(name)] = {float_json(v.x), float_json(v.y)};
  }
  void field(std::string_view name, glm::vec3& v) override {
    out_[std::string(name)] = {float_json(v.x), float_json(v.y), float_json(v.z)};
  }
  void field(std::string_view name, engine::Color& v) override { out_[std::string(name)] = color_json(v); }
  void field(std::string_view name, engine::TemplateRef& v) override { out_[std::string(name)] = v.path; }

 private:
  nlohmann::json& out_;
};

// Keys objects by name: the first of a name gets the bare name, later ones "name#2", "name#3"...
class NameKeys {
 public:
  std::string key(const std::string& name) {
    // A new name starts from 0, so its first use counts as 1 and stays bare; a second "Coin"
    // becomes "Coin#2". The numbers follow the order of the calls, so they match between dumps
    // only if the objects come in the same order.
    const int seen = ++seen_[name];
    return seen == 1 ? name : name + "#" + std::to_string(seen);
  }

 private:
  std::map<std::string, int> seen_;
};

// What the screen shows of one UI element: its active state, and the settings of the parts it has.
nlohmann::json ui_entry(const engine::SceneObject& object) {
  nlohmann::json entry = {{"active", object.active_in_hierarchy()}};
  if (const auto* text = object.get<engine::Text>()) {
    entry["text"] = text->text;
    entry["text_color"] = color_json(text->color);
  }
  if (const auto* image = object.get<engine::Image>()) {
    // An image without a sprite has no "sprite" key, though its colour is still written.
    if (image->sprite) entry["sprite"] = std::string(engine::resource_name(image->sprite->path));
    entry["color"] = color_json(image->color);
  }
  if (const auto* group = object.get<engine::UiGroup>()) {
    entry["group_alpha"] = float_json(group->opacity());
    entry["interactable"] = group->interactable;
    entry["blocks_input"] = group->blocks_input;
  }
  if (const auto* scrollbar = object.get<engine::Scrollbar>()) entry["scrollbar_size"] = float_json(scrollbar->size());
  return entry;
}

nlohmann::json ui_state(const engine::World& world) {
  nlohmann::json ui = nlohmann::json::object();
  NameKeys keys;
  for (const engine::SceneObject* object : world.all_objects()) {
    // Unnamed objects, those without a UiRect and those with no Canvas above them are left out
    // before a key is made, so they use up no number.
    if (object->name().empty() || !object->get<engine::UiRect>() || !object->get_in_parents<engine::Canvas>()) continue;
    ui[keys.key(object->name())] = ui_entry(*object);
  }
  return ui;
}

nlohmann::json audio_state(const engine::World& world) {
  nlohmann::json played = nlohmann::json::object();
  nlohmann::json looping = nlohmann::json::object();
  nlohmann::json channels = nlohmann::json::object();
  // Without an audio system all three parts stay empty objects, so the dump keeps its shape.
  if (const auto* audio = world.system<engine::AudioSystem>()) {
    for (const auto& [request, starts] : audio->start_counts()) played[request] = starts;
    NameKeys keys;
    for (const engine::AudioSource* source : audio->looping_sources()) {
      looping[keys.key(source->object().name())] = {
          {"clip", std::string(engine::resource_name(source->clip->path))},
          {"volume", float_json(source->volume)},
          {"heard_volume", float_json(audio->heard(*source).volume)},
      };
    }
    channels = {{"music", float_json(audio->channel_volume(engine::AudioChannel::Music))},
                {"effects", float_json(audio->channel_volume(engine::AudioChannel::Effects))}};
  }
  return {{"played", played}, {"looping", looping}, {"channels", channels}};
}

}  // namespace

nlohmann::json dump_state(const engine::World& world) {
  std::map<std::string, int> by_tag;
  // Indexing creates a missing tag at 0, so a tag appears only when at least one object has it.
  for (const engine::SceneObject* object : world.all_objects()) ++by_tag[object->tag()];
  nlohmann::json statics = nlohmann::json::object();
  StaticsCollector collector(statics);
  engine::StaticState::visit_all(collector);
  return {
      {"scene", world.active_scene_index()},
      {"scene_name", world.active_scene_name()},
      {"frame", world.time().frame},
      {"time", world.time().time},
      {"objects", by_tag},
      {"statics", statics},
      {"ui", ui_state(world)},
      {"audio", audio_state(world)},
  };
}

bool write_state_dump(const engine::World& world, const std::string& path, std::string& error) {
  // Opening empties an existing file before the state is gathered.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file << dump_state(world).dump(2) << '\n';
  // Catches both a failed open, where nothing was dumped, and a write error the stream has met by
  // now.
  if (!file) {
    error = "cannot write the state dump to " + path;
    return false;
  }
  return true;
}

}  // namespace app
