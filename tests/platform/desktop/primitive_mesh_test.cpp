#include "platform/gles/primitive_mesh.h"

#include <cstddef>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace {

struct Shape {
  engine::Primitive primitive;
  glm::vec3 high;  // the largest coordinates on each axis
  float low_y;     // the smallest y (the smallest x and z are -high)
};

constexpr Shape kShapes[] = {
    {engine::Primitive::Box, {0.5f, 0.5f, 0.5f}, -0.5f},      {engine::Primitive::Sphere, {0.5f, 0.5f, 0.5f}, -0.5f},
    {engine::Primitive::Cylinder, {0.5f, 1.0f, 0.5f}, -1.0f}, {engine::Primitive::Capsule, {0.5f, 1.0f, 0.5f}, -1.0f},
    {engine::Primitive::Plane, {5.0f, 0.0f, 5.0f}, 0.0f},     {engine::Primitive::Dome, {0.5f, 0.5f, 0.5f}, 0.0f},
};

// Every shape fills exactly its documented size (inside its bounding sphere, which decides
// whether it is in view), and every triangle has an area (none wasted
// at the poles) and faces the way its vertices' normals say (outwards): the renderer culls by
// that winding, so a triangle wound the other way would vanish from the front and show from
// inside.
TEST(PrimitiveMeshTest, ShapesHaveTheirSizeAndEveryTriangleFacesOutwards) {
  for (const Shape& shape : kShapes) {
    for (platform::MeshDetail detail :
         {platform::MeshDetail::Tiny, platform::MeshDetail::Coarse, platform::MeshDetail::Fine}) {
      const std::string name =
          std::string(engine::primitive_name(shape.primitive)) + (detail == platform::MeshDetail::Fine     ? ", fine"
                                                                  : detail == platform::MeshDetail::Coarse ? ", coarse"
                                                                                                           : ", tiny");
      const platform::MeshData mesh = platform::build_primitive_mesh(shape.primitive, detail);
      ASSERT_FALSE(mesh.indices.empty()) << name;
      ASSERT_EQ(mesh.indices.size() % 3, 0u) << name;

      glm::vec3 low(1e9f), high(-1e9f);
      for (const platform::MeshVertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f) << name;
        EXPECT_LE(glm::length(vertex.position), platform::bounding_radius(shape.primitive) + 1e-5f) << name;
        EXPECT_TRUE(vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1) << name;
      }
      const glm::vec3 expected_low(-shape.high.x, shape.low_y, -shape.high.z);
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(high[axis], shape.high[axis], 1e-5f) << name << " axis " << axis;
        EXPECT_NEAR(low[axis], expected_low[axis], 1e-5f) << name << " axis " << axis;
      }

      for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size()) << name;
        const platform::MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const platform::MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const platform::MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        EXPECT_GT(glm::length(face), 1e-6f) << name << " triangle " << i / 3 << " has no area";
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << name << " triangle " << i / 3;
      }
    }
  }
}

// A shape drawn at another level than asked (so that it shares a batch) looks exactly as it
// would at the level asked, and levels drawn apart build different meshes (or they would
// split a batch for nothing).
TEST(PrimitiveMeshTest, ADrawnLevelBuildsTheSameMeshAsTheLevelAsked) {
  const auto same = [](const platform::MeshData& a, const platform::MeshData& b) {
    if (a.indices != b.indices || a.vertices.size() != b.vertices.size()) return false;
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
      if (a.vertices[i].position != b.vertices[i].position || a.vertices[i].normal != b.vertices[i].normal ||
          a.vertices[i].uv != b.vertices[i].uv) {
        return false;
      }
    }
    return true;
  };
  constexpr platform::MeshDetail kLevels[] = {platform::MeshDetail::Tiny, platform::MeshDetail::Coarse,
                                              platform::MeshDetail::Fine};
  for (const Shape& shape : kShapes) {
    const std::string name = engine::primitive_name(shape.primitive);
    for (platform::MeshDetail a : kLevels) {
      const platform::MeshData mesh_a = platform::build_primitive_mesh(shape.primitive, a);
      const platform::MeshDetail drawn_a = platform::drawn_detail(shape.primitive, a);
      EXPECT_TRUE(same(mesh_a, platform::build_primitive_mesh(shape.primitive, drawn_a)))
          << name << " level " << static_cast<int>(a);
      for (platform::MeshDetail b : kLevels) {
        if (b <= a || platform::drawn_detail(shape.primitive, b) == drawn_a) continue;
        EXPECT_FALSE(same(mesh_a, platform::build_primitive_mesh(shape.primitive, b)))
            << name << " levels " << static_cast<int>(a) << " and " << static_cast<int>(b);
      }
    }
  }
}

// A dome draws the sphere's upper half as the sphere does, so a bush sunk to its middle looks
// the same with half the triangles.
TEST(PrimitiveMeshTest, ADomeIsTheSpheresUpperHalf) {
  for (platform::MeshDetail detail :
       {platform::MeshDetail::Tiny, platform::MeshDetail::Coarse, platform::MeshDetail::Fine}) {
    const platform::MeshData sphere = platform::build_primitive_mesh(engine::Primitive::Sphere, detail);
    const platform::MeshData dome = platform::build_primitive_mesh(engine::Primitive::Dome, detail);
    std::size_t upper = 0;  // the sphere's triangles with no corner below the equator, in order
    for (std::size_t i = 0; i < sphere.indices.size(); i += 3) {
      const platform::MeshVertex* corners[3];
      bool above = true;
      for (int k = 0; k < 3; ++k) {
        corners[k] = &sphere.vertices[sphere.indices[i + k]];
        above = above && corners[k]->position.y >= -1e-6f;
      }
      if (!above) continue;
      ASSERT_LT(upper + 2, dome.indices.size()) << static_cast<int>(detail);
      for (int k = 0; k < 3; ++k) {
        const platform::MeshVertex& ours = dome.vertices[dome.indices[upper + k]];
        // The equator's heights differ by a rounding (the sphere's is worked out from below).
        EXPECT_LT(glm::length(ours.position - corners[k]->position), 1e-6f);
        EXPECT_LT(glm::length(ours.normal - corners[k]->normal), 1e-6f);
        EXPECT_EQ(ours.uv, corners[k]->uv);
      }
      upper += 3;
    }
    EXPECT_EQ(upper, dome.indices.size()) << static_cast<int>(detail);
    EXPECT_EQ(dome.indices.size() * 2, sphere.indices.size()) << static_cast<int>(detail);
  }
}

}  // namespace
