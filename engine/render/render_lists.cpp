/*
 * Closes up the four component lists together, so that a frame's removals reach each of them.
 */
#include "engine/render/render_lists.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"

namespace engine {

void RenderLists::compact() {
  cameras.compact();
  lights.compact();
  meshes.compact();
  canvases.compact();
}

}  // namespace engine
