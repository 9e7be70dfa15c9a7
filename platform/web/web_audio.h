#pragma once
// The browser's side of the game's sound (OpenAL on Web Audio, see platform/openal).
//
// Browsers start Web Audio suspended until the player acts on the page, and only some events
// count: Chromium and phone browsers take a touchend, mouseup or click, never a touchstart.
// Emscripten resumes on touchstart only, and the game's touch handlers must cancel the mouse
// events a browser would make from a touch, so the input handlers call resume() themselves.
namespace platform::web_audio {

// Resumes the audio context if it is suspended; call from inside a touchend, mouseup or
// click handler.
void resume();

// Installs Module.hedgerowAudio(): {state, left, right}, the audio context's state and the
// loudest sample of each output channel over the last 0.75 s, measured on the mix ("none" and
// silence while there is no sound device). Tests and the curious read it from the page. Call
// it again once the device is open, so it measures from that moment.
void install_meter();

}  // namespace platform::web_audio
