// hedgerow-assetgen: writes the game's generated textures, sprites and sound clips.
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/assetgen/generator.h"

int main(int argc, char** argv) {
  CLI::App app{"Paints and synthesizes Hedgerow's textures, sprites and sound clips."};
  assetgen::GeneratorOptions options;
  std::string root;
  app.add_option("root", root, "the resource folder, assets/resources")->required();
  app.add_flag("--check", options.check, "compare the files with what would be written; change nothing");
  app.add_flag("--skip-speech", options.skip_speech, "leave the spoken clips alone (no speech synthesizer needed)");
  // On bad arguments or --help the macro itself returns from main with the parser's exit code, so
  // nothing below runs and no file is touched.
  CLI11_PARSE(app, argc, argv);
  options.root = root;
  // Any nonzero result becomes exit code 1, so scripts can rely on 0 meaning success.
  return assetgen::generate_assets(options, std::cout) == 0 ? 0 : 1;
}
