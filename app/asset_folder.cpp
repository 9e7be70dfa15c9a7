/*
 * Picks the folder the game reads its assets from and explains a failure in the caller's error
 * string. A folder qualifies only if holds_resources finds a "resources" directory in it, and a
 * non-empty environment variable settles the matter alone, with no fallback to the other places.
 */
#include "app/asset_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace app {

namespace {

namespace fs = std::filesystem;

bool holds_resources(const fs::path& folder) {
  std::error_code ignored;
  // The error_code overload makes an unreadable or missing path count as false instead of
  // throwing.
  return fs::is_directory(folder / "resources", ignored);
}

}  // namespace

#ifndef __EMSCRIPTEN__
std::string program_folder() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : executable.parent_path().string();
}
#endif

std::optional<std::string> find_asset_folder(std::string& error) {
  if (const char* chosen = std::getenv(kAssetFolderVariable); chosen && *chosen) {
    if (holds_resources(chosen)) return std::string(chosen);
    error = std::string(kAssetFolderVariable) + "=" + chosen + " has no resources folder";
    return std::nullopt;
  }
  std::vector<fs::path> places;
#ifdef __EMSCRIPTEN__
  places = {kPageAssetFolder};
#else
  if (const fs::path folder = program_folder(); !folder.empty()) {
    // Folds the ".." by text alone, without touching the disk, so the error message shows a plain
    // path.
    places = {folder / "assets", (folder / HEDGEROW_INSTALLED_ASSETS_FROM_PROGRAM).lexically_normal()};
  }
#endif
  std::string looked;
  for (const fs::path& place : places) {
    if (holds_resources(place)) return place.string();
    looked += (looked.empty() ? "" : ", ") + place.string();
  }
  error = "no game assets found (looked in " + (looked.empty() ? std::string("no folder") : looked) + "); set " +
          kAssetFolderVariable + " to the folder that holds resources/";
  return std::nullopt;
}

}  // namespace app
