// The generated asset files: each file the catalogue names is there and decodes as its kind,
// nothing stray lies beside them, and the stage variants really look different.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "tools/assetgen/asset_catalogue.h"
#include "tools/assetgen/loudness.h"

namespace {

using assetgen::AssetEntry;
using assetgen::AssetKind;
using Bytes = std::vector<unsigned char>;

// The build has to define HEDGEROW_SOURCE_DIR as a string. The tests read the asset files in the
// source tree, and the catalogue's file names are relative to this folder.
const std::filesystem::path kRoot = std::filesystem::path(HEDGEROW_SOURCE_DIR) / "assets" / "resources";

// A file that cannot be opened gives no bytes, which the checks on pictures and clips then reject.
Bytes read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// WAV files store numbers with the lowest byte first: 0x22 0x56 0 0 is 0x22 + 0x56 * 256 = 22050.
// The casts come before the shifts because a plain byte becomes a signed int, which a high top
// byte would overflow. The caller makes sure that at + 3 is inside the data.
std::uint32_t u32_at(const Bytes& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t u16_at(const Bytes& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// A power of two has a single bit set, so taking 1 away leaves no bit in common: 64 & 63 is 0,
// while 96 & 95 is 64. Zero would pass that test and is ruled out first.
bool is_power_of_two(int value) { return value > 0 && (value & (value - 1)) == 0; }

// Four bytes per pixel, row after row; an empty rgba means that nothing was decoded.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

// Decodes a PNG; empty when it is not one.
Picture decode_png(const Bytes& bytes) {
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Picture picture;
  // stb_image reads other formats too, such as JPEG, so without this check one of those under a
  // .png name would pass.
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return picture;
  int channels = 0;
  // The final 4 asks for RGBA whatever channels the file has, which is why the size below is width
  // * height * 4; the channel count it reports is not used.
  unsigned char* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &picture.width,
                                                &picture.height, &channels, 4);
  // A new Picture is returned because the decoder may already have filled in the sizes of the
  // other one.
  if (pixels == nullptr) return {};
  picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width * picture.height * 4));
  stbi_image_free(pixels);
  return picture;
}

void expect_image(const AssetEntry& entry, const Bytes& bytes) {
  const Picture picture = decode_png(bytes);
  // An ASSERT in a helper leaves the helper alone, so the loop over the catalogue still goes on to
  // the next file.
  ASSERT_FALSE(picture.rgba.empty()) << entry.path << " is not a decodable PNG";
  EXPECT_LE(picture.width, 1024) << entry.path;
  EXPECT_LE(picture.height, 1024) << entry.path;
  if (entry.kind == AssetKind::texture) {
    // Tiled textures need power-of-two sizes on GLES 2 and WebGL 1.
    EXPECT_TRUE(is_power_of_two(picture.width) && is_power_of_two(picture.height))
        << entry.path << " is " << picture.width << " x " << picture.height;
  }
}

// Reads the header at fixed places instead of walking the chunks: the format fields from byte 20,
// the data chunk at 36 and samples from 44. A clip with another chunk in between fails even if
// players would accept it. The length check comes first because the reads below have no bounds
// checks.
void expect_clip(const AssetEntry& entry, const Bytes& bytes) {
  ASSERT_GE(bytes.size(), 44u) << entry.path;
  ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << entry.path;
  ASSERT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ") << entry.path;
  // The RIFF size leaves out the first 8 bytes, which are the tag and the size field itself.
  EXPECT_EQ(u32_at(bytes, 4), bytes.size() - 8) << entry.path << ": RIFF size";
  EXPECT_EQ(u16_at(bytes, 20), 1) << entry.path << ": not PCM";
  EXPECT_EQ(u16_at(bytes, 22), 1) << entry.path << ": not mono";
  EXPECT_EQ(u32_at(bytes, 24), 22050u) << entry.path << ": sample rate";
  EXPECT_EQ(u16_at(bytes, 34), 16) << entry.path << ": bits per sample";
  ASSERT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data") << entry.path;
  const std::uint32_t data_size = u32_at(bytes, 40);
  EXPECT_EQ(data_size, bytes.size() - 44) << entry.path << ": data size";
  // A mono 16-bit sample takes 2 bytes, so 44100 bytes of data are 22050 samples, or one second.
  const double seconds = data_size / 2.0 / 22050.0;
  EXPECT_GT(seconds, 0.05) << entry.path;
  EXPECT_LT(seconds, 15.0) << entry.path;
}

void expect_animation(const AssetEntry& entry, const Bytes& bytes) {
  // With the last argument false the parser does not throw; bad JSON gives a discarded value,
  // which is checked next.
  const nlohmann::json animation = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  ASSERT_FALSE(animation.is_discarded()) << entry.path << " is not JSON";
  // contains() is false for anything but an object, so the lookup after it runs only when the key
  // is there.
  ASSERT_TRUE(animation.contains("length") && animation["length"].is_number()) << entry.path << ": no \"length\"";
  EXPECT_GT(animation["length"].get<double>(), 0.0) << entry.path;
}

// The average red, green and blue, each from 0 to 1, with alpha left out. The picture must have
// pixels, or the division would be by zero; the caller checks that.
std::array<double, 3> mean_colour(const Picture& picture) {
  std::array<double, 3> sum{};
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    for (std::size_t c = 0; c < 3; ++c) sum[c] += picture.rgba[i + c] / 255.0;
  }
  const double count = static_cast<double>(picture.rgba.size() / 4);
  return {sum[0] / count, sum[1] / count, sum[2] / count};
}

TEST(tools_assets, EveryCatalogueFileIsThereAndDecodesAsItsKind) {
  for (const AssetEntry& entry : assetgen::asset_catalogue()) {
    // Stops at the first missing file, whereas a file that fails to decode does not end the loop.
    const std::filesystem::path file = kRoot / assetgen::asset_file_name(entry);
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file << " is missing; regenerate the assets";
    const Bytes bytes = read_file(file);
    switch (entry.kind) {
      case AssetKind::texture:
      case AssetKind::sprite:
        expect_image(entry, bytes);
        break;
      case AssetKind::sound_clip:
        expect_clip(entry, bytes);
        break;
      case AssetKind::animation:
        expect_animation(entry, bytes);
        break;
    }
  }
}

// The sound balance: each clip is made as loud as the catalogue says (the figures allow for the
// speaker it plays on), which also shows that none of them had to stop short to keep its peaks
// below full scale.
TEST(tools_assets, EveryClipHasTheLoudnessOfTheBalanceAndNeverClips) {
  for (const assetgen::SoundAsset& sound : assetgen::sound_assets()) {
    const Bytes bytes = read_file(kRoot / assetgen::asset_file_name({sound.path, AssetKind::sound_clip}));
    ASSERT_GT(bytes.size(), 44u) << sound.path;
    std::vector<float> samples((bytes.size() - 44) / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      // The cast to a signed 16-bit number brings back the sign: bytes 0x00 0xC0 read as 49152,
      // become -16384 and give -0.5. Dividing by 32768 keeps the samples from -1 to just under 1.
      samples[i] = static_cast<float>(static_cast<std::int16_t>(u16_at(bytes, 44 + 2 * i))) / 32768.0f;
    }
    // The measured loudness may be 0.2 dB off the catalogue's figure in either direction.
    EXPECT_NEAR(assetgen::loudness_db(samples.data(), samples.size(), 22050), sound.loudness, 0.2) << sound.path;
    EXPECT_LE(assetgen::peak_db(samples.data(), samples.size()), assetgen::kPeakCeilingDb + 0.05f) << sound.path;
  }
}

TEST(tools_assets, CatalogueHoldsTheGamesPathsOnce) {
  std::set<std::string> paths;
  std::map<std::string, int> per_folder;
  for (const AssetEntry& entry : assetgen::asset_catalogue()) {
    // insert() reports false in second when the path is already in the set.
    EXPECT_TRUE(paths.insert(entry.path).second) << entry.path << " is listed twice";
    // Cuts the path at its last slash, so 05_EFFECTS/AUDIO/DrummsWar_S counts for
    // 05_EFFECTS/AUDIO.
    per_folder[entry.path.substr(0, entry.path.rfind('/'))] += 1;
  }
  // These are exact counts: adding or removing an asset in one of these folders means changing its
  // number here.
  EXPECT_EQ(per_folder["01_MODEL/TEXTs"], 53);
  EXPECT_EQ(per_folder["05_EFFECTS/AUDIO"], 33);
  EXPECT_EQ(per_folder["04_UI_AND_DISPLAY/MainScreen"], 5);
  // The heavy tank has no look in the first two stages; two clips have names of their own.
  for (const char* path : {"01_MODEL/TEXTs/Enemy_PanzerS_03_D", "01_MODEL/TEXTs/Enemy_MachineGunNest_05_D",
                           "01_MODEL/TEXTs/Obstacle_ConcreteObstacle_01_D",
                           "05_EFFECTS/AUDIO/PowerUp_HealthCollected_S", "05_EFFECTS/AUDIO/StationaryExplosion_S",
                           "05_EFFECTS/AUDIO/DrummsWar_S", "04_UI_AND_DISPLAY/TEXTs/HitCounterBackgroundEffect_spr_3",
                           "04_UI_AND_DISPLAY/Animations/ScalingObjectUI_Anim"}) {
    EXPECT_TRUE(paths.count(path)) << path;
  }
  for (const char* path : {"01_MODEL/TEXTs/Enemy_PanzerS_01_D", "01_MODEL/TEXTs/Enemy_PanzerS_02_D"}) {
    EXPECT_FALSE(paths.count(path)) << path;
  }
}

TEST(tools_assets, NoGeneratedKindOfFileLiesOutsideTheCatalogue) {
  std::set<std::string> expected;
  for (const AssetEntry& entry : assetgen::asset_catalogue()) expected.insert(assetgen::asset_file_name(entry));
  for (const auto& item : std::filesystem::recursive_directory_iterator(kRoot)) {
    // The generic form has forward slashes on every platform, as the catalogue's names do.
    const std::string relative = std::filesystem::relative(item.path(), kRoot).generic_string();
    const std::string ending = item.path().extension().string();
    // extension() gives only .json for a name ending in .anim.json, so animations are told apart
    // by the full ending and other JSON files may lie here.
    const bool generated_kind = ending == ".png" || ending == ".wav" || relative.ends_with(".anim.json");
    if (item.is_regular_file() && generated_kind) {
      EXPECT_TRUE(expected.count(relative)) << relative << " is not in the asset catalogue (left from a rename?)";
    }
  }
}

TEST(tools_assets, EachStageVariantOfATextureHasItsOwnColours) {
  for (const assetgen::StageTextureBase& base : assetgen::kStageTextureBases) {
    std::vector<std::array<double, 3>> means;
    // A texture that begins at a later stage is compared from that stage on; means[0] belongs to
    // first_stage, which is why the message below adds it back.
    for (int stage = base.first_stage; stage <= assetgen::kStageCount; ++stage) {
      const std::string path = "01_MODEL/TEXTs/" + assetgen::stage_texture_key(base.name, stage) + ".png";
      const Picture picture = decode_png(read_file(kRoot / path));
      // mean_colour() needs at least one pixel, so a missing or broken file has to end the test
      // here.
      ASSERT_FALSE(picture.rgba.empty()) << path;
      means.push_back(mean_colour(picture));
    }
    for (std::size_t a = 0; a < means.size(); ++a) {
      // Starting at a + 1 compares each pair once and no variant with itself.
      for (std::size_t b = a + 1; b < means.size(); ++b) {
        // The straight-line distance between two average colours. A difference of 0.03 in all
        // three channels gives about 0.052 and passes; 0.02 in all three gives about 0.035 and
        // fails.
        const double distance =
            std::hypot(means[a][0] - means[b][0], means[a][1] - means[b][1], means[a][2] - means[b][2]);
        EXPECT_GT(distance, 0.04) << base.name << ": stages " << base.first_stage + static_cast<int>(a) << " and "
                                  << base.first_stage + static_cast<int>(b) << " look alike";
      }
    }
  }
}

}  // namespace
