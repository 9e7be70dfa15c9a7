/*
 * Fills a registry with the engine's component types, directly for the render ones and through
 * each module's own function for audio, physics and UI.
 */
#include "engine/resources/engine_components.h"

#include "engine/audio/audio_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/asset_linker.h"
#include "engine/ui/ui_components.h"

namespace engine {
namespace {

// Needs the path fields already set from the data file. An empty path sets its texture to null.
void link_mesh_renderer(MeshRenderer& renderer, AssetLinker& assets) {
  renderer.material.main_texture = assets.texture("main_texture", renderer.main_texture_path);
  renderer.material.detail_texture = assets.texture("detail_texture", renderer.detail_texture_path);
}

}  // namespace

void register_engine_components(ComponentRegistry& registry) {
  // The registry assigns by name, so adding a name again replaces the earlier entry.
  registry.add<MeshRenderer>("MeshRenderer", link_mesh_renderer);
  registry.add<Camera>("Camera");
  registry.add<DirectionalLight>("DirectionalLight");
  registry.add<Animator>("Animator");
  register_audio_components(registry);
  register_physics_components(registry);
  register_ui_components(registry);
}

}  // namespace engine
