/*
 * Obtains a spoken line by running a separate program that writes a WAV file, then decoding that
 * file and giving it a radio sound. The steps run strictly in sequence, with the temporary file
 * deleted before decoding. A failed step ends the work with no sound and a message in the caller's
 * error string.
 */
#include "tools/assetgen/speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "tools/assetgen/synth.h"
#include "tools/assetgen/wav_file.h"

// POSIX leaves this declaration to the program; passing it on gives the child the same
// environment.
extern char** environ;

namespace assetgen {
namespace {

constexpr const char* kSynthesizer = "espeak-ng";

// Runs the synthesizer with the arguments, without a shell; true when it exits with 0.
bool run(std::vector<std::string> arguments, std::string& error) {
  // argv points into the strings of arguments, so these must stay alive and unchanged until the
  // spawn call returns.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // Searches PATH for the program and reports failure through its return value.
  if (posix_spawnp(&child, kSynthesizer, nullptr, nullptr, argv.data(), environ) != 0) {
    error = std::string("cannot run ") + kSynthesizer + " (install the Debian package espeak-ng)";
    return false;
  }
  int status = 0;
  // The exit code means something only after a normal exit, so WIFEXITED is tested first; a child
  // killed by a signal counts as failed. Waiting also ensures the output is written before it is
  // read.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = std::string(kSynthesizer) + " failed";
    return false;
  }
  return true;
}

// A file that cannot be opened gives an empty vector, which is left to the decoder to judge.
std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Cuts the near-silent lead-in and tail the synthesizer leaves around a line.
void trim_silence(Sound& sound) {
  // The threshold is a fixed 2 percent of full scale, so the sound must be normalized to a peak of
  // 1 beforehand.
  const auto loud = [](float sample) { return std::abs(sample) > 0.02f; };
  std::size_t first = 0;
  while (first < sound.samples.size() && !loud(sound.samples[first])) ++first;
  // last is one past the final kept sample and never falls below first, so a sound with nothing
  // loud becomes empty.
  std::size_t last = sound.samples.size();
  while (last > first && !loud(sound.samples[last - 1])) --last;
  sound.samples = std::vector<float>(sound.samples.begin() + static_cast<std::ptrdiff_t>(first),
                                     sound.samples.begin() + static_cast<std::ptrdiff_t>(last));
}

}  // namespace

std::optional<Sound> speak(std::string_view line, int pitch, std::string& error) {
  // A writable array, because mkstemps replaces the X characters in place; its second argument, 4,
  // is the length of ".wav".
  char path[] = "/tmp/hedgerow-speech-XXXXXX.wav";
  const int fd = mkstemps(path, 4);
  if (fd < 0) {
    error = "cannot make a temporary file for the speech synthesizer";
    return std::nullopt;
  }
  // Only the reserved name is needed, since the synthesizer receives the path and opens it itself.
  close(fd);
  const bool spoke = run(
      {kSynthesizer, "-v", "en-us+m3", "-s", "150", "-p", std::to_string(pitch), "-w", path, std::string(line)}, error);
  const std::vector<std::uint8_t> bytes = spoke ? read_file(path) : std::vector<std::uint8_t>{};
  // Comes before the check of spoke so that the file is removed after a failed run too.
  unlink(path);
  if (!spoke) return std::nullopt;

  std::optional<PcmClip> clip = decode_wav(bytes, error);
  if (!clip) return std::nullopt;
  // Nothing here resamples, so another rate would change the voice's speed and pitch.
  if (clip->sample_rate != kSampleRate || clip->channels != 1) {
    error = std::string(kSynthesizer) + " gave " + std::to_string(clip->sample_rate) + " Hz, " +
            std::to_string(clip->channels) + " channels; expected " + std::to_string(kSampleRate) + " Hz mono";
    return std::nullopt;
  }
  Sound voice;
  for (std::int16_t sample : clip->samples) voice.samples.push_back(static_cast<float>(sample) / 32768.0f);
  normalize(voice, 1.0f);
  trim_silence(voice);
  if (voice.samples.empty()) {
    error = std::string(kSynthesizer) + " gave only silence";
    return std::nullopt;
  }
  // A field radio: a narrow band, a little overdriven, with a short fade at the ends.
  high_pass(voice, 280.0f);
  low_pass(voice, 3400.0f);
  saturate(voice, 6.0f);
  // Mixing in silence at the very end only lengthens the voice, by 0.05 s.
  mix_into(voice, silence(0.05f), voice.seconds());
  envelope_hold(voice, 0.005f, 0.04f);
  // Filtering and overdrive change the peak, so the level is set again last.
  normalize(voice, 0.9f);
  return voice;
}

}  // namespace assetgen
