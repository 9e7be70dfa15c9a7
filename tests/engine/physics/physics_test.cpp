// Trigger contacts and rigid bodies: enter-only contacts, what takes part, removal while the
// contacts of a step are delivered, motion, the broadphase, and the components by name.
#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/physics/contact_system.h"
#include "engine/physics/overlap.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/placed_volume.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/resources/component_registry.h"
#include "engine/world.h"

namespace {

using engine::Behaviour;
using engine::ComponentOf;
using engine::RigidBody;
using engine::SceneObject;
using engine::TriggerVolume;
using engine::VolumeShape;
using engine::World;

using Contacts = std::vector<std::string>;

// Writes "receiver<other" for each contact, then runs its reaction, if any.
class Toucher : public ComponentOf<Toucher, Behaviour> {
 public:
  Toucher(Contacts* log, std::function<void(Toucher&, SceneObject&)> reaction = {})
      : log(log), reaction(std::move(reaction)) {}
  Contacts* log;
  std::function<void(Toucher&, SceneObject&)> reaction;
  void on_contact(SceneObject& other) override {
    log->push_back(object().name() + "<" + other.name());
    if (reaction) reaction(*this, other);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.add_system(std::make_unique<engine::ContactSystem>());
    world.set_scene_catalog({{"Lane", [](World&) {}}});
    world.load_scene_now(0);
  }
  // Runs one frame and returns the contacts delivered in it, sorted.
  Contacts step() {
    contacts.clear();
    world.step(1.0f / 60.0f);
    std::sort(contacts.begin(), contacts.end());
    return contacts;
  }
  SceneObject& sphere(std::string name, glm::vec3 position, float radius = 0.5f, SceneObject* parent = nullptr) {
    SceneObject& object = world.create_object(std::move(name), parent);
    object.set_position(position);
    object.add<TriggerVolume>().shape = VolumeShape::Sphere;
    object.get<TriggerVolume>()->radius = radius;
    object.add<Toucher>(&contacts);
    return object;
  }

  World world;
  engine::WorldScope scope{world};
  Contacts contacts;
};

TEST_F(PhysicsTest, BothSidesGetOneContactPerOverlapStart) {
  sphere("A", {0, 0, 0});
  SceneObject& b = sphere("B", {5, 0, 0});
  EXPECT_TRUE(step().empty());

  b.set_position({0.8f, 0, 0});
  EXPECT_EQ(step(), Contacts({"A<B", "B<A"}));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(step().empty()) << "still touching, frame " << i;

  b.set_position({5, 0, 0});
  EXPECT_TRUE(step().empty());
  b.set_position({0.9f, 0, 0});
  EXPECT_EQ(step(), Contacts({"A<B", "B<A"}));
}

TEST_F(PhysicsTest, VolumesCreatedOverlappingTouchAtTheNextPhysicsStep) {
  sphere("A", {0, 0, 0});
  sphere("B", {0.5f, 0, 0});
  EXPECT_EQ(step(), Contacts({"A<B", "B<A"}));
  // The flare is created by a contact handler, within the physics step: it waits for the next.
  sphere("Shot", {0.2f, 0, 0}).get<Toucher>()->reaction = [this](Toucher& self, SceneObject&) {
    if (!world.find("Flare")) sphere("Flare", self.object().position());
  };
  EXPECT_EQ(step(), Contacts({"A<Shot", "B<Shot", "Shot<A", "Shot<B"}));
  EXPECT_EQ(step(), Contacts({"A<Flare", "B<Flare", "Flare<A", "Flare<B", "Flare<Shot", "Shot<Flare"}));
}

TEST_F(PhysicsTest, TeleportedAndGrowingVolumesTouchWhereTheyEndUp) {
  sphere("Target", {0, 20, 0});
  SceneObject& trigger = sphere("Trigger", {-30, 0, 0});
  trigger.get<TriggerVolume>()->shape = VolumeShape::Box;
  step();

  trigger.set_position({-30, 20, 0});  // moved onto nothing yet
  EXPECT_TRUE(step().empty());
  trigger.set_position({30, 20, 0});  // jumped over the target in one step: nothing is swept
  EXPECT_TRUE(step().empty());
  trigger.set_position({0.2f, 20, 0});
  EXPECT_EQ(step(), Contacts({"Target<Trigger", "Trigger<Target"}));

  SceneObject& explosion = sphere("Explosion", {0, 0, 0});
  explosion.get<TriggerVolume>()->shape = VolumeShape::Box;
  EXPECT_TRUE(step().empty());
  explosion.set_local_scale({1, 50, 1});  // reaches y = 25
  EXPECT_EQ(step(), Contacts({"Explosion<Target", "Explosion<Trigger", "Target<Explosion", "Trigger<Explosion"}));
}

TEST_F(PhysicsTest, SwitchedOffVolumesTakeNoPartAndTouchAgainWhenSwitchedOn) {
  struct Case {
    const char* name;
    std::function<void(SceneObject&, bool on)> switch_to;
  };
  const std::vector<Case> cases = {
      {"object inactive", [](SceneObject& o, bool on) { o.set_active(on); }},
      {"parent inactive", [](SceneObject& o, bool on) { o.parent()->set_active(on); }},
      {"volume disabled", [](SceneObject& o, bool on) { o.get<TriggerVolume>()->set_enabled(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& holder = world.create_object("Holder");
    SceneObject& a = sphere("A", {0, 0, 0}, 0.5f, &holder);
    sphere("B", {0.5f, 0, 0});
    c.switch_to(a, false);
    EXPECT_TRUE(step().empty());
    EXPECT_TRUE(step().empty());
    c.switch_to(a, true);
    EXPECT_EQ(step(), Contacts({"A<B", "B<A"}));
    world.remove(holder);
    world.remove(*world.find("B"));
    step();
  }
}

TEST_F(PhysicsTest, OnlyEnabledStartedBehavioursGetContacts) {
  SceneObject& a = sphere("A", {0, 0, 0});
  a.add<Toucher>(&contacts).set_enabled(false);
  // Added by a contact handler: not started yet, so it gets no contact of this step.
  a.add<Toucher>(&contacts, [this](Toucher& self, SceneObject&) {
    if (self.object().get_all<Toucher>().size() == 3) self.object().add<Toucher>(&contacts);
  });
  sphere("B", {0.5f, 0, 0});
  EXPECT_EQ(step(), Contacts({"A<B", "A<B", "B<A"}));
}

TEST_F(PhysicsTest, AnObjectDoesNotTouchItsParentsButTouchesItsSiblings) {
  SceneObject& holder = sphere("Holder", {0, 0, 0});
  SceneObject& enemy = sphere("Enemy", {0, 0, 0}, 0.5f, &holder);
  sphere("Weapon", {0, 0, 0}, 0.5f, &enemy);
  sphere("Shot", {0.3f, 0, 0}, 0.5f, &holder);
  EXPECT_EQ(step(), Contacts({"Enemy<Shot", "Shot<Enemy", "Shot<Weapon", "Weapon<Shot"}));
}

TEST_F(PhysicsTest, AnObjectRemovedBeforeThePhysicsStepTakesNoPart) {
  sphere("A", {0, 0, 0});
  SceneObject& b = sphere("B", {0.5f, 0, 0});
  // Start steps run before the physics step of the same frame.
  struct RemovesItself : ComponentOf<RemovesItself, Behaviour> {
    void on_start() override { world().remove(object()); }
  };
  b.add<RemovesItself>();
  EXPECT_TRUE(step().empty());
}

// Three objects that all touch: the first handler to run reacts on the other two, and the
// contacts still waiting in the step see that at once.
TEST_F(PhysicsTest, HandlersThatRemoveOrDeactivateCutTheRestOfTheStep) {
  struct Case {
    const char* name;
    std::function<void(SceneObject&)> react_on;
    std::size_t contacts_delivered;
  };
  const std::vector<Case> cases = {
      {"volume removed", [](SceneObject& o) { o.remove<TriggerVolume>(); }, 1},
      {"volume disabled", [](SceneObject& o) { o.get<TriggerVolume>()->set_enabled(false); }, 1},
      {"object deactivated", [](SceneObject& o) { o.set_active(false); }, 1},
      // Removal takes effect at the end of the frame: the step's contacts still arrive.
      {"object removed", [](SceneObject& o) { o.world().remove(o); }, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool reacted = false;
    auto reaction = [&](Toucher& self, SceneObject&) {
      if (reacted) return;
      reacted = true;
      for (const char* name : {"A", "B", "C"}) {
        SceneObject* other = world.find(name);
        if (other && other != &self.object()) c.react_on(*other);
      }
    };
    for (const char* name : {"A", "B", "C"}) sphere(name, {0, 0, 0}).get<Toucher>()->reaction = reaction;
    EXPECT_EQ(step().size(), c.contacts_delivered);
    for (SceneObject* object : world.all_objects()) world.remove(*object);
    step();
  }
}

TEST_F(PhysicsTest, AHandlerRemovingItsOwnVolumeStopsTheOthersOnItsObject) {
  SceneObject& soldier = sphere("Soldier", {0, 0, 0});
  soldier.get<Toucher>()->reaction = [](Toucher& self, SceneObject&) { self.object().remove<TriggerVolume>(); };
  soldier.add<Toucher>(&contacts);
  sphere("Shot", {0.2f, 0, 0});
  const Contacts delivered = step();
  // Whichever side runs first, the soldier's second behaviour never gets the contact.
  EXPECT_EQ(std::count(delivered.begin(), delivered.end(), "Soldier<Shot"), 1);
  EXPECT_LE(delivered.size(), 2u);
}

TEST_F(PhysicsTest, RigidBodiesMoveByVelocityTimesFrameTime) {
  SceneObject& shot = sphere("Shot", {0, 0, 0});
  shot.add<RigidBody>().velocity = {6, 0, 3};
  SceneObject& parked = world.create_object("Parked");
  parked.add<RigidBody>().velocity = {6, 0, 0};
  parked.set_active(false);
  sphere("Target", {2.0f, 0, 1.0f});

  int contact_frame = -1;
  for (int frame = 0; frame < 10; ++frame) {
    if (!step().empty() && contact_frame < 0) contact_frame = frame;
  }
  EXPECT_NEAR(shot.position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(shot.position().z, 0.5f, 1e-4f);
  EXPECT_EQ(parked.position(), glm::vec3(0.0f));
  // The shot flies straight at the target and touches it from x = 2 - 2/sqrt(5) = 1.106 on:
  // not in these ten frames (x = 1.0), nor the next (1.1), but the one after (1.2).
  EXPECT_EQ(contact_frame, -1);
  EXPECT_TRUE(step().empty());
  EXPECT_EQ(step(), Contacts({"Shot<Target", "Target<Shot"}));
}

// Bodies under turned and scaled parents move by their velocity in the world; side by side
// under parents of different turns (and one parent turning between steps), none moves by
// another's turn.
TEST_F(PhysicsTest, BodiesUnderTurnedAndScaledParentsMoveInWorldSpace) {
  struct Case {
    glm::vec3 euler;
    glm::vec3 scale;
  };
  const Case cases[] = {
      {{0, 0, 0}, {1, 1, 1}},    {{0, 90, 0}, {1, 1, 1}}, {{0, 37, 0}, {2, 0.5f, 1}},
      {{20, 0, -45}, {1, 1, 1}}, {{0, 90, 0}, {1, 1, 3}},
  };
  const glm::vec3 velocity{6, 0, 3};
  std::vector<SceneObject*> parents;
  std::vector<SceneObject*> bodies;
  for (const Case& c : cases) {
    SceneObject& parent = world.create_object("Holder");
    parent.set_euler(c.euler);
    parent.set_local_scale(c.scale);
    SceneObject& body = world.create_object("Body", &parent);
    body.add<RigidBody>().velocity = velocity;
    parents.push_back(&parent);
    bodies.push_back(&body);
  }
  for (int frame = 0; frame < 10; ++frame) {
    if (frame == 5) parents[1]->set_euler({0, -60, 0});  // keeps its body where it is
    std::vector<glm::vec3> before;
    for (const SceneObject* body : bodies) before.push_back(body->position());
    step();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const glm::vec3 moved = bodies[i]->position() - before[i];
      EXPECT_NEAR(moved.x, velocity.x / 60.0f, 1e-4f) << "body " << i << " frame " << frame;
      EXPECT_NEAR(moved.z, velocity.z / 60.0f, 1e-4f) << "body " << i << " frame " << frame;
    }
  }
}

TEST_F(PhysicsTest, NoPhysicsStepAtTimeScaleZero) {
  world.set_time_scale(0.0f);
  SceneObject& shot = sphere("Shot", {0, 0, 0});
  shot.add<RigidBody>().velocity = {60, 0, 0};
  sphere("Target", {0.5f, 0, 0});
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(step().empty());
  EXPECT_EQ(shot.position(), glm::vec3(0.0f));

  world.set_time_scale(1.0f);
  EXPECT_EQ(step(), Contacts({"Shot<Target", "Target<Shot"}));
  EXPECT_NEAR(shot.position().x, 1.0f, 1e-4f);
}

// The broadphase against every pair tested one by one, over moving and jumping volumes and
// volumes replaced by new ones.
TEST_F(PhysicsTest, BroadphaseFindsWhatTestingEveryPairFinds) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> along(0.0f, 60.0f);
  std::uniform_real_distribution<float> across(-4.0f, 4.0f);
  std::uniform_real_distribution<float> speed(-2.0f, 2.0f);  // small moves keep the order nearly sorted
  auto shape = [](TriggerVolume& volume, std::size_t i) {
    volume.shape = static_cast<VolumeShape>(i % 3);
    volume.size = {1.5f, 0.5f, 1.0f};
  };
  // A fifth of them ride on a holder that moves every frame and turns now and then.
  SceneObject& holder = world.create_object("Holder");
  std::vector<SceneObject*> objects;
  for (std::size_t i = 0; i < 150; ++i) {
    SceneObject& object = sphere("V" + std::to_string(i), {along(random), across(random), across(random)}, 0.5f,
                                 i % 5 == 3 ? &holder : nullptr);
    shape(*object.get<TriggerVolume>(), i);
    object.set_local_euler({0, static_cast<float>(i * 17 % 360), 0});
    object.add<RigidBody>().velocity = {speed(random), 0, speed(random) * 0.1f};
    objects.push_back(&object);
  }
  std::set<std::pair<std::string, std::string>> before;
  for (int frame = 0; frame < 60; ++frame) {
    holder.set_position({speed(random), 0, speed(random)});
    if (frame % 10 == 2) holder.set_local_euler({0, static_cast<float>(frame), 0});
    // Volumes that turn, grow or change shape where they stand must be turned anew.
    if (frame % 10 == 6) {
      for (std::size_t i = 1; i < objects.size(); i += 4) objects[i]->set_local_euler({0, speed(random) * 90, 0});
    }
    if (frame % 10 == 7) {
      for (std::size_t i = 2; i < objects.size(); i += 4) objects[i]->set_local_scale({1, 1, 1.5f + speed(random)});
    }
    if (frame % 10 == 8) {
      for (std::size_t i = 0; i < objects.size(); i += 7) objects[i]->get<TriggerVolume>()->size.x += 1.0f;
    }
    if (frame % 10 == 9) {
      for (std::size_t i = 0; i < objects.size(); i += 3) objects[i]->set_position({along(random), 0, 0});
    }
    if (frame % 10 == 4) {
      for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i % 3 == 0) continue;
        objects[i]->remove<TriggerVolume>();
        shape(objects[i]->add<TriggerVolume>(), i);
      }
    }
    const Contacts delivered = step();
    std::set<std::pair<std::string, std::string>> touching;
    Contacts expected;
    std::vector<engine::PlacedVolume> placed;
    for (SceneObject* object : objects) placed.push_back(engine::place_volume(*object->get<TriggerVolume>(), *object));
    for (std::size_t i = 0; i < objects.size(); ++i) {
      for (std::size_t j = 0; j < objects.size(); ++j) {
        if (i == j || !engine::volumes_overlap(placed[i], placed[j])) continue;
        const std::string& first = objects[i]->name();
        const std::string& second = objects[j]->name();
        touching.insert({first, second});
        if (before.count({first, second}) == 0) expected.push_back(first + "<" + second);
      }
    }
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(delivered, expected) << "frame " << frame;
    before = std::move(touching);
  }
}

// Sets the fields a data file would set, by name, and lists the names it was offered.
class SettingsFromFile : public engine::FieldVisitor {
 public:
  std::string shape;
  std::vector<std::string> offered;
  void field(std::string_view name, bool&) override { offered.emplace_back(name); }
  void field(std::string_view name, int& value) override { take(name, "direction", value, 0); }
  void field(std::string_view name, float& value) override { take(name, "radius", value, 2.0f); }
  void field(std::string_view name, std::string& value) override { take(name, "shape", value, shape); }
  void field(std::string_view name, glm::vec2&) override { offered.emplace_back(name); }
  void field(std::string_view name, glm::vec3& value) override { take(name, "velocity", value, glm::vec3(0, 0, -9)); }
  void field(std::string_view name, engine::Color&) override { offered.emplace_back(name); }
  void field(std::string_view name, engine::TemplateRef&) override { offered.emplace_back(name); }
  void reject(std::string_view name, const std::string& problem) override {
    rejected.push_back(std::string(name) + ": " + problem);
  }
  std::vector<std::string> rejected;

 private:
  template <class T>
  void take(std::string_view name, std::string_view wanted, T& field, const T& value) {
    offered.emplace_back(name);
    if (name == wanted) field = value;
  }
};

TEST(PhysicsComponentsTest, DataFilesCreateAndSetThemByName) {
  engine::ComponentRegistry registry;
  engine::register_physics_components(registry);
  auto volume = registry.create("TriggerVolume");
  auto body = registry.create("RigidBody");
  ASSERT_TRUE(dynamic_cast<TriggerVolume*>(volume.get()));
  ASSERT_TRUE(dynamic_cast<RigidBody*>(body.get()));

  SettingsFromFile file;
  file.shape = "Capsule";
  volume->reflect(file);
  body->reflect(file);
  EXPECT_EQ(file.offered,
            std::vector<std::string>({"shape", "center", "size", "radius", "height", "direction", "velocity"}));
  const auto& capsule = static_cast<const TriggerVolume&>(*volume);
  EXPECT_EQ(capsule.shape, VolumeShape::Capsule);
  EXPECT_EQ(capsule.radius, 2.0f);
  EXPECT_EQ(capsule.direction, 0);
  EXPECT_EQ(static_cast<const RigidBody&>(*body).velocity, glm::vec3(0, 0, -9));

  file.shape = "Cube";
  volume->reflect(file);
  EXPECT_EQ(capsule.shape, VolumeShape::Capsule);
  ASSERT_EQ(file.rejected.size(), 1u);
  EXPECT_NE(file.rejected[0].find("shape: unknown shape \"Cube\""), std::string::npos) << file.rejected[0];
}

}  // namespace
