#pragma once
// The one mip level a flat textured quad reads everywhere, worked out ahead, so that it can be
// drawn from that level alone with plain bilinear filtering: the software rasteriser then skips
// its per-pixel level of detail, the dearest part of sampling the ground.
//
// Under a camera that does not divide by depth, a flat quad's texture coordinates change by the
// same amount from pixel to pixel all over it, so the level the sampler would pick (nearest of
// log2 of the texels per pixel) is one level for the whole quad. The level is given only where
// that choice cannot depend on how the rasteriser rounds: the texture's axes run along the
// screen's, and the level of detail lies clear of the halfway points where the nearest level
// changes.
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace platform {

// quad_to_clip: from the quad's own space (it lies in its x-z plane) to GL clip space.
// texels_per_unit: full-size texels the texture's s and t coordinates cross per unit of the
// quad's x and z. viewport: in pixels. levels: the texture's mip levels (1 for none).
std::optional<int> pinned_level(const glm::mat4& quad_to_clip, glm::vec2 texels_per_unit, glm::vec2 viewport,
                                int levels);

// The mip levels of a width x height picture, down to 1 x 1.
int mip_level_count(int width, int height);

}  // namespace platform
