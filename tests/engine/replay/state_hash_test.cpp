// The state hash names what changed: each static and each tag's objects has a hash of its own,
// a change a player could see moves only its group's hash, and a change within a thousandth none.
#include <string>

#include <gtest/gtest.h>

#include "engine/replay/state_hash.h"
#include "engine/scene_object.h"
#include "engine/static_state.h"
#include "engine/world.h"

namespace {

// These are shared by the whole test program, so their starting values must equal those the reset
// function puts back.
struct HashedStatics {
  static inline int Wave = 1;
  static inline float Speed = 2.0f;
  static inline std::string Title = "GO";
};

class StateHash : public testing::Test {
 protected:
  void SetUp() override {
    engine::StaticState::add(
        "HashedStatics",
        [](engine::FieldVisitor& fields) {
          fields.field("Wave", HashedStatics::Wave);
          fields.field("Speed", HashedStatics::Speed);
          fields.field("Title", HashedStatics::Title);
        },
        [] { HashedStatics::Wave = 1, HashedStatics::Speed = 2.0f, HashedStatics::Title = "GO"; });
    // An earlier test may have left other values behind. TearDown resets again so that later tests
    // do not meet this test's changes.
    engine::StaticState::reset_all();
  }
  void TearDown() override { engine::StaticState::reset_all(); }

  // The groups whose hash differs between the two.
  static std::vector<std::string> changed(const engine::StateHashes& before, const engine::StateHashes& after) {
    // Changed and new groups come first, then the vanished ones, marked " gone" so that a lost
    // group cannot pass for a changed one.
    std::vector<std::string> names;
    for (const auto& [name, hash] : after) {
      const auto was = before.find(name);
      if (was == before.end() || was->second != hash) names.push_back(name);
    }
    for (const auto& [name, hash] : before) {
      if (after.find(name) == after.end()) names.push_back(name + " gone");
    }
    return names;
  }

  engine::World world;
  // The scope must be declared after the world: members are built in order and destroyed in
  // reverse, so the scope ends while its world still exists.
  engine::WorldScope scope{world};
};

TEST_F(StateHash, EachChangeMovesOnlyItsOwnGroup) {
  // Tank and Soldier share a tag, so a change to either must move the one group "tag Enemy". Hedge
  // is given no tag and is counted under "Untagged".
  engine::SceneObject& tank = world.create_object("Tank");
  tank.set_tag("Enemy");
  engine::SceneObject& soldier = world.create_object("Soldier");
  soldier.set_tag("Enemy");
  world.create_object("Hedge");
  const engine::StateHashes start = engine::hash_state(world);
  EXPECT_EQ(start.count("static HashedStatics.Wave"), 1u);
  EXPECT_EQ(start.count("tag Enemy"), 1u);
  EXPECT_EQ(start.count("tag Untagged"), 1u);

  struct Step {
    const char* what;
    // A plain function pointer takes no captures, so the steps reach the statics directly and find
    // the objects by name.
    void (*change)(engine::World&);
    std::vector<std::string> moves;
  };
  // The steps run in order on one world, and some rely on the step before. Speed goes from 2.0 to
  // 2.002, which counts, and then to 2.0021, a tenth of a thousandth further, which does not; the
  // z of Tank does the same from 0.01 to 0.0101. Renaming Soldier comes last because the turning
  // step finds it by its old name.
  const Step steps[] = {
      {"a whole static", [](engine::World&) { HashedStatics::Wave = 2; }, {"static HashedStatics.Wave"}},
      {"a text static", [](engine::World&) { HashedStatics::Title = "GO!"; }, {"static HashedStatics.Title"}},
      {"a float static past a thousandth",
       [](engine::World&) { HashedStatics::Speed = 2.002f; },
       {"static HashedStatics.Speed"}},
      {"a float static below a thousandth", [](engine::World&) { HashedStatics::Speed = 2.0021f; }, {}},
      {"an object moved",
       [](engine::World& w) {
         w.find("Tank")->set_position({0.0f, 0.0f, 0.01f});
       },
       {"tag Enemy"}},
      {"an object moved below a thousandth",
       [](engine::World& w) {
         w.find("Tank")->set_position({0.0f, 0.0f, 0.0101f});
       },
       {}},
      {"an object turned",
       [](engine::World& w) {
         w.find("Soldier")->set_euler({0.0f, 90.0f, 0.0f});
       },
       {"tag Enemy"}},
      {"an object switched off", [](engine::World& w) { w.find("Hedge")->set_active(false); }, {"tag Untagged"}},
      {"an object renamed", [](engine::World& w) { w.find("Soldier")->set_name("Soldier (1)"); }, {"tag Enemy"}},
  };
  for (const Step& step : steps) {
    const engine::StateHashes before = engine::hash_state(world);
    step.change(world);
    const engine::StateHashes after = engine::hash_state(world);
    EXPECT_EQ(changed(before, after), step.moves) << step.what;
    // The combined hash must change exactly when some group does, so comparing that one number is
    // enough to tell whether anything moved.
    EXPECT_EQ(engine::combined_hash(before) == engine::combined_hash(after), step.moves.empty()) << step.what;
  }
}

TEST_F(StateHash, ATagsGroupGoesWithItsLastObject) {
  engine::SceneObject& shot = world.create_object("Shot");
  shot.set_tag("ShotsEnemy");
  const engine::StateHashes before = engine::hash_state(world);
  world.remove(shot);
  // Removal is only pending until the frame ends, so the step is needed before the object leaves
  // the hash.
  world.step(1.0f / 60.0f);
  // Shot was the one object with this tag, so the group itself disappears. The list has no other
  // entry, so the step must not have moved any other hash.
  EXPECT_EQ(changed(before, engine::hash_state(world)), std::vector<std::string>{"tag ShotsEnemy gone"});
}

}  // namespace
