/*
 * Reaches the current OpenAL context from JavaScript, to resume it and to measure its mix. The
 * meter is a side branch from the context's gain node that ends in two analysers, one for each
 * output channel.
 */
#include "platform/web/web_audio.h"

#include <emscripten/emscripten.h>

// AL is emscripten's OpenAL state, in scope for JavaScript written here.

// clang-format off
EM_JS(void, hedgerow_resume_web_audio, (), {
  var context = AL.currentCtx;
  if (context && context.audioCtx.state === 'suspended') context.audioCtx.resume();
});

EM_JS(void, hedgerow_install_audio_meter, (), {
  function attach() {
    var context = AL.currentCtx;
    if (!context) return null;
    var audio = context.audioCtx;
    // Mono and stereo sources alike, measured as the speakers get them.
    var speakers = audio.createGain();
    // A fixed count of two makes a mono mix reach both channels; otherwise the splitter's second
    // output would be silent for it.
    speakers.channelCount = 2;
    speakers.channelCountMode = 'explicit';
    speakers.channelInterpretation = 'speakers';
    var split = audio.createChannelSplitter(2);
    context.gain.connect(speakers);
    speakers.connect(split);
    var channels = [0, 1].map(function(channel) {
      var analyser = audio.createAnalyser();
      analyser.fftSize = 32768;  // 0.75 s at 44.1 kHz
      split.connect(analyser, channel);
      return analyser;
    });
    // Both channels share this one buffer, since loudest() overwrites it and finishes before the
    // next call. Its length matches fftSize, so a reading covers the whole window.
    return {audio: audio, channels: channels, samples: new Float32Array(32768)};
  }
  function loudest(analyser, samples) {
    analyser.getFloatTimeDomainData(samples);
    var peak = 0;
    for (var i = 0; i < samples.length; i++) peak = Math.max(peak, Math.abs(samples[i]));
    return peak;
  }
  var meters = attach();
  Module.hedgerowAudio = function() {
    // With no context yet, each reading tries to attach again; once attached, the same nodes are
    // kept.
    meters = meters || attach();
    if (!meters) return {state: 'none', left: 0, right: 0};
    return {state: meters.audio.state, left: loudest(meters.channels[0], meters.samples),
            right: loudest(meters.channels[1], meters.samples)};
  };
});
// clang-format on

namespace platform::web_audio {

void resume() { hedgerow_resume_web_audio(); }

void install_meter() { hedgerow_install_audio_meter(); }

}  // namespace platform::web_audio
