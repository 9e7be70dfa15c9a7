// Whether placed volumes touch: boxes, spheres and capsules, turned and scaled by their
// objects and their parents.
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/overlap.h"
#include "engine/physics/placed_volume.h"
#include "engine/physics/trigger_volume.h"
#include "engine/world.h"

namespace {

using engine::SceneObject;
using engine::TriggerVolume;
using engine::VolumeShape;
using engine::World;

// The defaults leave a volume at the origin, unturned and at scale 1, so {} in the table means
// just that and {{2, 0, 0}} sets the position alone. Angles are in degrees.
struct Placement {
  glm::vec3 position{0.0f};
  glm::vec3 euler{0.0f};
  glm::vec3 scale{1.0f};
};

// Sets no shape, so it relies on a new TriggerVolume being a box. The size is the full edge
// length: two boxes of size 2 meet at a distance of 2.
TriggerVolume box(glm::vec3 size) {
  TriggerVolume volume;
  volume.size = size;
  return volume;
}
TriggerVolume ball(float radius) {
  TriggerVolume volume;
  volume.shape = VolumeShape::Sphere;
  volume.radius = radius;
  return volume;
}
// The direction picks the axis: 0 is x, 1 is y, 2 is z. The height includes both round caps, so
// radius 0.5 and height 4 leave a core line reaching 4 / 2 - 0.5 = 1.5 either way from the centre.
TriggerVolume capsule(float radius, float height, int direction) {
  TriggerVolume volume;
  volume.shape = VolumeShape::Capsule;
  volume.radius = radius;
  volume.height = height;
  volume.direction = direction;
  return volume;
}

TEST(VolumeOverlapTest, ShapesTouchWhatTheyVisiblyMeet) {
  struct Case {
    const char* name;
    TriggerVolume first;
    Placement first_at;
    TriggerVolume second;
    Placement second_at;
    bool touch;
  };
  // Also serves as the zero turn where a case gives only a scale.
  const glm::vec3 origin{0.0f};
  // Most cases come in pairs just either side of the border, and exact contact counts as touching.
  // A sphere grows with its object's largest scale: 0.5 * 2 + 0.5 = 1.5 reaches 1.4, while 0.5 +
  // 0.5 = 1 doesn't. A box turned by 45 degrees reaches 1.414 with its corner, so 2.414 with its
  // neighbour, past 2.3. The sphere at (1.4, 1.4) is 0.566 from the box's edge, more than its
  // radius 0.5, though their bounds overlap: a test of bounds alone would fail here.
  const std::vector<Case> cases = {
      {"spheres surface to surface", ball(1), {}, ball(1), {{2, 0, 0}}, true},
      {"spheres apart", ball(1), {}, ball(1), {{2.01f, 0, 0}}, false},
      {"sphere grown by its object's scale", ball(0.5f), {origin, origin, {2, 1, 1}}, ball(0.5f), {{1.4f, 0, 0}}, true},
      {"sphere at scale 1", ball(0.5f), {}, ball(0.5f), {{1.4f, 0, 0}}, false},
      {"boxes face to face", box({2, 2, 2}), {}, box({2, 2, 2}), {{2, 0, 0}}, true},
      {"boxes apart", box({2, 2, 2}), {}, box({2, 2, 2}), {{2.05f, 0, 0}}, false},
      {"turned box reaches with its corner",
       box({2, 2, 2}),
       {origin, {0, 45, 0}},
       box({2, 2, 2}),
       {{2.3f, 0, 0}},
       true},
      {"turned boxes side by side, bounds overlapping",
       box({2, 2, 2}),
       {origin, {0, 45, 0}},
       box({2, 2, 2}),
       {{1.9f, 0, 1.9f}, {0, 45, 0}},
       false},
      {"long box stretched by scale", box({1, 1, 1}), {origin, origin, {4, 1, 1}}, ball(0.5f), {{2.4f, 0, 0}}, true},
      {"sphere at a box's edge", box({2, 2, 2}), {}, ball(0.5f), {{1.3f, 1.3f, 0}}, true},
      {"sphere off a box's edge, bounds overlapping", box({2, 2, 2}), {}, ball(0.5f), {{1.4f, 1.4f, 0}}, false},
      {"capsule side and sphere", capsule(0.5f, 4, 1), {}, ball(0.5f), {{0.9f, 1.5f, 0}}, true},
      {"sphere past a capsule's cap", capsule(0.5f, 4, 1), {}, ball(0.5f), {{0.9f, 2.4f, 0}}, false},
      {"capsule along x reaches a sphere", capsule(0.5f, 4, 0), {}, ball(0.5f), {{1.9f, 0, 0}}, true},
      {"capsule along y misses it", capsule(0.5f, 4, 1), {}, ball(0.5f), {{1.9f, 0, 0}}, false},
      {"crossed capsules close", capsule(0.5f, 4, 0), {}, capsule(0.5f, 4, 2), {{0, 0.9f, 0}}, true},
      {"crossed capsules apart", capsule(0.5f, 4, 0), {}, capsule(0.5f, 4, 2), {{0, 1.1f, 0}}, false},
      {"capsule along a turned box's edge",
       box({2, 2, 2}),
       {origin, {0, 0, 45}},
       capsule(0.3f, 2, 0),
       {{1.2f, 1.2f, 0}},
       true},
      {"capsule above a turned box's edge, bounds overlapping",
       box({2, 2, 2}),
       {origin, {0, 0, 45}},
       capsule(0.3f, 2, 0),
       {{1.2f, 1.4f, 0}},
       false},
      {"capsule turned to lie along x", capsule(0.5f, 4, 1), {origin, {0, 0, 90}}, ball(0.5f), {{1.9f, 0, 0}}, true},
      // A centre inside the other box settles it at once, whatever the turns and sizes.
      {"tiny turned box just inside a big turned box's face",
       box({10, 10, 10}),
       {origin, {0, 30, 0}},
       box({0.01f, 0.01f, 0.01f}),
       {{4.3f, 0, -2.49f}, {20, 70, 0}},
       true},
      {"box whose centre lies in a flat box", box({4, 0, 4}), {}, box({1, 3, 1}), {{1.9f, 0, 1.9f}, {0, 45, 0}}, true},
      {"tiny box just outside a big turned box's face",
       box({10, 10, 10}),
       {origin, {0, 30, 0}},
       box({0.01f, 0.01f, 0.01f}),
       {{4.347f, 0, -2.51f}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, so no objects are left over from the one before.
    World world;
    auto place = [&](const TriggerVolume& volume, const Placement& at) {
      SceneObject& object = world.create_object("V");
      object.set_position(at.position);
      object.set_euler(at.euler);
      object.set_local_scale(at.scale);
      // Placed last, once position, turn and scale are all set on the object.
      return engine::place_volume(volume, object);
    };
    const engine::PlacedVolume first = place(c.first, c.first_at);
    const engine::PlacedVolume second = place(c.second, c.second_at);
    EXPECT_EQ(engine::volumes_overlap(first, second), c.touch);
    // The answer must not depend on the order. The table lists a mixed pair one way round, so this
    // is what tests the other.
    EXPECT_EQ(engine::volumes_overlap(second, first), c.touch);
  }
}

TEST(VolumeOverlapTest, ChildVolumesFollowTheirParentsPlacement) {
  World world;
  SceneObject& parent = world.create_object("Parent");
  parent.set_local_scale({2, 2, 2});
  parent.set_euler({0, 90, 0});  // local +x points along world -z
  SceneObject& child = world.create_object("Child", &parent);
  // The parent's scale takes (1, 0, 0) to (2, 0, 0), and its turn takes that to (0, 0, -2).
  child.set_local_position({1, 0, 0});
  SceneObject& other = world.create_object("Other");
  // The radii add up to 1 + 0.5 = 1.5, so the border lies at z = -3.5. This is 0.1 inside it, and
  // the later -3.6 is 0.1 outside. With the parent's scale left out of the radius, this one would
  // miss as well.
  other.set_position({0, 0, -3.4f});

  const engine::PlacedVolume child_volume = engine::place_volume(ball(0.5f), child);  // world radius 1 at z = -2
  EXPECT_TRUE(engine::volumes_overlap(child_volume, engine::place_volume(ball(0.5f), other)));
  other.set_position({0, 0, -3.6f});
  // The moved object's volume is placed again for this check, while the child, which hasn't moved,
  // keeps its first placement.
  EXPECT_FALSE(engine::volumes_overlap(child_volume, engine::place_volume(ball(0.5f), other)));
}

}  // namespace
