#pragma once
// What differs between the OpenAL libraries the game plays through: OpenAL Soft on the
// desktop (openal_soft_library.cpp) and emscripten's OpenAL on Web Audio in the browser
// (web_audio_library.cpp). The build compiles one of them.
#include <optional>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

namespace platform::openal_library {

// Opens the named sound device (the default one for nullptr) without the library's own
// chatter about a missing card; nullptr when there is no device that plays.
ALCdevice* open_output(const char* device_name);

// A context on device with these extra attributes, made current: plain stereo panning, and
// where the library has them the output limiter on and no effect sends (each costs memory in
// every voice). nullptr, with the device closed, when it cannot be made.
ALCcontext* make_current_context(ALCdevice* device, std::vector<ALCint> extra);

// Turns the two channels of a stereo source towards pan (-1 hard left to 1 hard right),
// where the library places stereo sources; elsewhere they play as they are.
void aim_stereo(ALuint source, float pan);

using RenderSamples = void (*)(ALCdevice*, ALCvoid*, ALCsizei);

struct Loopback {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;  // current
  RenderSamples render = nullptr;
};

// A device that mixes 16-bit stereo at sample_rate into memory instead of a card; none with
// the reason where the library has no loopback.
std::optional<Loopback> open_loopback(int sample_rate, std::string& error);

}  // namespace platform::openal_library
