// Emscripten's OpenAL, on the browser's Web Audio. It has no output limiter, effect sends or
// stereo angles, and plays stereo clips unpanned; the page resumes its audio context on the
// player's first touch or click (see web_audio_resume.h).
#include "platform/openal/openal_library.h"

namespace platform::openal_library {

ALCdevice* open_output(const char* device_name) { return alcOpenDevice(device_name); }

ALCcontext* make_current_context(ALCdevice* device, std::vector<ALCint> extra) {
  // It pans mono sources by equal power, not through a head model, unless asked; any
  // attribute it does not know fails the context.
  std::vector<ALCint> attributes = std::move(extra);
  attributes.push_back(0);
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (context && alcMakeContextCurrent(context)) return context;
  if (context) alcDestroyContext(context);
  alcCloseDevice(device);
  return nullptr;
}

void aim_stereo(ALuint, float) {}

std::optional<Loopback> open_loopback(int, std::string& error) {
  error = "the browser's OpenAL has no loopback device";
  return std::nullopt;
}

}  // namespace platform::openal_library
