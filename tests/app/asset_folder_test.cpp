// Where the program looks for its assets: the HEDGEROW_ASSETS override, else next to the
// executable or in the installed data folder. (scripts/check-install runs an installed copy.)
#include "app/asset_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class AssetFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* before = std::getenv(app::kAssetFolderVariable)) saved_ = before;
    fs::create_directories(folder / "with" / "resources");
    fs::create_directories(folder / "without");
  }
  void TearDown() override {
    if (saved_) {
      setenv(app::kAssetFolderVariable, saved_->c_str(), 1);
    } else {
      unsetenv(app::kAssetFolderVariable);
    }
    fs::remove_all(folder);
  }

  const fs::path folder = fs::temp_directory_path() / ("hedgerow_asset_folder_" + std::to_string(getpid()));
  std::optional<std::string> saved_;
};

TEST_F(AssetFolderTest, TheOverrideWinsAndMustHoldResources) {
  const std::string with = (folder / "with").string();
  setenv(app::kAssetFolderVariable, with.c_str(), 1);
  std::string error;
  EXPECT_EQ(app::find_asset_folder(error), with);

  const std::string without = (folder / "without").string();
  setenv(app::kAssetFolderVariable, without.c_str(), 1);
  EXPECT_EQ(app::find_asset_folder(error), std::nullopt);
  EXPECT_EQ(error, "HEDGEROW_ASSETS=" + without + " has no resources folder");
}

TEST_F(AssetFolderTest, WithoutTheOverrideItLooksBesideTheProgramAndNamesWhereItLooked) {
  unsetenv(app::kAssetFolderVariable);
  // The test program's folder holds no assets, and no copy is installed beside it.
  const fs::path program_folder = fs::read_symlink("/proc/self/exe").parent_path();
  std::string error;
  EXPECT_EQ(app::find_asset_folder(error), std::nullopt);
  EXPECT_NE(error.find((program_folder / "assets").string()), std::string::npos) << error;
  EXPECT_NE(error.find((program_folder.parent_path() / "share/hedgerow").string()), std::string::npos) << error;
  EXPECT_NE(error.find("set HEDGEROW_ASSETS"), std::string::npos) << error;
}

}  // namespace
