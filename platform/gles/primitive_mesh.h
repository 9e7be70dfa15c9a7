#pragma once
// Vertex data of the primitive shapes the renderer draws, in object space:
//   Box       1 x 1 x 1, centred
//   Sphere    diameter 1, centred
//   Cylinder  diameter 1, 2 high along y, centred
//   Capsule   diameter 1, 2 high along y (half-sphere ends), centred
//   Plane     10 x 10 in x and z at y = 0, seen from +y
//   Dome      the Sphere's upper half (y from 0 to 0.5), open below
// The world is left-handed as the camera sees it (x right, y up, z forward). Textures read
// unmirrored from outside, and each triangle (p0, p1, p2) is stored so that the plain cross
// product (p1 - p0) x (p2 - p0) points out of the shape: clockwise as seen from outside.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/mesh_renderer.h"

namespace platform {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;  // three per triangle
};

// How finely round shapes are divided; boxes and planes are the same at every level. Tiny is
// for shapes a few pixels across (shots, heads far away), where no facet can be seen.
enum class MeshDetail { Tiny, Coarse, Fine };

MeshData build_primitive_mesh(engine::Primitive primitive, MeshDetail detail);

// The level whose mesh a shape at this level is drawn with: the lowest level that builds the
// same mesh (boxes and planes have one mesh; a cylinder's rings do not change, so its tiny
// and coarse meshes are one). Shapes that look alike then share a batch, one draw call.
MeshDetail drawn_detail(engine::Primitive primitive, MeshDetail detail);

// The radius of the smallest sphere about the centre that holds the shape.
float bounding_radius(engine::Primitive primitive);

}  // namespace platform
