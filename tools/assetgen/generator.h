#pragma once
// Makes every file of the asset catalogue and writes it under the resource root, or checks
// that the files there are what it would write.
#include <filesystem>
#include <ostream>

namespace assetgen {

struct GeneratorOptions {
  std::filesystem::path root;  // assets/resources
  bool check = false;          // compare with the files instead of writing them
  bool skip_speech = false;    // leave spoken clips alone (checking only that they exist)
};

// Reports progress and every problem, naming the file; returns the number of problems.
int generate_assets(const GeneratorOptions& options, std::ostream& report);

}  // namespace assetgen
