// hedgerow-content-check RESOURCE_ROOT: loads every scene and template under the root through
// the game's resource store and prints one line per broken content rule, naming the file and
// the object. Exits 0 when every rule holds, 1 when one does not, 2 on a bad command line.
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/resources/resource_store.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/world.h"
#include "game/boot/game_components.h"
#include "tools/contentcheck/content_checker.h"

int main(int argc, char** argv) {
  CLI::App app{"Checks the content rules of every scene and template under a resource root."};
  std::string root;
  app.add_option("resource_root", root, "the folder holding scenes/ and the templates")
      ->required()
      ->check(CLI::ExistingDirectory);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  }

  engine::World world;
  engine::WorldScope scope(world);
  engine::add_standard_systems(world);
  engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
  auto added = std::make_unique<engine::ResourceStore>(root, world, game::game_components());
  engine::ResourceStore& store = *added;
  world.add_system(std::move(added));

  const content_check::Findings findings = content_check::ContentChecker(store).check_everything();
  for (const content_check::Finding& finding : findings) std::cout << finding.text() << "\n";
  std::cout << "hedgerow-content-check: " << findings.size() << (findings.size() == 1 ? " problem" : " problems")
            << " in " << root << "\n";
  engine::PlatformServices::reset();
  return findings.empty() ? 0 : 1;
}
