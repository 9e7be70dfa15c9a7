#pragma once
// Shapes for painting, as signed distance functions in pixels (negative inside) with a
// bounding box so that painting visits only the pixels a shape can touch.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace assetgen {

struct Bounds {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
};

class Shape {
 public:
  Shape(std::function<float(glm::vec2)> distance, Bounds bounds) : distance_(std::move(distance)), bounds_(bounds) {}

  float distance(glm::vec2 point) const { return distance_(point); }
  const Bounds& bounds() const { return bounds_; }

 private:
  std::function<float(glm::vec2)> distance_;
  Bounds bounds_;
};

Shape circle(glm::vec2 centre, float radius);
Shape ring(glm::vec2 centre, float radius, float thickness);
// An axis-aligned box with rounded corners; `half_size` is half its width and height.
Shape box(glm::vec2 centre, glm::vec2 half_size, float corner_radius = 0.0f);
// A box turned by `angle` radians about its centre.
Shape turned_box(glm::vec2 centre, glm::vec2 half_size, float angle, float corner_radius = 0.0f);
// A thick line with round ends.
Shape capsule(glm::vec2 from, glm::vec2 to, float radius);
// A closed polygon through the points, in either winding order.
Shape polygon(std::vector<glm::vec2> points);
Shape star(glm::vec2 centre, float outer_radius, float inner_radius, int tips, float angle = 0.0f);
// A filled triangle pointing from `from` to `tip`, `half_width` wide at its base.
Shape arrow_head(glm::vec2 from, glm::vec2 tip, float half_width);

Shape unite(const Shape& a, const Shape& b);
Shape subtract(const Shape& from, const Shape& cut);
Shape intersect(const Shape& a, const Shape& b);
// The shape made larger (positive amount) or smaller by a distance in pixels.
Shape grow(const Shape& shape, float amount);

}  // namespace assetgen
