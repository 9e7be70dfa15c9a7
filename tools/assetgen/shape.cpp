/*
 * Represents each shape as a distance function paired with a bounding box. The closures capture
 * their parameters and operand shapes by value, so a combined shape stays valid after its parts
 * are gone. Combining takes the minimum or maximum of the operands' distances, while stars and
 * arrow heads reduce to polygons. A new builder must give a box that encloses the whole shape, or
 * painting would cut it off.
 */
#include "tools/assetgen/shape.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace assetgen {
namespace {

Bounds around(glm::vec2 centre, glm::vec2 half) { return {centre - half, centre + half}; }

// Starts from the first point, so the list must not be empty.
Bounds bounds_of(const std::vector<glm::vec2>& points) {
  Bounds bounds{points.front(), points.front()};
  for (glm::vec2 point : points) {
    bounds.min = glm::min(bounds.min, point);
    bounds.max = glm::max(bounds.max, point);
  }
  return bounds;
}

// q is the offset beyond a box shrunk by the corner radius. Outside, the length term gives the
// distance; inside, the min term gives the negative depth; subtracting the radius then rounds the
// corners. With half size (10, 5), no radius and local (13, 9), q is (3, 4) and the distance is 5.
float box_distance(glm::vec2 local, glm::vec2 half_size, float corner_radius) {
  const glm::vec2 q = glm::abs(local) - half_size + glm::vec2(corner_radius);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - corner_radius;
}

}  // namespace

Shape circle(glm::vec2 centre, float radius) {
  return Shape([=](glm::vec2 p) { return glm::distance(p, centre) - radius; }, around(centre, glm::vec2(radius)));
}

// The band is centred on radius: radius 20 with thickness 2.5 covers 18.75 to 21.25. The bounding
// box adds the full thickness, leaving a small margin.
Shape ring(glm::vec2 centre, float radius, float thickness) {
  return Shape([=](glm::vec2 p) { return std::abs(glm::distance(p, centre) - radius) - thickness * 0.5f; },
               around(centre, glm::vec2(radius + thickness)));
}

Shape box(glm::vec2 centre, glm::vec2 half_size, float corner_radius) {
  return Shape([=](glm::vec2 p) { return box_distance(p - centre, half_size, corner_radius); },
               around(centre, half_size));
}

Shape turned_box(glm::vec2 centre, glm::vec2 half_size, float angle, float corner_radius) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  // Half the diagonal reaches the corners at any angle, so the bounds hold however the box is
  // turned.
  const float reach = glm::length(half_size);
  return Shape(
      [=](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        // Turns the point back by angle into the box's own axes, so the unrotated distance formula
        // applies.
        return box_distance({c * d.x + s * d.y, -s * d.x + c * d.y}, half_size, corner_radius);
      },
      around(centre, glm::vec2(reach)));
}

Shape capsule(glm::vec2 from, glm::vec2 to, float radius) {
  const glm::vec2 along = to - from;
  // The floor prevents a division by zero when both ends coincide; the capsule is then a circle.
  const float length_squared = std::max(glm::dot(along, along), 1e-6f);
  Bounds bounds{glm::min(from, to) - glm::vec2(radius), glm::max(from, to) + glm::vec2(radius)};
  return Shape(
      [=](glm::vec2 p) {
        // t locates the nearest point on the segment; clamping it to the ends is what makes them
        // round.
        const float t = std::clamp(glm::dot(p - from, along) / length_squared, 0.0f, 1.0f);
        return glm::distance(p, from + along * t) - radius;
      },
      bounds);
}

Shape polygon(std::vector<glm::vec2> points) {
  // Computed before the closure below takes the points by move and leaves the parameter without
  // them.
  const Bounds bounds = bounds_of(points);
  return Shape(
      [points = std::move(points)](glm::vec2 p) {
        // Distances stay squared through the loop, so one square root at the end is enough.
        float nearest = glm::dot(p - points[0], p - points[0]);
        bool inside = false;
        // j trails i and begins at the last point, so the closing edge is tested too.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
          const glm::vec2 edge = points[j] - points[i];
          const glm::vec2 to_point = p - points[i];
          const float t = std::clamp(glm::dot(to_point, edge) / std::max(glm::dot(edge, edge), 1e-6f), 0.0f, 1.0f);
          const glm::vec2 gap = to_point - edge * t;
          nearest = std::min(nearest, glm::dot(gap, gap));
          // Even-odd rule: count edges crossed by a ray towards +x.
          const bool straddles = (points[i].y > p.y) != (points[j].y > p.y);
          // Straddling means the two y values differ, so edge.y is not zero in this division.
          if (straddles && p.x < points[i].x + edge.x * (p.y - points[i].y) / edge.y) inside = !inside;
        }
        const float distance = std::sqrt(nearest);
        return inside ? -distance : distance;
      },
      bounds);
}

Shape star(glm::vec2 centre, float outer_radius, float inner_radius, int tips, float angle) {
  std::vector<glm::vec2> points;
  const float step = 3.14159265f / static_cast<float>(tips);
  for (int i = 0; i < tips * 2; ++i) {
    const float radius = i % 2 == 0 ? outer_radius : inner_radius;
    // The quarter turn back puts the first tip at the top, since y grows downwards. Five tips give
    // ten points 36 degrees apart, outer and inner in turn.
    const float a = angle - 1.5707963f + step * static_cast<float>(i);
    points.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return polygon(std::move(points));
}

Shape arrow_head(glm::vec2 from, glm::vec2 tip, float half_width) {
  const glm::vec2 along = glm::normalize(tip - from);
  const glm::vec2 side(-along.y, along.x);
  // The base corners lie half_width to either side of from. The two ends must differ, or along has
  // no direction.
  return polygon({tip, from + side * half_width, from - side * half_width});
}

Shape unite(const Shape& a, const Shape& b) {
  const Bounds bounds{glm::min(a.bounds().min, b.bounds().min), glm::max(a.bounds().max, b.bounds().max)};
  return Shape([=](glm::vec2 p) { return std::min(a.distance(p), b.distance(p)); }, bounds);
}

Shape subtract(const Shape& from, const Shape& cut) {
  // Negating the distance turns cut inside out, so only points outside it remain. Cutting cannot
  // enlarge a shape, so the bounds of from still hold.
  return Shape([=](glm::vec2 p) { return std::max(from.distance(p), -cut.distance(p)); }, from.bounds());
}

Shape intersect(const Shape& a, const Shape& b) {
  const Bounds bounds{glm::max(a.bounds().min, b.bounds().min), glm::min(a.bounds().max, b.bounds().max)};
  return Shape([=](glm::vec2 p) { return std::max(a.distance(p), b.distance(p)); }, bounds);
}

Shape grow(const Shape& shape, float amount) {
  const Bounds bounds{shape.bounds().min - glm::vec2(amount), shape.bounds().max + glm::vec2(amount)};
  return Shape([=](glm::vec2 p) { return shape.distance(p) - amount; }, bounds);
}

}  // namespace assetgen
