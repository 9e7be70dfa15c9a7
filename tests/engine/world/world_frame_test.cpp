// The frame loop: the order of calls, deferred starts, removal at the end of the frame,
// checked handles, templates, finds and the systems a world is asked for.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/world.h"

namespace {

using engine::Behaviour;
using engine::ComponentOf;
using engine::SceneObject;
using engine::World;

// The journal that Recorder, Spawner and Singleton write to, in the order the world calls them.
// Tests compare it whole or by its last entry, so a missing, extra or misplaced call shows. It is
// global and is emptied in SetUp, with some tests emptying it again to look at a later stretch
// alone.
std::vector<std::string> calls;

// Writes "label.step" for each of its four hooks, so several recorders can be told apart in one
// journal. The label is set in the constructor, before on_create needs it for its entry.
class Recorder : public ComponentOf<Recorder, Behaviour> {
 public:
  explicit Recorder(std::string label = "r") : label(std::move(label)) {}
  std::string label;
  void on_create() override { calls.push_back(label + ".create"); }
  void on_start() override { calls.push_back(label + ".start"); }
  void on_update() override { calls.push_back(label + ".update"); }
  void on_remove() override { calls.push_back(label + ".remove"); }
};

Recorder& add_recorder(SceneObject& object, std::string label) { return object.add<Recorder>(std::move(label)); }

// Spawns an object with a recorder during its first frame step.
class Spawner : public ComponentOf<Spawner, Behaviour> {
 public:
  bool spawned = false;
  // Makes its child in the middle of the frame-step phase, on the first update alone. The entry is
  // written before the child exists, so "spawner.update" comes ahead of "spawned.create" in the
  // journal.
  void on_update() override {
    calls.push_back("spawner.update");
    if (spawned) return;
    spawned = true;
    SceneObject& child = world().create_object("Spawned");
    add_recorder(child, "spawned");
  }
};

// Starts each test in an empty scene 0, with an equally empty scene 1 to switch to. Neither
// builder makes objects, so nothing but the test's own recorders writes to the journal.
class WorldFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    world.set_scene_catalog({{"Zero", [](World&) {}}, {"One", [](World&) {}}});
    world.load_scene_now(0);
  }
  void step() { world.step(1.0f / 60.0f); }
  World world;
  engine::WorldScope scope{world};
};

TEST_F(WorldFrameTest, CreationRunsAtOnceAndStartWaitsForTheNextFrame) {
  SceneObject& object = world.create_object("A");
  add_recorder(object, "a");
  EXPECT_EQ(calls, std::vector<std::string>({"a.create"}));
  // The first step both starts and updates the behaviour, and the second just updates it: start is
  // held back to the next frame, but does not cost a frame of its own.
  step();
  step();
  EXPECT_EQ(calls, std::vector<std::string>({"a.create", "a.start", "a.update", "a.update"}));
}

TEST_F(WorldFrameTest, ObjectCreatedDuringFrameStepsIsStartedAndUpdatedFromTheNextFrame) {
  world.create_object("S").add<Spawner>();
  step();
  EXPECT_EQ(calls, std::vector<std::string>({"spawner.update", "spawned.create"}));
  calls.clear();
  step();
  // The start step comes ahead of all updates in the frame, and the updates follow creation order,
  // with the spawner before its child.
  EXPECT_EQ(calls, std::vector<std::string>({"spawned.start", "spawner.update", "spawned.update"}));
}

TEST_F(WorldFrameTest, InactiveObjectsAndDisabledBehavioursGetNoFrameSteps) {
  SceneObject& parent = world.create_object("Parent");
  SceneObject& child = world.create_object("Child", &parent);
  add_recorder(child, "child");
  Recorder& disabled = add_recorder(world.create_object("Other"), "disabled");
  disabled.set_enabled(false);
  parent.set_active(false);
  step();
  // Creation steps ran although neither behaviour gets frames; start is missing too, not just
  // update. The child is held back by its parent's state, as it was not switched off itself.
  EXPECT_EQ(calls, std::vector<std::string>({"child.create", "disabled.create"}));
  parent.set_active(true);
  step();
  // The recorder on "Other" was added after the child's and would write later in the frame, so the
  // child's entry coming last also shows that the disabled one stayed silent.
  EXPECT_EQ(calls.back(), "child.update");
}

// Removal has two stages: finds skip the object as soon as remove is called, while its id and its
// children's ids stay alive until the frame ends. Ids are kept for the checks after the step, when
// the references may no longer be used.
TEST_F(WorldFrameTest, RemovalTakesEffectAtTheEndOfTheFrameWithChildren) {
  SceneObject& parent = world.create_object("Parent");
  SceneObject& child = world.create_object("Child", &parent);
  add_recorder(child, "child");
  engine::ObjectId parent_id = parent.id();
  engine::ObjectId child_id = child.id();
  step();
  world.remove(parent);
  EXPECT_TRUE(world.alive(child_id));        // still there for the rest of the frame
  EXPECT_EQ(world.find("Parent"), nullptr);  // but no longer found
  step();
  EXPECT_FALSE(world.alive(parent_id));
  EXPECT_FALSE(world.alive(child_id));
  // The child's removal step ran although remove was called on its parent alone.
  EXPECT_EQ(calls.back(), "child.remove");
}

TEST_F(WorldFrameTest, DelayedRemovalFollowsGameTime) {
  engine::ObjectId id = world.create_object("Bullet").id();
  world.remove(*world.resolve(id), 0.5f);
  world.set_time_scale(0.0f);
  for (int i = 0; i < 60; ++i) step();
  EXPECT_TRUE(world.alive(id));
  world.set_time_scale(1.0f);
  // The delay is counted from 0 s, where the paused frames left the clock. These 29 frames run at
  // 0 s to 28/60 s; of the two below, the second runs at 30/60 s, where the 0.5 s are up.
  for (int i = 0; i < 29; ++i) step();
  EXPECT_TRUE(world.alive(id));
  step();
  step();
  EXPECT_FALSE(world.alive(id));
}

// Timed removals wait sorted by when they are due; those due in one frame still go in the order
// they were asked for, whatever their delays.
TEST_F(WorldFrameTest, TimedRemovalsDueTogetherGoInTheOrderAskedFor) {
  const char* const labels[] = {"late", "soon", "middle"};
  // Due order would be soon, middle, late, which differs from the order asked for, so sorting by
  // due time alone would fail the check.
  const float delays[] = {0.4f, 0.1f, 0.25f};
  for (int i = 0; i < 3; ++i) {
    SceneObject& object = world.create_object(labels[i]);
    add_recorder(object, labels[i]);
    world.remove(object, delays[i]);
  }
  SceneObject& later = world.create_object("later");
  add_recorder(later, "later");
  world.remove(later, 0.6f);
  calls.clear();
  // Runs at 0 s, where nothing is due yet. The third step runs at 1 s and takes "later", whose 0.6
  // s were not up at 0.5 s.
  world.step(0.5f);
  world.step(0.5f);  // at 0.5 s: the first three are due, in one frame
  world.step(0.5f);
  std::vector<std::string> removals;
  // The recorders also write starts and updates in these frames, so the removals are picked out
  // before comparing.
  for (const std::string& call : calls) {
    if (call.find(".remove") != std::string::npos) removals.push_back(call);
  }
  EXPECT_EQ(removals, std::vector<std::string>({"late.remove", "soon.remove", "middle.remove", "later.remove"}));
}

// An id has to tell a new object from an earlier one even if both use the same storage. If the ids
// were equal, a handle kept from before the removal would quietly resolve to "New".
TEST_F(WorldFrameTest, HandleOfRemovedObjectStaysNoneWhenItsSlotIsReused) {
  engine::ObjectId old_id = world.create_object("Old").id();
  world.remove(*world.resolve(old_id));
  step();
  SceneObject& reused = world.create_object("New");
  EXPECT_EQ(world.resolve(old_id), nullptr);
  EXPECT_NE(reused.id(), old_id);
}

TEST_F(WorldFrameTest, InstantiateCopiesTheTreeAsCloneAndDefersStart) {
  SceneObject& original = world.create_template("Enemy_Tank");
  // Having the template as its parent makes the weapon part of it, so its recorder does not even
  // get a creation step until a copy is made.
  SceneObject& weapon = world.create_object("Weapon", &original);
  weapon.set_local_position({1, 0, 0});
  add_recorder(weapon, "weapon");
  step();
  EXPECT_TRUE(calls.empty());  // templates never run

  SceneObject& copy = world.instantiate(original, nullptr, glm::vec3(10, 0, 0));
  EXPECT_EQ(copy.name(), "Enemy_Tank(Clone)");
  ASSERT_NE(copy.child("Weapon"), nullptr);
  // The child keeps its local offset of 1 under a root placed at 10, which gives 11.
  EXPECT_FLOAT_EQ(copy.child("Weapon")->position().x, 11.0f);
  EXPECT_EQ(calls, std::vector<std::string>({"weapon.create"}));
  copy.set_position({20, 0, 0});  // changed before its start reads it
  step();
  EXPECT_EQ(calls, std::vector<std::string>({"weapon.create", "weapon.start", "weapon.update"}));
}

TEST_F(WorldFrameTest, FindsReturnTheOldestActiveObjectAndSkipPendingRemoval) {
  SceneObject& first = world.create_object("Gun");
  first.set_tag("PlayerGun");
  SceneObject& second = world.create_object("Gun");
  second.set_tag("PlayerGun");
  SceneObject& hidden = world.create_object("Gun");
  hidden.set_tag("PlayerGun");
  hidden.set_active(false);
  EXPECT_EQ(world.find("Gun"), &first);
  // The list is in creation order and leaves out the inactive third object. Pointers are compared,
  // as the three share name and tag.
  EXPECT_EQ(world.find_all_with_tag("PlayerGun"), std::vector<SceneObject*>({&first, &second}));
  world.remove(first);
  // No frame has passed since the removal: finds skip the first object at once, though it is not
  // gone yet.
  EXPECT_EQ(world.find("Gun"), &second);
  EXPECT_EQ(world.find_with_tag("PlayerGun"), &second);
}

TEST_F(WorldFrameTest, RemovedBehaviourGetsNoFurtherCallsAndRemovingAbsentOneIsHarmless) {
  SceneObject& object = world.create_object("A");
  add_recorder(object, "a");
  step();
  object.remove<Recorder>();
  // The second removal finds no Recorder left to take. The journal below holds a single
  // "a.remove", so the step is not repeated either.
  object.remove<Recorder>();
  step();
  EXPECT_EQ(calls, std::vector<std::string>({"a.create", "a.start", "a.update", "a.remove"}));
}

// Keeps the first instance alive across loads; a later copy removes itself, but its creation
// step still runs in full.
class Singleton : public ComponentOf<Singleton, Behaviour> {
 public:
  // One handle for the whole class, which outlives worlds and tests, so the test using it resets
  // it before the first load. Being an id rather than a pointer, it can be checked with alive
  // after its object has gone.
  static inline engine::ObjectId instance;
  void on_create() override {
    calls.push_back("singleton.create");
    // A later copy asks for its own removal and leaves the handle alone. That removal is deferred,
    // so its object still exists while this method returns.
    if (world().alive(instance)) {
      world().remove(object());
      return;
    }
    instance = object().id();
    world().keep_across_loads(object());
  }
};

TEST_F(WorldFrameTest, FirstInstanceSurvivesSceneLoadsAndLaterCopiesGo) {
  world.set_scene_catalog({{"Zero", [](World& w) { w.create_object("Registry").add<Singleton>(); }},
                           {"One", [](World& w) { w.create_object("Level"); }}});
  // Has to come before the load, because the builder of scene 0 adds a Singleton whose creation
  // step reads the handle.
  Singleton::instance = {};
  world.load_scene_now(0);
  engine::ObjectId first = Singleton::instance;
  world.load_scene(1);
  step();
  EXPECT_EQ(world.active_scene_index(), 1);
  EXPECT_TRUE(world.alive(first));
  EXPECT_NE(world.find("Level"), nullptr);
  world.load_scene(0);
  // This step builds scene 0 again, and with it a second "Registry" that asks for its removal. A
  // frame's removals come before its scene load, so the copy goes in the following step. Two
  // creation entries and one object left show both halves.
  step();
  step();
  EXPECT_EQ(calls, std::vector<std::string>({"singleton.create", "singleton.create"}));
  EXPECT_EQ(Singleton::instance, first);
  int registries = 0;
  for (SceneObject* object : world.all_objects()) registries += object->name() == "Registry";
  EXPECT_EQ(registries, 1);
}

// Loads and unloads asked for in the background take effect during later steps, so each gets two
// frames before it is checked. The second load passes true to add scene 0 beside scene 1, and the
// unload then takes scene 0 away again.
TEST_F(WorldFrameTest, BackgroundLoadsFinishOnALaterFrame) {
  auto load = world.load_scene_async(1);
  EXPECT_FALSE(load->done);
  step();
  step();
  EXPECT_TRUE(load->done);
  EXPECT_EQ(world.active_scene_name(), "One");
  auto additive = world.load_scene_async(0, true);
  step();
  step();
  EXPECT_TRUE(world.scene_loaded(0) && world.scene_loaded(1));
  world.unload_scene_async(0);
  step();
  step();
  EXPECT_FALSE(world.scene_loaded(0));
}

}  // namespace

namespace {

struct Radar : engine::WorldSystem {};
struct Sonar : engine::WorldSystem {};
// Derived from Sonar, so that a search for Sonar can be answered by a system of a more special
// class.
struct DeepSonar : Sonar {};

// What a world's systems are asked for is kept: a later system must still be found, and the
// first that is of the class asked for is the answer, as a plain search would give.
TEST(WorldSystemsTest, FindsTheFirstOfAClassAlsoAfterAskingBeforeItWasAdded) {
  World world;
  // Asked before anything is added, so that an empty answer is on record. If it were kept as
  // final, the search for Sonar after the additions would still give null.
  EXPECT_EQ(world.system<Sonar>(), nullptr);
  auto radar = std::make_unique<Radar>();
  Radar* the_radar = radar.get();
  world.add_system(std::move(radar));
  EXPECT_EQ(world.system<Radar>(), the_radar);
  EXPECT_EQ(world.system<Sonar>(), nullptr);
  auto deep = std::make_unique<DeepSonar>();
  DeepSonar* the_deep = deep.get();
  world.add_system(std::move(deep));
  world.add_system(std::make_unique<Sonar>());
  // The DeepSonar was added before the plain Sonar and counts as one, so it wins by order, not by
  // exact class.
  EXPECT_EQ(world.system<Sonar>(), the_deep);
  EXPECT_EQ(world.system<DeepSonar>(), the_deep);
  EXPECT_EQ(world.system<Radar>(), the_radar);
}

}  // namespace
