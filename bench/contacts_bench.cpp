// Cost of the physics step (moving bodies, finding and delivering contacts) per volume, for
// 100, 1,000 and 10,000 moving volumes in a lane: the lane grows with the count, so the
// density stays the same, as it does when a longer stage holds more things.
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/behaviour.h"
#include "engine/physics/contact_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/world.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kLaneUnitsPerVolume = 1.0f;  // along x; the lane is 29 units wide in z
constexpr int kStepsBetweenTurns = 120;      // bodies turn back so they stay in the lane

class ContactCounter : public engine::ComponentOf<ContactCounter, engine::Behaviour> {
 public:
  explicit ContactCounter(long* contacts = nullptr) : contacts(contacts) {}
  void on_contact(engine::SceneObject&) override { ++*contacts; }
  long* contacts;
};

// A third each of boxes (vehicles, obstacles), capsules (soldiers) and small spheres (shots),
// under four holders as a stage keeps them, all moving.
void fill_lane(engine::World& world, int count, long* contacts, std::vector<engine::RigidBody*>& bodies) {
  std::mt19937 random(42);
  const float lane_length = kLaneUnitsPerVolume * static_cast<float>(count);
  std::uniform_real_distribution<float> along(0.0f, lane_length);
  std::uniform_real_distribution<float> across(-22.0f, 7.0f);
  std::uniform_real_distribution<float> size(1.0f, 3.0f);
  std::uniform_real_distribution<float> slow(-5.0f, 5.0f);
  std::uniform_real_distribution<float> fast(-40.0f, 40.0f);
  std::vector<engine::SceneObject*> holders;
  for (const char* name : {"EnemiesAndObstacles", "Shots", "Rewards", "Player"}) {
    holders.push_back(&world.create_object(name));
  }
  for (int i = 0; i < count; ++i) {
    std::string name = "V";
    name += std::to_string(i);
    engine::SceneObject& object = world.create_object(std::move(name), holders[static_cast<std::size_t>(i) % 4]);
    object.set_position({along(random), 1.0f, across(random)});
    object.set_euler({0.0f, static_cast<float>(i * 37 % 360), 0.0f});
    auto& volume = object.add<engine::TriggerVolume>();
    auto& body = object.add<engine::RigidBody>();
    switch (i % 3) {
      case 0:
        volume.shape = engine::VolumeShape::Box;
        volume.size = {size(random), 1.5f, size(random)};
        body.velocity = {slow(random), 0.0f, slow(random) * 0.2f};
        break;
      case 1:
        volume.shape = engine::VolumeShape::Capsule;
        volume.radius = 0.4f;
        volume.height = 1.8f;
        body.velocity = {slow(random), 0.0f, slow(random) * 0.2f};
        break;
      default:
        volume.shape = engine::VolumeShape::Sphere;
        volume.radius = 0.3f;
        body.velocity = {fast(random), 0.0f, 0.0f};
        break;
    }
    object.add<ContactCounter>(contacts);
    bodies.push_back(&body);
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  engine::World world;
  engine::WorldScope scope{world};
  world.add_system(std::make_unique<engine::ContactSystem>());
  world.set_scene_catalog({{"Lane", [](engine::World&) {}}});
  world.load_scene_now(0);
  const auto count = static_cast<int>(state.range(0));
  long contacts = 0;
  std::vector<engine::RigidBody*> bodies;
  fill_lane(world, count, &contacts, bodies);
  world.step(kStep);  // start steps and the first contacts
  engine::ContactSystem& system = *engine::ContactSystem::of(world);

  contacts = 0;
  int steps = 0;
  for (auto _ : state) {
    system.physics_step(world, kStep);
    if (++steps % kStepsBetweenTurns == 0) {
      for (engine::RigidBody* body : bodies) body->velocity = -body->velocity;
    }
  }
  state.counters["per_volume"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["contacts_per_step"] =
      benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
