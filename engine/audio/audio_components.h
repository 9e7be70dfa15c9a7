#pragma once
// Registers the audio component types under the names data files use ("AudioSource").
#include "engine/resources/component_registry.h"

namespace engine {

void register_audio_components(ComponentRegistry& registry);

}  // namespace engine
