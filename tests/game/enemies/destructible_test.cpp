// Destructibles on the real templates: each of the player's bullets is spent on one and takes 20
// of its health whatever its power, with a white flash of the painted parts; at zero it breaks
// once into its reward under the rewards holder and is gone 0.1 s later; it takes hits while it
// waits hidden, and nothing but the player's bullets touches it.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/enemies/Expandable_Behaviour.h"
#include "tests/game/enemies/stage_elements_world.h"

namespace {

using game::Expandable_Behaviour;
using game::testing::painted_parts;
using game::testing::renderers_of;
using game::testing::shown;
using game::testing::StageElementsWorld;

constexpr const char* kAmmoCrate = "03_STAGE_ELEMENTS/Destructibles/Expandable_AmmoCrate";
const glm::vec3 kAt{-60.0f, 1.6f, 4.0f};

// A bullet flying past the destructible at the rifle's height.
glm::vec3 past(glm::vec3 at) { return {at.x, StageElementsWorld::kGunHeight, at.z}; }

// Shoots the destructible once and lets the hit arrive.
void hit(StageElementsWorld& lane, int power) {
  // The bullet shares the crate's x and z and differs only in height, so it starts on the target
  // and one step is enough for the contact and the damage.
  lane.player_shot(past(kAt), power);
  lane.step();
}

TEST(Destructible, EveryTemplateSetsItsStrengthAndAReward) {
  struct Case {
    const char* name;
    int health;
    const char* reward;
  };
  // The health values fix how many hits each kind stands at 20 a hit: 60 takes three, 40 takes two
  // and 80 takes four.
  const Case cases[] = {{"Expandable_AmmoCrate", 60, "Rewards_DoubleShoot"},
                        {"Expandable_MedicalCrate", 40, "Rewards_AdrenalineBox"},
                        {"Expandable_FuelDrums", 80, "Rewards_Gold"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageElementsWorld lane;
    engine::SceneObject& crate =
        lane.place(std::string("03_STAGE_ELEMENTS/Destructibles/") + c.name, std::string(c.name) + " (1)", kAt);
    const auto* destructible = crate.get<Expandable_Behaviour>();
    ASSERT_TRUE(destructible);
    EXPECT_EQ(destructible->Health, c.health);
    ASSERT_TRUE(destructible->RewardWhenDies);
    EXPECT_EQ(destructible->RewardWhenDies.object->name(), c.reward);
    EXPECT_FALSE(painted_parts(crate).empty()) << "something to flash";
  }
}

TEST(Destructible, ThreeHitsBreakAStrengthOf60WhateverThePowerAndLeaveItsRewardUnderTheHolder) {
  // The three powers tell a fixed cost from a scaled one: if power counted, three hits of 1 would
  // leave 57 and the first hit of 500 would break the crate at once. Instead each run goes 60, 40,
  // 20, 0.
  for (const int power : {1, 20, 500}) {
    SCOPED_TRACE(power);
    StageElementsWorld lane;
    // The id is kept rather than the reference because the crate is removed during the test, and
    // the id can still be asked about afterwards.
    const engine::ObjectId crate = lane.place(kAmmoCrate, "Expandable_AmmoCrate (1)", kAt).id();
    lane.step();
    hit(lane, power);
    hit(lane, power);
    EXPECT_EQ(lane.world.resolve(crate)->get<Expandable_Behaviour>()->Health, 20);
    EXPECT_TRUE(lane.named("Rewards_DoubleShoot(Clone)").empty());
    hit(lane, power);
    const auto rewards = lane.named("Rewards_DoubleShoot(Clone)");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->parent(), lane.rewards_holder);
    EXPECT_EQ(rewards[0]->position(), kAt);
    EXPECT_TRUE(lane.world.alive(crate)) << "it goes 0.1 s after it breaks";
    // At 60 steps a second the 0.1 s wait is 6 steps, and the seventh is a margin for rounding.
    lane.step(7);
    EXPECT_FALSE(lane.world.alive(crate));
  }
}

TEST(Destructible, AFourthHitBeforeItGoesIsSpentButLeavesNoSecondReward) {
  StageElementsWorld lane;
  const engine::ObjectId crate = lane.place(kAmmoCrate, "Expandable_AmmoCrate (1)", kAt).id();
  lane.step();
  // The third hit brings the health from 20 to 0, but the crate still stands for 0.1 s. The next
  // bullet arrives one step later, inside that wait, so it meets a crate that is already broken.
  for (int shot = 0; shot < 3; ++shot) hit(lane, 20);
  const engine::ObjectId fourth = lane.player_shot(past(kAt)).id();
  lane.step();
  EXPECT_FALSE(lane.world.alive(fourth));
  EXPECT_EQ(lane.named("Rewards_DoubleShoot(Clone)").size(), 1u);
  lane.step(7);
  EXPECT_FALSE(lane.world.alive(crate));
}

TEST(Destructible, AHitFlashesThePaintedPartsWhiteFor01SecondTheIronKeepsItsColour) {
  StageElementsWorld lane;
  engine::SceneObject& crate = lane.place(kAmmoCrate, "Expandable_AmmoCrate (1)", kAt);
  lane.step();
  const auto painted = painted_parts(crate);
  // The iron band is the control. Its colour is read before the hit, so the later comparisons hold
  // whatever colour the template gives it, and a flash that reached every renderer would show up
  // here.
  engine::MeshRenderer* band = renderers_of(*crate.child("Band_Front")).front();
  const engine::Color iron = band->get_color("_Color");
  hit(lane, 20);
  for (const engine::MeshRenderer* part : painted) EXPECT_EQ(part->get_color("_Color"), (engine::Color{5, 5, 5, 1}));
  EXPECT_EQ(band->get_color("_Color"), iron);
  lane.step(7);
  for (const engine::MeshRenderer* part : painted) {
    EXPECT_EQ(part->get_color("_Color"), (engine::Color{0.8f, 0.8f, 0.8f, 1}));
  }
  EXPECT_EQ(band->get_color("_Color"), iron);
}

TEST(Destructible, WaitingHiddenItStillTakesHitsAndTheFrontTriggerShowsIt) {
  StageElementsWorld lane;
  const glm::vec3 far{-200.0f, 1.6f, 4.0f};
  engine::SceneObject& crate = lane.place(kAmmoCrate, "Expandable_AmmoCrate (1)", far);
  // The texture is remembered before the first step, so the comparison after waking is with the
  // look the template came with.
  const auto own_look = painted_parts(crate).front()->get_texture("_MainTex");
  lane.step();
  EXPECT_EQ(shown(crate).drawn, 0);
  lane.player_shot(past(far));
  lane.step();
  // One hit has taken 60 to 40 while nothing of the crate is drawn, so being hidden does not
  // protect it.
  EXPECT_EQ(crate.get<Expandable_Behaviour>()->Health, 40);
  lane.front->set_position({-200.0f, 0.0f, -6.755f});
  lane.step();
  EXPECT_EQ(shown(crate).hidden, 0);
  EXPECT_EQ(painted_parts(crate).front()->get_texture("_MainTex"), own_look) << "the registry has no stage look for it";
  // The key is built and stored even though no texture is registered under it. A failed lookup
  // therefore changes only this string and leaves the material as it was.
  EXPECT_EQ(crate.get<Expandable_Behaviour>()->_StringToSetTexture, "Expandable_AmmoCrate_01_D");
}

TEST(Destructible, EnemyBulletsAndGrenadeBlastsDoNothingToIt) {
  StageElementsWorld lane;
  engine::SceneObject& crate = lane.place(kAmmoCrate, "Expandable_AmmoCrate (1)", kAt);
  lane.step();
  const engine::ObjectId bullet = lane.enemy_shot("ShotEnemy_00", past(kAt)).id();
  // The blast is a box 8 units wide centred on the crate, so the two surely overlap and unchanged
  // health means that the contact was ignored, not missed.
  lane.tagged("GrenadeExplosion", kAt, glm::vec3(8.0f));
  lane.step(2);
  EXPECT_TRUE(lane.world.alive(bullet)) << "it flies on";
  EXPECT_EQ(crate.get<Expandable_Behaviour>()->Health, 60);
}

TEST(Destructible, TheBackTriggerTakesItAway) {
  StageElementsWorld lane;
  const engine::ObjectId crate = lane.place(kAmmoCrate, "Expandable_AmmoCrate (1)", kAt).id();
  lane.step();
  lane.back->set_position({-60.0f, 0.0f, -6.755f});
  lane.step(2);
  EXPECT_FALSE(lane.world.alive(crate));
  // Being swept away is not breaking: the crate goes with its health unspent, so no reward may
  // appear.
  EXPECT_TRUE(lane.named("Rewards_DoubleShoot(Clone)").empty());
}

}  // namespace
