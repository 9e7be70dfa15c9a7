// Faults told once (placeholders reached, material properties the renderer does not know) and
// the debug-only assertion for programming errors. Delayed calls and routines that cannot run
// are in routines_test, scripted clicks that miss in ui_event_system_test.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assert.h"
#include "engine/captured_log.h"
#include "engine/placeholder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world.h"

namespace {

using Lines = std::vector<std::string>;

void not_built_here() { HEDGEROW_PLACEHOLDER("LoudFailures::NotBuiltHere"); }

TEST(Placeholder, TellsItsNameOnceHoweverOftenAndWhereverItIsReached) {
  CapturedLog log;
  for (int i = 0; i < 3; ++i) not_built_here();
  HEDGEROW_PLACEHOLDER("LoudFailures::NotBuiltHere");  // a second body of the same name
  HEDGEROW_PLACEHOLDER("LoudFailures::Other");
  EXPECT_EQ(log.lines, (Lines{"not built yet: LoudFailures::NotBuiltHere", "not built yet: LoudFailures::Other"}));
}

// Known names reach the material; an unknown one does nothing, reads as a default, and is
// told once per object and name.
TEST(MaterialProperties, UnknownNamesAreHarmlessAndToldOnce) {
  engine::World world;
  engine::WorldScope scope(world);
  CapturedLog log;
  engine::MeshRenderer& mesh = world.create_object("Enemy_Tank(Clone)").add<engine::MeshRenderer>();
  const engine::Color flash{5, 5, 5, 1};
  const engine::Color red{1, 0, 0, 1};
  mesh.set_color("_Color", flash);
  mesh.set_color("_EmissionColor", red);
  mesh.set_texture_offset("_Detail", {0, -1.5f});
  EXPECT_EQ(mesh.material.color, flash);
  EXPECT_EQ(mesh.get_color("_EmissionColor"), red);
  EXPECT_EQ(mesh.material.detail_texture_offset, glm::vec2(0, -1.5f));
  EXPECT_TRUE(log.lines.empty());

  for (int i = 0; i < 2; ++i) mesh.set_color("_TintColor", red);
  EXPECT_EQ(mesh.get_texture("_BumpMap"), nullptr);
  EXPECT_EQ(mesh.material.color, flash);
  EXPECT_EQ(mesh.material.emission, red);
  EXPECT_EQ(log.lines,
            (Lines{"MeshRenderer on \"Enemy_Tank(Clone)\": no colour property \"_TintColor\" in its material",
                   "MeshRenderer on \"Enemy_Tank(Clone)\": no texture property \"_BumpMap\" in its material"}));
}

#ifndef NDEBUG
TEST(AssertDeathTest, AProgrammingErrorStopsADebugBuildNamingTheBrokenPromise) {
  engine::World world;
  engine::WorldScope scope(world);
  engine::SceneObject& parent = world.create_object("Gate");
  engine::SceneObject& child = world.create_object("Turret", &parent);
  EXPECT_DEATH(parent.set_parent(&child), "cannot become a child of itself or of one of its children");
  EXPECT_DEATH(HEDGEROW_ASSERT(1 + 1 == 3, "arithmetic"), "assertion failed \\(1 \\+ 1 == 3\\): arithmetic");
}
#endif

}  // namespace
