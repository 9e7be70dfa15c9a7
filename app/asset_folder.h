#pragma once
// Where the program reads the game's assets at run time: the folder that holds "resources/".
// The one place that decides it, so every build (desktop, installed, web) sets it here.
#include <optional>
#include <string>

namespace app {

// The environment variable that names the asset folder, overriding the places below.
inline constexpr const char* kAssetFolderVariable = "HEDGEROW_ASSETS";
// Where the browser build packs the assets into its page's file system (app/CMakeLists.txt).
inline constexpr const char* kPageAssetFolder = "/assets";

// In order: $HEDGEROW_ASSETS; "assets" next to the executable (a build tree links the
// source's assets there); the installed data folder, "../share/hedgerow" from the
// executable's folder. In the browser: kPageAssetFolder. The first that holds a resources folder wins. None: nullopt
// and an error naming where it looked (a $HEDGEROW_ASSETS without resources is an error of its own).
std::optional<std::string> find_asset_folder(std::string& error);

#ifndef __EMSCRIPTEN__
// The running program's folder; empty where the system does not say (no /proc).
std::string program_folder();
#endif

}  // namespace app
