#include "engine/physics/overlap.h"

#include <algorithm>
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

// Separating axis test: two boxes are apart exactly when their projections on one of the 15
// axes (3 face normals of each box, 9 cross products of their edges) do not overlap. Done in
// the first box's frame: R[i][j] = first axis i . second axis j.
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
  float r[3][3];
  float abs_r[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(first.axes[i], second.axes[j]);
      abs_r[i][j] = std::abs(r[i][j]) + kSlack;
    }
  }

  for (int i = 0; i < 3; ++i) {
    const float reach = a[i] + b[0] * abs_r[i][0] + b[1] * abs_r[i][1] + b[2] * abs_r[i][2];
    if (std::abs(t[i]) > reach + kSlack) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float reach = a[0] * abs_r[0][j] + a[1] * abs_r[1][j] + a[2] * abs_r[2][j] + b[j];
    const float distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(distance) > reach + kSlack) return false;
  }
  // Unrolled, the index arithmetic folds away; most pairs that reach here do touch, so all
  // nine of these axes are usually tested.
#pragma GCC unroll 3
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
#pragma GCC unroll 3
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      // The axis first axis i x second axis j, expressed in the first box's frame.
      const float reach = a[i1] * abs_r[i2][j] + a[i2] * abs_r[i1][j] + b[j1] * abs_r[i][j2] + b[j2] * abs_r[i][j1];
      const float distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(distance) > reach + kSlack) return false;
    }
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
