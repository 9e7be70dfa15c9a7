// Feeds arbitrary bytes to the template and scene file reader as file text, builds whatever
// it accepts into a world with every component the game's files may name, and runs a few
// frames. No input may crash it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/resources/object_builder.h"
#include "engine/resources/object_file_reader.h"
#include "engine/resources/resource_store.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/boot/game_components.h"
#include "game/boot/game_statics.h"

namespace {

// The field kinds no component declares, so the reader meets every kind.
struct FuzzSettings : engine::ComponentOf<FuzzSettings> {
  int count = 0;
  glm::vec3 direction{0.0f};
  engine::TemplateRef shot;
  void reflect(engine::FieldVisitor& fields) override {
    fields.field("count", count);
    fields.field("direction", direction);
    fields.field("shot", shot);
  }
};

engine::ComponentRegistry fuzz_registry() {
  engine::ComponentRegistry registry = game::game_components();
  registry.add<FuzzSettings>("FuzzSettings");
  return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (game::register_game_statics(), true);
  (void)registered;
  engine::StaticState::reset_all();  // each input plays from the managers' defaults
  engine::Log::set_sink([](double, std::string_view) {});
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::World world;
  engine::WorldScope scope(world);
  // No resource files: every path a file names is missing.
  engine::ResourceStore store("/nonexistent/hedgerow-fuzz", world, fuzz_registry());
  std::string error;
  if (auto node = engine::read_template_file(text, "fuzz.json", "Fuzz", store, error)) {
    world.instantiate(engine::build_template(world, *node));
  }
  if (auto scene = engine::read_scene_file(text, "fuzz.scene.json", store, error)) {
    engine::build_scene_objects(world, *scene);
  }
  for (int frame = 0; frame < 3; ++frame) world.step(1.0f / 60.0f);
  return 0;
}
