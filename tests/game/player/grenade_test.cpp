// Grenades: the flight ahead and the 1.3 s fuse, the blast on the first awake enemy touched (once,
// however many touch it), the crater, the blast's damage to all it reaches, the body's arc and
// tumble, and the pulse of the pointer's two parts.
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/player/GrenadePointerCircle_Behaviour.h"
#include "game/player/GrenadePointerLine_Behaviour.h"
#include "game/player/Grenade_Behaviour.h"
#include "game/player/Grenade_Explosion.h"
#include "game/player/Grenade_Mesh_Movement.h"
#include "game/player/Player_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "tests/game/enemies/enemy_test_world.h"

namespace {

using game::Enemy_Behaviour;
using game::RS_Manager;
using game::ST_Manager;
using game::testing::EnemyTestWorld;

// The enemy stage with the grenade's templates, as the game's: the grenade (its body a child
// that arcs), its blast, and the pointer shown as when a grenade is ready.
class GrenadeTest : public ::testing::Test {
 protected:
  // Builds by hand the templates that the grenade code looks up through RS_Manager, so each needs
  // its tag, volume and behaviours here before its id is stored.
  void SetUp() override {
    game::Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = true;
    engine::SceneObject& grenade = stage.world.create_template("Grenade");
    grenade.set_tag("Grenade");
    grenade.add<game::Grenade_Behaviour>();
    grenade.add<engine::TriggerVolume>().radius = 0.8f;
    grenade.add<engine::RigidBody>();
    // The body is a child, so its arc and tumble are local and leave the grenade's own path
    // straight.
    stage.world.create_object("GrenadeMesh", &grenade).add<game::Grenade_Mesh_Movement>();
    RS_Manager::Grenade = grenade.id();
    engine::SceneObject& blast = stage.world.create_template("GrenadeExplosion");
    blast.set_tag("GrenadeExplosion");
    blast.set_local_scale(glm::vec3(18.0f));
    blast.add<engine::TriggerVolume>().radius = 0.5f;
    blast.add<game::Grenade_Explosion>();
    RS_Manager::GrenadeExplosion = blast.id();
    // Created active, so a pointer found hidden later was switched off by the grenade.
    ST_Manager::GrenadePointer = stage.world.create_object("GrenadePointer").id();
  }

  // A grenade thrown from x = 0, as the soldier throws it.
  engine::SceneObject& thrown() {
    // Placed under the holder of the shots, where the blast is expected as well.
    engine::SceneObject& grenade =
        stage.world.instantiate(*stage.world.resolve(RS_Manager::Grenade), stage.shots_holder, glm::vec3(0.0f));
    // This step already counts towards the flight and the fuse; the frame counts in the tests
    // allow for it.
    stage.step();
    return grenade;
  }
  // Adds an enemy, gives it one step to start, then wakes it by a direct call. Enemies made with
  // stage.enemy alone stay asleep.
  engine::SceneObject& awake(const std::string& name, glm::vec3 at) {
    engine::SceneObject& enemy = stage.enemy(name, at);
    stage.step();
    enemy.get<Enemy_Behaviour>()->EnemyGetsActive();
    return enemy;
  }
  std::size_t count(const char* name) const { return stage.named(name).size(); }
  bool pointer_shown() const { return stage.world.resolve(ST_Manager::GrenadePointer)->active_self(); }

  EnemyTestWorld stage;
};

TEST_F(GrenadeTest, AGrenadeThatTouchesNothingExplodes1Point3SecondsLater71Point5UnitsAhead) {
  const engine::ObjectId grenade = thrown().id();
  // The fuse of 1.3 s is 78 frames. With the step in thrown() this makes 77, and the two steps
  // below pass the mark.
  stage.step(76);
  EXPECT_TRUE(stage.world.alive(grenade));
  EXPECT_EQ(count("GrenadeExplosion(Clone)"), 0u);
  stage.step(2);
  EXPECT_FALSE(stage.world.alive(grenade));
  ASSERT_EQ(count("GrenadeExplosion(Clone)"), 1u);
  const engine::SceneObject& blast = *stage.named("GrenadeExplosion(Clone)")[0];
  // 71.5 units in 1.3 s is 55 a second, towards -x. The tolerance of 1 is a little more than one
  // frame's flight of 0.92.
  EXPECT_NEAR(blast.position().x, -71.5f, 1.0f);
  EXPECT_EQ(blast.parent(), stage.shots_holder);
  ASSERT_EQ(count("BombCrater(Clone)"), 1u);
  EXPECT_EQ(stage.named("BombCrater(Clone)")[0]->position(), blast.position());
  // The crater belongs to no holder, unlike the blast, and outlives it.
  EXPECT_EQ(stage.named("BombCrater(Clone)")[0]->parent(), nullptr);
  EXPECT_FALSE(pointer_shown());
  // The blast stretches upward and is gone after 0.15 s; the crater stays.
  stage.step(3);
  EXPECT_GT(blast.local_scale().y, 18.0f + 100.0f);
  EXPECT_FLOAT_EQ(blast.local_scale().x, 18.0f);
  // Eleven steps since the blast was seen, more than the nine frames that 0.15 s takes.
  stage.step(8);
  EXPECT_EQ(count("GrenadeExplosion(Clone)"), 0u);
  EXPECT_EQ(count("BombCrater(Clone)"), 1u);
}

// Steps until a blast is there (at most a second and a half); the frames it took.
int until_blast(EnemyTestWorld& stage) {
  int frames = 0;
  // 90 frames go past the 78 of the fuse, so a grenade that touches nothing also bursts within the
  // limit. A result of 90 can mean that no blast came.
  while (stage.named("GrenadeExplosion(Clone)").empty() && frames < 90) {
    stage.step();
    ++frames;
  }
  return frames;
}

TEST_F(GrenadeTest, AGrenadeExplodesAtOnceOnTheFirstAwakeEnemyButFliesThroughASleepingOne) {
  stage.enemy("Enemy_Bunker (1)", {-15.0f, 0.0f, 0.0f});  // asleep
  Enemy_Behaviour& gate = *awake("Enemy_Gate (1)", {-35.0f, 0.0f, 0.0f}).get<Enemy_Behaviour>();
  thrown();
  // At 55 units a second, 35 units take about 38 frames; a burst on the fuse would need 78. The
  // bunker at -15 lies on the way and would have stopped the grenade much sooner.
  EXPECT_LT(until_blast(stage), 45) << "well before the fuse";
  ASSERT_EQ(count("GrenadeExplosion(Clone)"), 1u);
  // Allows -35 to -31, the side of the gate that the grenade comes from.
  EXPECT_NEAR(stage.named("GrenadeExplosion(Clone)")[0]->position().x, -35.0f + 2.0f, 2.0f) << "where it touched";
  EXPECT_EQ(count("BombCrater(Clone)"), 1u);
  EXPECT_FALSE(pointer_shown());
  // The blast deals its damage by touch, in the steps after it appears.
  stage.step(2);
  EXPECT_FLOAT_EQ(gate.Health, 1500.0f - 6.0f * 20.0f) << "its blast costs the gate six times the power";
}

TEST_F(GrenadeTest, TwoEnemiesTouchingTheGrenadeInOneStepMakeOneBlastAndOneCrater) {
  // Both gates stand at the same x, one unit to either side of the path, so the grenade meets them
  // in the same step.
  Enemy_Behaviour& gate = *awake("Enemy_Gate (1)", {-20.0f, 0.0f, 1.0f}).get<Enemy_Behaviour>();
  Enemy_Behaviour& other = *awake("Enemy_Gate (2)", {-20.0f, 0.0f, -1.0f}).get<Enemy_Behaviour>();
  thrown();
  until_blast(stage);
  EXPECT_EQ(count("GrenadeExplosion(Clone)"), 1u);
  EXPECT_EQ(count("BombCrater(Clone)"), 1u);
  // Outlasts the blast's 0.15 s, so damage dealt twice would show by now.
  stage.step(15);
  const float dealt = 6.0f * static_cast<float>(game::Player_Manager::Power);
  EXPECT_FLOAT_EQ(gate.Health, 1500.0f - dealt) << "one blast's damage, not two";
  EXPECT_FLOAT_EQ(other.Health, 1500.0f - dealt);
}

TEST_F(GrenadeTest, TheBlastCostsEveryAwakeEnemyItTouchesSixTimesThePowerOnce) {
  // A power other than the 20 used above shows that the damage follows the field: 6 times 25 is
  // 150.
  game::Player_Manager::Power = 25;
  Enemy_Behaviour& near = *awake("Enemy_Gate (1)", {-30.0f, 0.0f, 0.0f}).get<Enemy_Behaviour>();
  Enemy_Behaviour& beside = *awake("Enemy_Gate (2)", {-30.0f, 0.0f, 7.0f}).get<Enemy_Behaviour>();
  Enemy_Behaviour& far = *awake("Enemy_Gate (3)", {-30.0f, 0.0f, 40.0f}).get<Enemy_Behaviour>();
  // As far to the side as the second gate, so it is sleep and not distance that spares it.
  engine::SceneObject& asleep = stage.enemy("Enemy_Bunker (1)", {-30.0f, 0.0f, -7.0f});
  thrown();
  // Contact at 30 units comes after some 33 frames and the blast lasts nine more; the fuse would
  // not have burned down by the end.
  stage.step(60);
  EXPECT_FLOAT_EQ(near.Health, 1500.0f - 150.0f);
  EXPECT_FLOAT_EQ(beside.Health, 1500.0f - 150.0f);
  EXPECT_FLOAT_EQ(far.Health, 1500.0f) << "out of its reach";
  EXPECT_FLOAT_EQ(asleep.get<Enemy_Behaviour>()->Health, 70.0f) << "a sleeping enemy takes nothing";
}

TEST_F(GrenadeTest, TheBodyRisesForPoint65SecondsThenSinksAndTumblesByFramesNotSeconds) {
  engine::SceneObject& grenade = thrown();
  const engine::SceneObject& body = *grenade.child("GrenadeMesh");
  float highest = body.local_position().y;
  int highest_at = 0;
  // 69 steps and the one in thrown() make 70 frames, fewer than the fuse's 78, so the grenade and
  // its body are still alive when they are read below.
  for (int frame = 1; frame < 70; ++frame) {
    stage.step();
    // The strict comparison keeps the first frame of the greatest height.
    if (body.local_position().y > highest) {
      highest = body.local_position().y;
      highest_at = frame;
    }
  }
  // 0.65 s is 39 frames, and the count starts after the step in thrown(), which leaves 38.
  EXPECT_NEAR(highest_at, 38, 1) << "0.65 s at 60 frames a second";
  // A rise of 6.5 units in 0.65 s is 10 units a second.
  EXPECT_NEAR(highest, 6.5f, 0.3f);
  EXPECT_LT(body.local_position().y, highest - 3.0f);
  // 70 frames of (10, 30, 20) degrees, whatever their length.
  const glm::vec3 turned = body.local_euler();
  // The angles are summed without wrapping at 360: 70 times 10 is 700.
  EXPECT_FLOAT_EQ(turned.x, 700.0f);
  EXPECT_FLOAT_EQ(turned.y, 2100.0f);
  EXPECT_FLOAT_EQ(turned.z, 1400.0f);
}

// --- The pointer ---------------------------------------------------------------------------------

struct PointerPart {
  // The behaviour, the scale and the turning belong to this object, while the colour is on the
  // renderer of its child. The world owns both, so the pointers are good only as long as it lives.
  engine::SceneObject* frame;
  engine::MeshRenderer* renderer;
};

// The mesh child is made before the caller adds the behaviour, so the renderer is already there
// when the behaviour starts.
PointerPart pointer_part(EnemyTestWorld& stage, const char* name, glm::vec3 scale) {
  engine::SceneObject& frame = stage.world.create_object(name);
  frame.set_local_scale(scale);
  engine::SceneObject& mesh = stage.world.create_object("Ring", &frame);
  engine::MeshRenderer& renderer = mesh.add<engine::MeshRenderer>();
  renderer.set_color("_Color", {1.0f, 0.5f, 0.0f, 0.5f});
  return {&frame, &renderer};
}

TEST(GrenadePointer, TheCircleTurnsAndPulsesBrighterAndWiderForHalfASecondThenBack) {
  EnemyTestWorld stage;
  const PointerPart circle = pointer_part(stage, "GrenadePointer_Circle", {350.0f, 1.0f, 350.0f});
  circle.frame->add<game::GrenadePointerCircle_Behaviour>();
  stage.step();  // the start step, then the first, dimming frame
  // The pulse begins with one dimming frame at 2.5 a second, so red falls from 1 to 0.958 and the
  // scale from 350 to 346.67. The later values carry this offset.
  EXPECT_NEAR(circle.renderer->get_color("_Color").r, 1.0f - 2.5f / 60.0f, 1e-4f);
  EXPECT_NEAR(circle.frame->local_scale().x, 350.0f - 200.0f / 60.0f, 1e-3f);
  stage.step(30);
  const engine::Color bright = circle.renderer->get_color("_Color");
  // Thirty brightening frames add 1.25, taking red to about 2.21; the colour is not held to 1.
  EXPECT_NEAR(bright.r, 1.0f + 1.25f - 2.5f / 60.0f, 0.05f);
  EXPECT_NEAR(bright.a, 0.5f + 1.25f - 2.5f / 60.0f, 0.05f);
  // 346.67 plus 30 steps of 3.33 is 446.67, which the tolerance of 4 admits.
  EXPECT_NEAR(circle.frame->local_scale().x, 450.0f, 4.0f) << "within a frame's step";
  EXPECT_FLOAT_EQ(circle.frame->local_scale().y, 1.0f);
  stage.step(30);
  EXPECT_NEAR(circle.renderer->get_color("_Color").r, 1.0f - 2.5f / 60.0f, 0.05f) << "back after the other half";
  EXPECT_NEAR(circle.frame->local_scale().z, 350.0f, 4.0f);
  // 61 frames have run in all, and the turning goes on through both halves of the pulse.
  EXPECT_NEAR(circle.frame->local_euler().y, 100.0f * 61.0f / 60.0f, 0.1f) << "100 degrees a second";
}

TEST(GrenadePointer, TheLinePulsesInTheSameRhythmWithoutTurningOrGrowing) {
  EnemyTestWorld stage;
  const PointerPart line = pointer_part(stage, "GrenadePointer_Line", {60.0f, 0.05f, 0.6f});
  line.frame->add<game::GrenadePointerLine_Behaviour>();
  // One dimming frame and 30 brightening ones, the same point of the pulse at which the circle is
  // brightest.
  stage.step(31);
  EXPECT_NEAR(line.renderer->get_color("_Color").g, 0.5f + 1.25f - 2.5f / 60.0f, 0.05f);
  // Compared exactly, since the line's scale and turn must not be touched at all.
  EXPECT_EQ(line.frame->local_scale(), glm::vec3(60.0f, 0.05f, 0.6f));
  EXPECT_EQ(line.frame->local_euler(), glm::vec3(0.0f));
}

}  // namespace
