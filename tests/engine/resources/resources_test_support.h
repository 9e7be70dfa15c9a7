#pragma once
// What the resource tests share: two small component types, a registry with them and the
// engine's own, and a world with a store on the fixture folder whose log lines are captured.
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/captured_log.h"
#include "engine/fields.h"
#include "engine/resources/engine_components.h"
#include "engine/resources/resource_store.h"
#include "engine/world.h"

namespace resources_test {

// A component with a field of every kind a data file can set.
struct Probe : engine::ComponentOf<Probe> {
  bool flag = false;
  int count = 0;
  float speed = 0.0f;
  std::string label;
  glm::vec2 offset{0.0f};
  glm::vec3 direction{0.0f};
  engine::Color tint;
  engine::TemplateRef shot;

  void reflect(engine::FieldVisitor& fields) override {
    fields.field("flag", flag);
    fields.field("count", count);
    fields.field("speed", speed);
    fields.field("label", label);
    fields.field("offset", offset);
    fields.field("direction", direction);
    fields.field("tint", tint);
    fields.field("shot", shot);
  }
};

// Looks an object up by name in its creation step and remembers whether it was there.
struct Finder : engine::ComponentOf<Finder, engine::Behaviour> {
  std::string target;
  bool found = false;

  void reflect(engine::FieldVisitor& fields) override { fields.field("target", target); }
  void on_create() override { found = world().find(target) != nullptr; }
};

inline engine::ComponentRegistry test_registry() {
  engine::ComponentRegistry registry;
  engine::register_engine_components(registry);
  registry.add<Probe>("Probe");
  registry.add<Finder>("Finder");
  return registry;
}

inline std::string fixture_root() { return std::string(HEDGEROW_SOURCE_DIR) + "/tests/fixtures/resources"; }

class ResourceWorld {
 public:
  explicit ResourceWorld(const std::string& root = fixture_root()) : scope_(world) {
    auto owned = std::make_unique<engine::ResourceStore>(root, world, test_registry());
    store = owned.get();
    world.add_system(std::move(owned));
  }
  ResourceWorld(const ResourceWorld&) = delete;
  ResourceWorld& operator=(const ResourceWorld&) = delete;

  engine::World world;
  engine::ResourceStore* store = nullptr;
  CapturedLog captured;
  std::vector<std::string>& log = captured.lines;

 private:
  engine::WorldScope scope_;
};

}  // namespace resources_test
