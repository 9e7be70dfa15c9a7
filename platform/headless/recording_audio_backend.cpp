/*
 * Logs each start in a growing list and mirrors it in a map keyed by source address; changes and
 * stops touch only the map, so logged plays keep their starting values.
 */
#include "platform/headless/recording_audio_backend.h"

#include "engine/audio/audio_source.h"
#include "engine/world.h"

namespace platform {

void RecordingAudioBackend::source_started(const engine::AudioSource& source, const engine::AudioPlayback& playback) {
  // A playback without a clip is logged with an empty path.
  plays_.push_back({source.object().name(), playback.clip ? playback.clip->path : std::string(), playback.volume,
                    playback.pitch, playback.pan, playback.loop, world_.time().time});
  playing_[&source] = playback;
}

void RecordingAudioBackend::source_stopped(const engine::AudioSource& source) { playing_.erase(&source); }

void RecordingAudioBackend::source_changed(const engine::AudioSource& source, const engine::AudioPlayback& playback) {
  playing_[&source] = playback;
}

const engine::AudioPlayback* RecordingAudioBackend::now_playing(const engine::AudioSource& source) const {
  const auto found = playing_.find(&source);
  // Points into the map, so it holds only until this source stops; a restart or change overwrites
  // the value in place.
  return found == playing_.end() ? nullptr : &found->second;
}

}  // namespace platform
