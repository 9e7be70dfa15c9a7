// OpenAL Soft, the desktop's OpenAL.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include <AL/alext.h>
#include <AL/efx.h>

#include "platform/openal/openal_library.h"

namespace platform::openal_library {

namespace {

// OpenAL Soft names the device of its null backend so; it plays nothing.
constexpr const char* kNoOutputDevice = "No Output";

// Sends standard error to /dev/null while it lives.
class QuietStandardError {
 public:
  // Flushing first lets text already buffered reach the real standard error. The descriptor
  // belongs to the whole process, so what other threads write there meanwhile is lost too.
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    // Redirects only if the old descriptor was saved, as there would be no way back otherwise.
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    // Text buffered during the quiet spell must go to /dev/null before the descriptor is restored,
    // or it would show up afterwards.
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  // A copy would restore and close the same saved descriptor a second time.
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

ALCdevice* open_output(const char* device_name) {
  ALCdevice* device = nullptr;
  {
    // The sound libraries report a missing card on standard error in many lines; the
    // caller's one log line says it instead.
    QuietStandardError quiet;
    device = alcOpenDevice(device_name);
  }
  const ALCchar* name = device ? alcGetString(device, ALC_DEVICE_SPECIFIER) : nullptr;
  // The null backend opens successfully, so without this check the caller would take it for a
  // working sound card.
  if (device && name && std::string(name) == kNoOutputDevice) {
    alcCloseDevice(device);
    return nullptr;
  }
  return device;
}

ALCcontext* make_current_context(ALCdevice* device, std::vector<ALCint> extra) {
  std::vector<ALCint> attributes = std::move(extra);
  // The list is made of key and value pairs, and the last 0 ends it. extra must come without its
  // own terminator, which would hide everything added here.
  attributes.insert(attributes.end(),
                    {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (context && alcMakeContextCurrent(context)) return context;
  if (context) alcDestroyContext(context);
  alcCloseDevice(device);
  return nullptr;
}

void aim_stereo(ALuint source, float pan) {
  // A pan of 0 gives angles of 0.5236 and -0.5236, 30 degrees to either side. A pan of 1 gives
  // -1.0472 and -2.0944, both on the right. The clamp acts only on a pan well outside -1 to 1.
  const float centre = pan * 1.5707964f;  // radians, anticlockwise positive for OpenAL: left
  const ALfloat angles[2] = {std::clamp(-centre + 0.5236f, -3.1415926f, 3.1415926f),
                             std::clamp(-centre - 0.5236f, -3.1415926f, 3.1415926f)};
  alSourcefv(source, AL_STEREO_ANGLES, angles);
}

std::optional<Loopback> open_loopback(int sample_rate, std::string& error) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "OpenAL has no loopback device (ALC_SOFT_loopback)";
    return std::nullopt;
  }
  // Extension functions are looked up at run time, so the program links even where the library
  // lacks them.
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported =
      reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  ALCdevice* device = open ? open(nullptr) : nullptr;
  if (!device) {
    error = "the OpenAL loopback device does not open";
    return std::nullopt;
  }
  if (!supported(device, sample_rate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
    alcCloseDevice(device);
    error = "the loopback device cannot mix 16-bit stereo at " + std::to_string(sample_rate) + " Hz";
    return std::nullopt;
  }
  // The format has to match what the render function's caller supplies: interleaved 16-bit pairs.
  ALCcontext* context = make_current_context(device, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                      ALC_SHORT_SOFT, ALC_FREQUENCY, sample_rate});
  // The device is already closed at this point, unlike in the format check above, which closes it
  // itself.
  if (!context) {
    error = "no OpenAL context on the loopback device";
    return std::nullopt;
  }
  return Loopback{device, context,
                  reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"))};
}

}  // namespace platform::openal_library
