#include "platform/gles/primitive_mesh.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace platform {

namespace {

// Segments around the y axis and rings per half-sphere. Every triangle of every copy costs
// the software renderer time, so the coarse level is as coarse as small shapes allow.
struct Division {
  int slices;
  int rings;
};

Division division(MeshDetail detail) {
  switch (detail) {
    case MeshDetail::Tiny:
      return {8, 1};
    case MeshDetail::Coarse:
      return {8, 2};
    case MeshDetail::Fine:
      break;
  }
  return {16, 6};
}

std::uint16_t add_vertex(MeshData& mesh, glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
  mesh.vertices.push_back({position, normal, uv});
  return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
}

// a, b, c counter-clockwise seen from outside; stored clockwise (see the header).
void add_triangle(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
  mesh.indices.insert(mesh.indices.end(), {a, c, b});
}

// a, b, c, d counter-clockwise seen from outside.
void add_quad(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
  add_triangle(mesh, a, b, c);
  add_triangle(mesh, a, c, d);
}

// The right-hand direction of someone looking at a face with this normal and up direction.
glm::vec3 viewer_right(const glm::vec3& normal, const glm::vec3& up) { return glm::cross(normal, up); }

MeshData box() {
  MeshData mesh;
  // Each face: its normal and the direction that is up for someone looking at it.
  const glm::vec3 faces[6][2] = {
      {{1, 0, 0}, {0, 1, 0}},   {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
      {{0, -1, 0}, {0, 0, -1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}},
  };
  for (const auto& [normal, v] : faces) {
    const glm::vec3 u = viewer_right(normal, v);
    const glm::vec3 centre = normal * 0.5f;
    const std::uint16_t a = add_vertex(mesh, centre - u * 0.5f - v * 0.5f, normal, {0, 0});
    const std::uint16_t b = add_vertex(mesh, centre + u * 0.5f - v * 0.5f, normal, {1, 0});
    const std::uint16_t c = add_vertex(mesh, centre + u * 0.5f + v * 0.5f, normal, {1, 1});
    const std::uint16_t d = add_vertex(mesh, centre - u * 0.5f + v * 0.5f, normal, {0, 1});
    add_quad(mesh, a, b, c, d);
  }
  return mesh;
}

MeshData plane() {
  MeshData mesh;
  // Seen from above, +x is right and +z is up.
  const glm::vec3 up{0, 1, 0};
  const std::uint16_t a = add_vertex(mesh, {-5, 0, -5}, up, {0, 0});
  const std::uint16_t b = add_vertex(mesh, {5, 0, -5}, up, {1, 0});
  const std::uint16_t c = add_vertex(mesh, {5, 0, 5}, up, {1, 1});
  const std::uint16_t d = add_vertex(mesh, {-5, 0, 5}, up, {0, 1});
  add_quad(mesh, a, b, c, d);
  return mesh;
}

// The outward direction at an angle around the y axis; the angle grows to the right of someone
// looking at the side (from +x towards +z).
glm::vec3 around(float angle) { return {std::cos(angle), 0.0f, std::sin(angle)}; }

// A circle of vertices around the y axis at height y. The normal is the outward direction
// times normal_out plus normal_y upwards (then normalised); v is the texture row.
struct Ring {
  float y;
  float radius;
  float normal_out;
  float normal_y;
  float v;
};

// One vertex circle per ring (rings from the top down), joined by quads from ring to ring.
void add_rings(MeshData& mesh, const std::vector<Ring>& rings, int slices) {
  const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
  for (const Ring& ring : rings) {
    for (int slice = 0; slice <= slices; ++slice) {
      const float u = static_cast<float>(slice) / static_cast<float>(slices);
      const glm::vec3 out = around(u * glm::two_pi<float>());
      const glm::vec3 normal = glm::normalize(out * ring.normal_out + glm::vec3(0, ring.normal_y, 0));
      add_vertex(mesh, out * ring.radius + glm::vec3(0, ring.y, 0), normal, {u, ring.v});
    }
  }
  const int stride = slices + 1;
  for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
    for (int slice = 0; slice < slices; ++slice) {
      const auto top = static_cast<std::uint16_t>(first + row * stride + slice);
      const auto bottom = static_cast<std::uint16_t>(top + stride);
      const auto top_next = static_cast<std::uint16_t>(top + 1);
      const auto bottom_next = static_cast<std::uint16_t>(bottom + 1);
      // Seen from outside: bottom-left, bottom-right, top-right, top-left; at a pole, where a
      // ring is a single point, only the triangle with an area.
      if (rings[row].radius == 0.0f) {
        add_triangle(mesh, bottom, bottom_next, top);
      } else if (rings[row + 1].radius == 0.0f) {
        add_triangle(mesh, bottom, top_next, top);
      } else {
        add_quad(mesh, bottom, bottom_next, top_next, top);
      }
    }
  }
}

// Half-sphere rings of radius r centred at height centre_y, from its pole to its equator
// (upper) or from its equator to its pole (lower).
void add_half_sphere_rings(std::vector<Ring>& rings, float centre_y, float radius, int count, bool upper, float v_pole,
                           float v_equator) {
  for (int i = 0; i <= count; ++i) {
    const float t = static_cast<float>(upper ? i : count - i) / count;  // 0 at the pole, 1 at the equator
    const float angle = t * glm::half_pi<float>();
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle) * (upper ? 1.0f : -1.0f);
    rings.push_back({centre_y + cosine * radius, sine * radius, sine, cosine, v_pole + (v_equator - v_pole) * t});
  }
}

MeshData sphere(Division division) {
  MeshData mesh;
  std::vector<Ring> rings;
  add_half_sphere_rings(rings, 0.0f, 0.5f, division.rings, true, 1.0f, 0.5f);
  rings.pop_back();  // the equator is shared
  add_half_sphere_rings(rings, 0.0f, 0.5f, division.rings, false, 0.0f, 0.5f);
  add_rings(mesh, rings, division.slices);
  return mesh;
}

// The sphere's upper rings alone: its triangles above the equator, in the same order.
MeshData dome(Division division) {
  MeshData mesh;
  std::vector<Ring> rings;
  add_half_sphere_rings(rings, 0.0f, 0.5f, division.rings, true, 1.0f, 0.5f);
  add_rings(mesh, rings, division.slices);
  return mesh;
}

MeshData capsule(Division division) {
  MeshData mesh;
  std::vector<Ring> rings;
  add_half_sphere_rings(rings, 0.5f, 0.5f, division.rings, true, 1.0f, 0.75f);
  add_half_sphere_rings(rings, -0.5f, 0.5f, division.rings, false, 0.0f, 0.25f);
  add_rings(mesh, rings, division.slices);
  return mesh;
}

// A cap at height y. Looked at with +z up, +x is right from above and left from below.
void add_disc(MeshData& mesh, float y, bool facing_up, int slices) {
  const glm::vec3 normal{0, facing_up ? 1.0f : -1.0f, 0};
  const float right = facing_up ? 1.0f : -1.0f;
  const std::uint16_t centre = add_vertex(mesh, {0, y, 0}, normal, {0.5f, 0.5f});
  const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
  for (int slice = 0; slice <= slices; ++slice) {
    const glm::vec3 out = around(static_cast<float>(slice) / static_cast<float>(slices) * glm::two_pi<float>());
    add_vertex(mesh, out * 0.5f + glm::vec3(0, y, 0), normal, {0.5f + right * out.x * 0.5f, 0.5f + out.z * 0.5f});
  }
  for (int slice = 0; slice < slices; ++slice) {
    const auto a = static_cast<std::uint16_t>(first + slice);
    const auto b = static_cast<std::uint16_t>(a + 1);
    // The ring turns from +x to +z: counter-clockwise seen from above, clockwise from below.
    if (facing_up) {
      add_triangle(mesh, centre, a, b);
    } else {
      add_triangle(mesh, centre, b, a);
    }
  }
}

MeshData cylinder(Division division) {
  MeshData mesh;
  add_rings(mesh, {{1.0f, 0.5f, 1.0f, 0.0f, 1.0f}, {-1.0f, 0.5f, 1.0f, 0.0f, 0.0f}}, division.slices);
  add_disc(mesh, 1.0f, true, division.slices);
  add_disc(mesh, -1.0f, false, division.slices);
  return mesh;
}

}  // namespace

MeshData build_primitive_mesh(engine::Primitive primitive, MeshDetail detail) {
  switch (primitive) {
    case engine::Primitive::Box:
      return box();
    case engine::Primitive::Cylinder:
      return cylinder(division(detail));
    case engine::Primitive::Sphere:
      return sphere(division(detail));
    case engine::Primitive::Dome:
      return dome(division(detail));
    case engine::Primitive::Capsule:
      return capsule(division(detail));
    case engine::Primitive::Plane:
      return plane();
  }
  return box();
}

MeshDetail drawn_detail(engine::Primitive primitive, MeshDetail detail) {
  switch (primitive) {
    case engine::Primitive::Box:
    case engine::Primitive::Plane:
      return MeshDetail::Coarse;
    case engine::Primitive::Cylinder:
      return division(detail).slices == division(MeshDetail::Coarse).slices ? MeshDetail::Coarse : detail;
    case engine::Primitive::Sphere:
    case engine::Primitive::Capsule:
    case engine::Primitive::Dome:
      break;
  }
  return detail;
}

float bounding_radius(engine::Primitive primitive) {
  switch (primitive) {
    case engine::Primitive::Box:
      return std::sqrt(3.0f) * 0.5f;
    case engine::Primitive::Sphere:
    case engine::Primitive::Dome:
      return 0.5f;
    case engine::Primitive::Cylinder:
    case engine::Primitive::Capsule:
      return std::sqrt(1.0f + 0.25f);
    case engine::Primitive::Plane:
      return std::sqrt(50.0f);
  }
  return std::sqrt(50.0f);
}

}  // namespace platform
