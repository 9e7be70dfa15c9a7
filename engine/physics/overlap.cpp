#include "engine/physics/overlap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Rounding slack: parallel box edges give cross products near zero, and surfaces that only
// just meet should still count as touching.
constexpr float kSlack = 1e-5f;

bool bounds_overlap(const PlacedVolume& first, const PlacedVolume& second) {
  for (int i = 0; i < 3; ++i) {
    if (first.max[i] < second.min[i] || second.max[i] < first.min[i]) return false;
  }
  return true;
}

float squared_distance_point_box(const glm::vec3& point, const PlacedBox& box) {
  const glm::vec3 offset = point - box.center;
  float squared = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float along = glm::dot(offset, box.axes[i]);
    const float outside = std::abs(along) - box.half_size[i];
    if (outside > 0.0f) squared += outside * outside;
  }
  return squared;
}

// The distance from a point moving along the segment to the box is convex in the segment
// parameter, so a ternary search narrows in on its smallest value.
bool capsule_touches_box(const PlacedCapsule& capsule, const PlacedBox& box) {
  const float reach = (capsule.radius + kSlack) * (capsule.radius + kSlack);
  const glm::vec3 along = capsule.b - capsule.a;
  auto squared_distance_at = [&](float t) { return squared_distance_point_box(capsule.a + along * t, box); };
  if (glm::dot(along, along) <= kSlack * kSlack) return squared_distance_at(0.0f) <= reach;
  float low = 0.0f;
  float high = 1.0f;
  for (int step = 0; step < 40; ++step) {
    const float left = low + (high - low) / 3.0f;
    const float right = high - (high - low) / 3.0f;
    const float left_distance = squared_distance_at(left);
    const float right_distance = squared_distance_at(right);
    if (std::min(left_distance, right_distance) <= reach) return true;
    if (left_distance <= right_distance) {
      high = right;
    } else {
      low = left;
    }
  }
  return std::min(squared_distance_at(0.0f), squared_distance_at(1.0f)) <= reach;
}

// The closest points of two segments: clamp the parameters of the infinite lines' closest
// points into [0, 1], re-solving one side when the other was clamped.
float squared_distance_segments(const PlacedCapsule& first, const PlacedCapsule& second) {
  const glm::vec3 d1 = first.b - first.a;
  const glm::vec3 d2 = second.b - second.a;
  const glm::vec3 r = first.a - second.a;
  const float len1 = glm::dot(d1, d1);
  const float len2 = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  constexpr float kPoint = 1e-12f;
  float s = 0.0f;
  float t = 0.0f;
  if (len1 <= kPoint && len2 <= kPoint) {
    // two points
  } else if (len1 <= kPoint) {
    t = std::clamp(f / len2, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (len2 <= kPoint) {
      s = std::clamp(-c / len1, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denominator = len1 * len2 - b * b;  // zero for parallel segments
      s = denominator > kPoint ? std::clamp((b * f - c * len2) / denominator, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / len2;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / len1, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / len1, 0.0f, 1.0f);
      }
    }
  }
  const glm::vec3 gap = (first.a + d1 * s) - (second.a + d2 * t);
  return glm::dot(gap, gap);
}

bool capsules_touch(const PlacedCapsule& first, const PlacedCapsule& second) {
  const float reach = first.radius + second.radius + kSlack;
  return squared_distance_segments(first, second) <= reach * reach;
}

// Four floats worked on side by side. Each lane does the same IEEE operations, in the same
// order, as the scalar expression it stands for, so the answers are bit for bit the same; the
// last lane is padding, never looked at.
typedef float Lanes __attribute__((vector_size(16)));
typedef int LaneMask __attribute__((vector_size(16)));

Lanes lanes(float x, float y, float z) { return Lanes{x, y, z, 0.0f}; }
Lanes splat(float value) { return Lanes{value, value, value, value}; }
Lanes absolute(Lanes value) { return (Lanes)((LaneMask)value & 0x7FFFFFFF); }
// A row turned by one or two places: lane j holds element (j + 1) % 3 or (j + 2) % 3.
Lanes next(Lanes row) { return __builtin_shufflevector(row, row, 1, 2, 0, 3); }
Lanes after_next(Lanes row) { return __builtin_shufflevector(row, row, 2, 0, 1, 3); }
// Three rows' lanes as three columns (the padding lanes aside).
void columns_of(const Lanes (&rows)[3], Lanes (&columns)[3]) {
  const Lanes low = __builtin_shufflevector(rows[0], rows[1], 0, 4, 1, 5);   // r00 r10 r01 r11
  const Lanes high = __builtin_shufflevector(rows[0], rows[1], 2, 6, 3, 7);  // r02 r12 pad pad
  columns[0] = __builtin_shufflevector(low, rows[2], 0, 1, 4, 7);
  columns[1] = __builtin_shufflevector(low, rows[2], 2, 3, 5, 7);
  columns[2] = __builtin_shufflevector(high, rows[2], 0, 1, 6, 7);
}
bool any_apart(Lanes distance, Lanes reach) {
  const LaneMask apart = absolute(distance) > reach + splat(kSlack);
  return (apart[0] | apart[1] | apart[2]) != 0;
}

// Separating axis test: two boxes are apart exactly when their projections on one of the 15
// axes (3 face normals of each box, 9 cross products of their edges) do not overlap. Done in
// the first box's frame: R[i][j] = first axis i . second axis j, held by rows (lanes over j).
bool boxes_touch(const PlacedBox& first, const PlacedBox& second) {
  const glm::vec3 offset = second.center - first.center;
  const glm::vec3 t{glm::dot(offset, first.axes[0]), glm::dot(offset, first.axes[1]), glm::dot(offset, first.axes[2])};
  const glm::vec3& a = first.half_size;
  const glm::vec3& b = second.half_size;
  // The second box's centre inside the first (shots fired side by side, a squad in step): no
  // axis below can part them. Each axis's distance is a sum of terms t[i] * r, each no larger
  // than the term a[i] * abs_r that its reach adds, and the reach adds only more on top, so
  // even with rounding the full test would agree; it is spared.
  if (std::abs(t[0]) <= a[0] && std::abs(t[1]) <= a[1] && std::abs(t[2]) <= a[2]) return true;
  // The second box's axes by coordinate: a row of R is then first axis i's x times xs, plus its
  // y times ys, plus its z times zs, as glm::dot adds them.
  const std::array<glm::vec3, 3>& axes = second.axes;
  const Lanes xs = lanes(axes[0].x, axes[1].x, axes[2].x);
  const Lanes ys = lanes(axes[0].y, axes[1].y, axes[2].y);
  const Lanes zs = lanes(axes[0].z, axes[1].z, axes[2].z);
  Lanes r[3];
  Lanes abs_r[3];
  for (int i = 0; i < 3; ++i) {
    const glm::vec3& axis = first.axes[i];
    r[i] = splat(axis.x) * xs + splat(axis.y) * ys + splat(axis.z) * zs;
    abs_r[i] = absolute(r[i]) + splat(kSlack);
  }
  const Lanes b_row = lanes(b[0], b[1], b[2]);

  // The first box's faces, lanes over i: a[i] + b[0] * abs_r[i][0] + b[1] * abs_r[i][1] + ...
  Lanes columns[3];
  columns_of(abs_r, columns);
  const Lanes face_a_reach =
      lanes(a[0], a[1], a[2]) + splat(b[0]) * columns[0] + splat(b[1]) * columns[1] + splat(b[2]) * columns[2];
  if (any_apart(lanes(t[0], t[1], t[2]), face_a_reach)) return false;
  // The second box's faces, lanes over j: a[0] * abs_r[0][j] + ... + b[j], against
  // t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j].
  const Lanes face_b_reach = splat(a[0]) * abs_r[0] + splat(a[1]) * abs_r[1] + splat(a[2]) * abs_r[2] + b_row;
  const Lanes face_b_distance = splat(t[0]) * r[0] + splat(t[1]) * r[1] + splat(t[2]) * r[2];
  if (any_apart(face_b_distance, face_b_reach)) return false;
  // The edges' cross products, first axis i x second axis j, lanes over j:
  //   reach a[i1] * abs_r[i2][j] + a[i2] * abs_r[i1][j] + b[j1] * abs_r[i][j2] + b[j2] * abs_r[i][j1]
  //   distance t[i2] * r[i1][j] - t[i1] * r[i2][j]
  // with i1, i2 (j1, j2) the next two indices after i (j).
  const Lanes b_next = next(b_row);
  const Lanes b_after_next = after_next(b_row);
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    const Lanes reach = splat(a[i1]) * abs_r[i2] + splat(a[i2]) * abs_r[i1] + b_next * after_next(abs_r[i]) +
                        b_after_next * next(abs_r[i]);
    const Lanes distance = splat(t[i2]) * r[i1] - splat(t[i1]) * r[i2];
    if (any_apart(distance, reach)) return false;
  }
  return true;
}

}  // namespace

bool volumes_overlap(const PlacedVolume& first, const PlacedVolume& second) {
  if (!bounds_overlap(first, second)) return false;
  if (first.is_box && second.is_box) return boxes_touch(first.box, second.box);
  if (first.is_box) return capsule_touches_box(second.capsule, first.box);
  if (second.is_box) return capsule_touches_box(first.capsule, second.box);
  return capsules_touch(first.capsule, second.capsule);
}

}  // namespace engine
