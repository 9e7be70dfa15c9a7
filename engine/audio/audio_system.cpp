/*
 * Holds one entry per live source, pairing it with the playback last reported to the backend.
 * source_started stores and sends a full playback, and late_frame sends another only when the
 * heard values have moved away from the stored ones. frame_begin advances clip positions and wraps
 * or stops the clips that reach their end. A source must have been added before its start or stop
 * can reach the backend.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/world.h"

namespace engine {
namespace {

// Real time adds up in floats; a clip counts as over within this margin of its length.
constexpr float kEndEpsilon = 1e-5f;

bool same_parameters(const AudioPlayback& a, const AudioPlayback& b) {
  return a.volume == b.volume && a.pitch == b.pitch && a.pan == b.pan && a.loop == b.loop;
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

void AudioSystem::set_channel_volume(AudioChannel channel, float volume) {
  (channel == AudioChannel::Music ? music_volume_ : effects_volume_) = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSystem::channel_volume(AudioChannel channel) const {
  return channel == AudioChannel::Music ? music_volume_ : effects_volume_;
}

AudioPlayback AudioSystem::heard(const AudioSource& source) const {
  AudioPlayback playback = source.playback();
  playback.volume *= channel_volume(source.channel);
  return playback;
}

void AudioSystem::frame_begin(World& world) {
  const float elapsed = world.time().unscaled_delta;
  for (Entry& entry : sources_) {
    AudioSource& source = *entry.source;
    if (!source.playing_ || source.pitch <= 0.0f) continue;
    const float length = source.clip->length_seconds();
    // Pitch scales the advance: at pitch 2 a frame of 0.1 s moves the clip 0.2 s.
    source.clip_position_ += elapsed * source.pitch;
    if (source.clip_position_ + kEndEpsilon < length) continue;
    // A looping clip of zero length takes the stop branch, since fmod by zero would make the
    // position NaN.
    if (source.loop && length > 0.0f) {
      // Keeps the overshoot so the loop stays in time: position 2.1 in a 2 s clip becomes 0.1, not
      // 0.
      source.clip_position_ = std::fmod(source.clip_position_, length);
    } else {
      source.stop();
    }
  }
}

void AudioSystem::late_frame(World&) {
  for (Entry& entry : sources_) {
    if (!entry.source->playing_) continue;
    const AudioPlayback now = heard(*entry.source);
    if (same_parameters(now, entry.sent)) continue;
    entry.sent = now;
    backend_->source_changed(*entry.source, now);
  }
}

void AudioSystem::add_source(AudioSource& source) {
  // Adding a source twice keeps its first entry, so later scans never report it double.
  if (!entry(source)) sources_.push_back({&source, heard(source)});
}

void AudioSystem::remove_source(AudioSource& source) {
  sources_.erase(std::remove_if(sources_.begin(), sources_.end(), [&](const Entry& e) { return e.source == &source; }),
                 sources_.end());
}

std::vector<const AudioSource*> AudioSystem::looping_sources() const {
  std::vector<const AudioSource*> looping;
  for (const Entry& entry : sources_) {
    if (entry.source->playing_ && entry.source->loop) looping.push_back(entry.source);
  }
  return looping;
}

void AudioSystem::source_started(AudioSource& source, std::string_view request) {
  Entry* found = entry(source);
  if (!found) return;  // not on a live object
  // Storing what is sent here keeps late_frame from repeating the same parameters at the end of
  // the frame.
  found->sent = heard(source);
  backend_->source_started(source, found->sent);
  // The lookup works on the view itself; a string is built only for a sound's first start.
  const auto counted = start_counts_.find(request);
  if (counted == start_counts_.end()) {
    start_counts_.emplace(std::string(request), 1);
  } else {
    ++counted->second;
  }
}

void AudioSystem::source_stopped(AudioSource& source) {
  if (entry(source)) backend_->source_stopped(source);
}

AudioSystem::Entry* AudioSystem::entry(const AudioSource& source) {
  for (Entry& candidate : sources_) {
    if (candidate.source == &source) return &candidate;
  }
  return nullptr;
}

}  // namespace engine
