/*
 * Pairs the AudioSource type with a link step, which resolves the path that reflect exposes into
 * the clip that play needs.
 */
#include "engine/audio/audio_components.h"

#include "engine/audio/audio_source.h"
#include "engine/resources/asset_linker.h"

namespace engine {
namespace {

void link_audio_source(AudioSource& source, AssetLinker& assets) {
  source.clip = assets.audio_clip("clip", source.clip_path);
}

}  // namespace

void register_audio_components(ComponentRegistry& registry) {
  registry.add<AudioSource>("AudioSource", link_audio_source);
}

}  // namespace engine
