// The order of one frame, phase by phase, as engine/world.h gives it: each phase leaves one
// line in the journal, and the frame must leave them in the order of the table.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/input/input.h"
#include "engine/physics/trigger_volume.h"
#include "engine/signal.h"
#include "engine/standard_systems.h"
#include "engine/ui/button.h"
#include "engine/world.h"

namespace {

using engine::Behaviour;
using engine::ComponentOf;
using engine::SceneObject;
using engine::World;

// One line per phase, and what leaves it.
const std::vector<std::string> kFrameOrder = {
    "input",         // the handler of a scripted click
    "start",         // the start step of a behaviour made since the last frame
    "physics",       // a contact
    "start again",   // the start step of a behaviour that the contact handler made
    "frame step",    //
    "routine",       // a routine due in this frame
    "delayed call",  // a delayed call due in this frame
    "late frame",    // a world system's late frame
    "removal",       // the removal step of an object removed during the frame
    "scene load",    // the next scene being built
    "frame end",     // a world system's frame end, once the clock has moved on
};

std::vector<std::string> journal;

class StartsLogged : public ComponentOf<StartsLogged, Behaviour> {
 public:
  explicit StartsLogged(std::string line = {}) : line_(std::move(line)) {}
  void on_start() override { journal.push_back(line_); }

 private:
  std::string line_;
};

// Touches the other volume: the contact is logged and makes a behaviour of its own.
class Toucher : public ComponentOf<Toucher, Behaviour> {
 public:
  void on_start() override { journal.push_back("start"); }
  void on_contact(SceneObject&) override {
    journal.push_back("physics");
    world().create_object("MadeByContact").add<StartsLogged>("start again");
  }
};

// Its removal step tells whether the frame's scene is still there: removals of the frame take
// effect before a scene load replaces the scene.
class RemovalLogged : public ComponentOf<RemovalLogged, Behaviour> {
 public:
  void on_remove() override { journal.push_back(world().find("Frame") ? "removal" : "removal, scene gone"); }
};

// Made a frame ahead: it leaves a routine and a delayed call due in the recorded frame, and its
// frame step there removes the "Doomed" object and asks for the next scene.
class Frame : public ComponentOf<Frame, Behaviour> {
 public:
  bool recording = false;
  const engine::Operations& operations() const override {
    static const auto table = engine::Operations::of<Frame>({{"Marks", &Frame::Marks}});
    return table;
  }
  void on_start() override {
    start_routine(MarksIE());
    invoke("Marks", 0.0f);
  }
  void on_update() override {
    if (!recording) return;
    journal.push_back("frame step");
    world().remove(*world().find("Doomed"));
    world().load_scene(1);
  }
  void Marks() { journal.push_back("delayed call"); }
  engine::Routine MarksIE() {
    co_await engine::next_frame();
    journal.push_back("routine");
  }
};

class SystemLogged : public engine::WorldSystem {
 public:
  void late_frame(World&) override {
    if (!journal.empty()) journal.push_back("late frame");
  }
  void frame_end(World& world) override {
    if (!journal.empty()) journal.push_back(world.time().frame == 2 ? "frame end" : "frame end, clock not moved");
  }
};

SceneObject& sphere(World& world, const char* name) {
  SceneObject& object = world.create_object(name);
  object.add<engine::TriggerVolume>().shape = engine::VolumeShape::Sphere;
  return object;
}

TEST(WorldFrameOrder, EveryPhaseRunsInTheOrderOfTheTable) {
  World world;
  engine::WorldScope scope(world);
  engine::Input& input = engine::add_standard_systems(world);
  world.add_system(std::make_unique<SystemLogged>());
  world.set_scene_catalog({{"Stage", [](World&) {}}, {"Next", [](World&) { journal.push_back("scene load"); }}});
  world.load_scene_now(0);
  Frame& frame = world.create_object("Frame").add<Frame>();
  SceneObject& doomed = world.create_object("Doomed");
  doomed.add<RemovalLogged>();
  world.keep_across_loads(doomed);  // so that only its own removal, not the scene load, takes it
  world.step(1.0f / 60.0f);

  journal.clear();
  frame.recording = true;
  engine::Button& fire = world.create_object("Fire").add<engine::Button>();
  const engine::Connection click = fire.add_click([] { journal.push_back("input"); });
  input.click("Fire");
  sphere(world, "Shot").add<Toucher>();
  sphere(world, "Target");
  world.step(1.0f / 60.0f);

  EXPECT_EQ(journal, kFrameOrder);
}

}  // namespace
