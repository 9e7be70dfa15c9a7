/*
 * Turns the asset catalogue into a list of jobs, each able to produce the bytes of one file, and
 * brings the files under the root into line with them. Each job's bytes are compared with what is
 * on disk, and a difference is either written or, in check mode, reported as a problem. Worker
 * threads claim jobs through a shared atomic index and leave each result in that job's own slot.
 * The report is written after all workers have joined, so its lines follow the catalogue's order,
 * not the order of finishing.
 */
#include "tools/assetgen/generator.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/asset_catalogue.h"
#include "tools/assetgen/program_icon.h"
#include "tools/assetgen/sounds.h"
#include "tools/assetgen/speech.h"
#include "tools/assetgen/sprites.h"
#include "tools/assetgen/stage_textures.h"
#include "tools/assetgen/wav_file.h"

namespace assetgen {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Job {
  std::string file;  // relative to the root
  bool spoken;
  // Returns nothing on failure, with the reason in `error`. Makers run on several threads at once,
  // so they must not change shared state without synchronisation.
  std::function<std::optional<Bytes>(std::string& error)> make;
};

Bytes png_file(const Image& image) {
  // One pixel with alpha below 1 ends both loops and keeps the alpha channel; otherwise the file
  // is stored with three channels.
  bool opaque = true;
  for (int y = 0; y < image.height() && opaque; ++y) {
    for (int x = 0; x < image.width() && opaque; ++x) opaque = image.at(x, y).a >= 1.0f;
  }
  return image.encode_png(opaque ? 3 : 4);
}

Bytes wav_file(const Sound& sound) { return encode_wav({kSampleRate, 1, to_pcm16(sound)}); }

// The lambdas capture their catalogue entry by value, because they run after the loop variable
// they came from is gone.
std::vector<Job> jobs() {
  std::vector<Job> all;
  for (const TextureAsset& texture : texture_assets()) {
    all.push_back({asset_file_name({texture.path, AssetKind::texture}), false, [texture](std::string&) {
                     return std::optional(png_file(paint_surface(texture.surface, texture.stage)));
                   }});
  }
  for (const SpriteAsset& sprite : sprite_assets()) {
    all.push_back({asset_file_name({sprite.path, AssetKind::sprite}), false,
                   [sprite](std::string&) { return std::optional(png_file(paint_sprite(sprite))); }});
  }
  for (const SoundAsset& sound : sound_assets()) {
    // Speech is the one kind whose maker can come back empty; the other lambdas always return
    // bytes and ignore `error`.
    const bool spoken = sound.look == SoundLook::speech;
    all.push_back({asset_file_name({sound.path, AssetKind::sound_clip}), spoken, [sound, spoken](std::string& error) {
                     std::optional<Sound> made =
                         spoken ? speak(sound.line, sound.pitch, error) : std::optional(synthesize(sound.look));
                     if (!made) return std::optional<Bytes>();
                     set_loudness(*made, sound.loudness);
                     return std::optional(wav_file(*made));
                   }});
  }
  for (const AnimationAsset& animation : animation_assets()) {
    all.push_back({asset_file_name({animation.path, AssetKind::animation}), false, [animation](std::string&) {
                     const std::string text = nlohmann::json{{"length", animation.length_seconds}}.dump() + "\n";
                     return std::optional(Bytes(text.begin(), text.end()));
                   }});
  }
  for (const ProgramIconAsset& icon : program_icon_assets()) {
    all.push_back(
        {icon.file, false, [icon](std::string&) { return std::optional(png_file(paint_program_icon(icon.size))); }});
  }
  return all;
}

// A file that cannot be opened gives nullopt, while an empty file gives an empty vector; process
// relies on this to tell missing from different.
std::optional<Bytes> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool write_file(const std::filesystem::path& path, const Bytes& bytes) {
  // A failure to create the folder is not handled here: opening the file then fails too, and the
  // stream's state turns into the false returned below.
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// What became of one file: a problem to report, or whether it was (re)written.
struct Outcome {
  // Empty means that nothing went wrong.
  std::string problem;
  // Stays false for a file that was already up to date.
  bool written = false;
};

Outcome process(const Job& job, const GeneratorOptions& options) {
  const std::filesystem::path path = options.root / job.file;
  const std::optional<Bytes> present = read_file(path);
  // Decided before `make` is called, so skipping speech never runs the synthesis; a clip that
  // exists passes whatever its contents.
  if (job.spoken && options.skip_speech) {
    return {present ? "" : path.string() + ": missing (spoken clips were skipped; run without --skip-speech)"};
  }
  std::string error;
  const std::optional<Bytes> made = job.make(error);
  if (!made) return {path.string() + ": " + error};
  // Compares optionals: a missing file never equals made bytes and goes on to be reported or
  // written, while an identical file is left untouched.
  if (present == made) return {};
  if (options.check) return {path.string() + (present ? ": differs from what the generator makes now" : ": missing")};
  if (!write_file(path, *made)) return {path.string() + ": cannot write"};
  return {"", true};
}

}  // namespace

int generate_assets(const GeneratorOptions& options, std::ostream& report) {
  const std::vector<Job> all = jobs();
  // Sized up front, so the vector never reallocates and each thread writes to different elements
  // without a lock.
  std::vector<Outcome> outcomes(all.size());
  // The files are independent of each other: share them out among the processor's threads.
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1: 0 gives 1
  // thread, 4 gives 4, 16 gives 8.
  const unsigned thread_count = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
  for (unsigned t = 0; t < thread_count; ++t) {
    workers.emplace_back([&] {
      // The atomic increment hands out each index once; a worker stops at the first index past the
      // end.
      for (std::size_t i = next++; i < all.size(); i = next++) outcomes[i] = process(all[i], options);
    });
  }
  // Joining must come before the outcomes are read, and before the locals the workers hold by
  // reference go out of scope.
  for (std::thread& worker : workers) worker.join();

  int problems = 0;
  int written = 0;
  for (const Outcome& outcome : outcomes) {
    if (!outcome.problem.empty()) {
      report << outcome.problem << "\n";
      ++problems;
    }
    written += outcome.written ? 1 : 0;
  }
  report << all.size() << " asset files, " << (options.check ? "checked" : std::to_string(written) + " written") << ", "
         << problems << " problems\n";
  return problems;
}

}  // namespace assetgen
