#pragma once
// Registers the engine's own component types under the names data files use: the render
// components ("MeshRenderer", "Camera", "DirectionalLight", "Animator"), the audio source, the
// trigger volumes and rigid bodies, and the UI elements.
#include "engine/resources/component_registry.h"

namespace engine {

void register_engine_components(ComponentRegistry& registry);

}  // namespace engine
