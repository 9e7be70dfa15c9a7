#include "app/state_dump.h"

#include <fstream>
#include <map>

#include "engine/fields.h"
#include "engine/static_state.h"
#include "engine/world.h"

namespace app {

namespace {

// Collects plain values (bool, number, text), vectors and colours (as arrays of numbers) and
// template references (as their resource path).
class StaticsCollector : public engine::FieldVisitor {
 public:
  explicit StaticsCollector(nlohmann::json& out) : out_(out) {}
  void field(std::string_view name, bool& v) override { out_[std::string(name)] = v; }
  void field(std::string_view name, int& v) override { out_[std::string(name)] = v; }
  void field(std::string_view name, float& v) override { out_[std::string(name)] = v; }
  void field(std::string_view name, std::string& v) override { out_[std::string(name)] = v; }
  void field(std::string_view name, glm::vec2& v) override { out_[std::string(name)] = {v.x, v.y}; }
  void field(std::string_view name, glm::vec3& v) override { out_[std::string(name)] = {v.x, v.y, v.z}; }
  void field(std::string_view name, engine::Color& v) override { out_[std::string(name)] = {v.r, v.g, v.b, v.a}; }
  void field(std::string_view name, engine::TemplateRef& v) override { out_[std::string(name)] = v.path; }

 private:
  nlohmann::json& out_;
};

}  // namespace

nlohmann::json dump_state(const engine::World& world) {
  std::map<std::string, int> by_tag;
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
  };
}

bool write_state_dump(const engine::World& world, const std::string& path, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file << dump_state(world).dump(2) << '\n';
  if (!file) {
    error = "cannot write the state dump to " + path;
    return false;
  }
  return true;
}

}  // namespace app
