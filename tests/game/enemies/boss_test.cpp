// The boss and its children: kinds by name, sleeping and waking together, the burst with its
// turbo, damage shared from the children, the death chain that ends in the stage clear, the
// drives of the two bosses that move, and the gold rain of the fight.
#include <algorithm>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/captured_log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_rect.h"
#include "game/enemies/BossChild_Behaviour.h"
#include "game/enemies/BossGoldRewarding_Behaviour.h"
#include "game/enemies/Boss_Behaviour.h"
#include "game/enemies/Boss_Movement.h"
#include "game/player/Player_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/ScreenController_Manager.h"
#include "tests/game/enemies/boss_test_world.h"

namespace {

using game::Boss_Behaviour;
using game::BossChild_Behaviour;
using game::ST_Manager;
using game::testing::BossTestWorld;

// Every Fight lays its boss here at z 0, so in the movement tests a z position reads directly as
// the distance driven across the lane.
constexpr glm::vec3 kBossAt{-60.0f, 0.0f, 0.0f};
constexpr glm::vec3 kSoldierAt{0.0f, 0.0f, 0.0f};  // 60 units behind the boss, in front of its gun

Boss_Behaviour& boss_of(engine::SceneObject& boss) { return *boss.get<Boss_Behaviour>(); }
// Both helpers dereference what they find without a check. A destroyed child is gone from the
// boss, so call this only while the child still exists.
BossChild_Behaviour& child_of(engine::SceneObject& boss, const char* name) {
  return *boss.child(name)->get<BossChild_Behaviour>();
}

// A boss fight at the given scene and difficulty, the boss woken in front of the soldier.
struct Fight {
  // The soldier is on the stage before the boss wakes, so a test body starts with the fight
  // already under way. At the default difficulty of 1.0 the SuperTank has 10000 health and each
  // child 1000.
  explicit Fight(const std::string& kind, int scene = 1, float difficulty = 1.0f) : stage(scene, difficulty) {
    game::Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = true;
    stage.soldier(kSoldierAt);
    boss = &stage.boss(kind, kBossAt);
    stage.wake(*boss);
  }
  Boss_Behaviour& b() const { return boss_of(*boss); }

  // The stage owns the world that the boss lives in, so the pointer below holds only until that
  // world removes the boss.
  BossTestWorld stage;
  engine::SceneObject* boss = nullptr;
};

// Frames (from 0) in which new shots of the named template appear in the shots holder.
std::vector<int> shot_frames(BossTestWorld& stage, const std::string& shot, int frames) {
  std::vector<int> at;
  std::unordered_set<engine::ObjectId> seen;
  // Shots already in flight count as seen, so the result holds only those fired during this call.
  for (const engine::SceneObject* child : stage.shots_holder->children()) seen.insert(child->id());
  for (int frame = 0; frame < frames; ++frame) {
    stage.step();
    for (const engine::SceneObject* child : stage.shots_holder->children()) {
      // The name is tested first, and the insert succeeds only once per id, so a shot that flies
      // for many frames is reported in its first one. Two shots appearing in the same frame give
      // that frame number twice.
      if (child->name() == shot && seen.insert(child->id()).second) at.push_back(frame);
    }
  }
  return at;
}

// --- Kinds -----------------------------------------------------------------------------------

struct KindCase {
  const char* boss;
  float health;  // at difficulty 1.25
  // The ids are held by address because the table of cases is built before any test runs. They are
  // read through the pointer only once the test has made its stage.
  engine::ObjectId* shot;
  int shots;
  float interval;
  float child_health;
  engine::ObjectId* child_shot;
  engine::ObjectId* child_flare;
  // Each child's interval may fall anywhere between these two values, both ends included.
  float child_from, child_to;
};

// Lets a failing case be printed by its boss name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const KindCase& c) { return out << c.boss; }

class BossKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(BossKindTest, NameSetsHealthWeaponAndTheChildrensOwn) {
  const KindCase& c = GetParam();
  BossTestWorld stage(3, 1.25f);
  // The " (1)" stands for the suffix of a copied object: the kind must still be recognised from
  // the name in front of it.
  engine::SceneObject& boss = stage.boss(std::string(c.boss) + " (1)", kBossAt);
  // One step is enough to set the values, and the boss is not woken: health and weapons are
  // settled while it still sleeps.
  stage.step();
  const Boss_Behaviour& b = boss_of(boss);
  EXPECT_FLOAT_EQ(b.H_boss, c.health);
  EXPECT_FLOAT_EQ(b.H_boss_orig, c.health);
  EXPECT_EQ(b.Shot, *c.shot);
  EXPECT_EQ(b.ShotFlare, game::RS_Manager::FlareLight_Middle);
  EXPECT_EQ(b.numberOfShots, c.shots);
  EXPECT_FLOAT_EQ(b.intervalBetweenShots, c.interval);
  EXPECT_FLOAT_EQ(b.intervalBetweenBurst, 0.0f);
  for (const char* name : {"Child_01", "Child_02"}) {
    const BossChild_Behaviour& child = child_of(boss, name);
    EXPECT_FLOAT_EQ(child.H_bossChild, c.child_health) << name;
    EXPECT_EQ(child.Shot, *c.child_shot) << name;
    EXPECT_EQ(child.ShotFlare, *c.child_flare) << name;
    EXPECT_EQ(child.numberOfShots, 1) << name;
    EXPECT_GE(child.intervalBetweenShots, c.child_from) << name;
    EXPECT_LE(child.intervalBetweenShots, c.child_to) << name;
  }
}

using game::RS_Manager;
// Health scales with difficulty: the SuperTank's 10000 at 1.0 becomes 10000 x 1.25 = 12500 here,
// and its children's 1000 becomes 1250. Intervals are in seconds.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BossKindTest,
    ::testing::Values(KindCase{"SuperTank", 12500.0f, &RS_Manager::ShotEnemy_01, 1, 2.5f, 1250.0f,
                               &RS_Manager::ShotEnemy_00, &RS_Manager::FlareLight_Middle, 1.0f, 1.4f},
                      KindCase{"SuperFlak88", 12500.0f, &RS_Manager::ShotEnemy_02, 1, 4.0f, 1500.0f,
                               &RS_Manager::ShotEnemy_01, &RS_Manager::FlareLight_Middle, 2.0f, 2.5f},
                      KindCase{"ThreeTowers", 12500.0f, &RS_Manager::ShotEnemy_00, 4, 0.4f, 6375.0f,
                               &RS_Manager::ShotEnemy_01, &RS_Manager::FlareLight_Middle, 2.0f, 2.5f},
                      KindCase{"SuperPSWagen", 17625.0f, &RS_Manager::ShotEnemy_00, 1, 0.4f, 8750.0f,
                               &RS_Manager::ShotEnemy_00, &RS_Manager::FlareLight_Low, 1.0f, 2.5f}));

TEST(BossKinds, ABossOfNoKindNeitherFiresNorCrashes) {
  // Declared before the fight so that it also catches lines logged while the boss is created and
  // woken.
  CapturedLog log;
  Fight fight("Boss of nothing");
  // 300 frames are 5 s, longer than the longest interval of any kind in the table above (4 s).
  EXPECT_TRUE(shot_frames(fight.stage, "ShotEnemy_00(Clone)", 300).empty());
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                      "Boss_Behaviour: \"Boss of nothing\" names no boss kind; it neither fires nor lasts a hit"),
            log.lines.end());
}

// --- Sleeping and waking ---------------------------------------------------------------------

TEST(BossWaking, SleepsHiddenAndUntouchableThenWakesWithItsChildren) {
  CapturedLog log;
  BossTestWorld stage;
  stage.soldier(kSoldierAt);
  engine::SceneObject& boss = stage.boss("SuperTank", kBossAt);
  stage.step();
  const Boss_Behaviour& b = boss_of(boss);
  EXPECT_FALSE(boss.get<engine::MeshRenderer>()->enabled());
  EXPECT_FALSE(boss.child("Child_01")->get<engine::MeshRenderer>()->enabled());
  // The shot is laid right on the sleeping boss and given two steps to make contact, so health
  // still at its full 10000 means the hit was refused, not missed.
  stage.player_shot(kBossAt, 20);
  stage.step(2);
  EXPECT_FLOAT_EQ(b.H_boss, 10000.0f) << "a sleeping boss takes no hits";
  // Cleared by hand so that finding it true after the wake proves the wake itself set it.
  game::ScreenController_Manager::_buttonIsAvailable = false;  // as the boss prelude left it

  stage.wake(boss);
  EXPECT_TRUE(b.isShooting && b.isFiring);
  EXPECT_TRUE(Boss_Behaviour::BossIsAlive);
  EXPECT_TRUE(boss.get<engine::MeshRenderer>()->enabled());
  for (const char* name : {"Child_01", "Child_02"}) {
    EXPECT_TRUE(boss.child(name)->get<engine::MeshRenderer>()->enabled()) << name;
    EXPECT_TRUE(child_of(boss, name).isShooting) << name;
  }
  EXPECT_TRUE(game::ScreenController_Manager::_buttonIsAvailable) << "the pad works again";
  EXPECT_TRUE(ST_Manager::GateIsOnStage) << "it holds the camera run as a gate does";
  EXPECT_TRUE(ST_Manager::BossIsOnStage);
  EXPECT_NE(stage.managers->get<game::BossGoldRewarding_Behaviour>(), nullptr);
  EXPECT_NE(boss.get<game::Boss_Movement>(), nullptr);
  // Its bar hangs under it, drawn 2.8 x 1.4 as large; a child's under the child, at its own size.
  const engine::SceneObject* bar = stage.world.resolve(b.BOSS_H_UI_Scrollbar_go);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->is_under(boss));
  EXPECT_EQ(bar->get<engine::UiRect>()->scale, glm::vec3(2.8f, 1.4f, 0.0f));
  const engine::SceneObject* child_bar = stage.world.resolve(child_of(boss, "Child_01").BOSSCHILD_H_UI_Scrollbar_go);
  ASSERT_NE(child_bar, nullptr);
  EXPECT_TRUE(child_bar->is_under(*boss.child("Child_01")));
  EXPECT_EQ(child_bar->get<engine::UiRect>()->scale, glm::vec3(1.0f, 1.0f, 0.0f));
  const std::vector<std::string> order = {"BOSS decalres childs",
                                          "BOSS Activates childs",
                                          "CHILD gets active",
                                          "CHILD gets active",
                                          "Gold Rewarding while boss fight STARTED",
                                          "WHOLE BOSS activated from stage trigger front"};
  auto at = log.lines.begin();
  for (const std::string& line : order) {
    at = std::find(at, log.lines.end(), line);
    ASSERT_NE(at, log.lines.end()) << line;
  }

  // The front trigger coming by again wakes nothing twice.
  stage.wake(boss);
  // A second wake must not add another mover, or two of them would drive the same boss.
  EXPECT_EQ(boss.get_all<game::Boss_Movement>().size(), 1u);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "WHOLE BOSS activated from stage trigger front"), 1);
}

// --- Shooting and the turbo --------------------------------------------------------------------

TEST(BossShooting, AfterTenSecondsOfFireTheShotTimerRunsSixTimesAsFastForAThirdOfThat) {
  Fight fight("SuperTank");
  // 22 s cover the whole cycle: about 10 s of normal fire, 3.33 s of turbo, and more than 8 s
  // afterwards in which the normal rate must show again.
  const std::vector<int> at = shot_frames(fight.stage, "ShotEnemy_01(Clone)", 60 * 22);
  // 2.5 s apart for the first 10 s of fire, then 2.5 / 6 s apart for about 3.33 s, then 2.5 again.
  std::vector<int> gaps;
  // gaps[i] lies between shots i and i + 1, so the index of the first fast gap is also the index
  // of the shot that opens it.
  for (std::size_t i = 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
  ASSERT_GE(gaps.size(), 12u);
  EXPECT_NEAR(gaps[1], 150, 1);
  // A limit of 40 frames parts the two rates clearly: normal gaps are 2.5 x 60 = 150 frames, turbo
  // gaps 150 / 6 = 25.
  const auto fast = std::find_if(gaps.begin(), gaps.end(), [](int gap) { return gap < 40; });
  ASSERT_NE(fast, gaps.end()) << "a turbo";
  // The start of the turbo is seen only through the shots around it, so the tolerance is one whole
  // normal interval of 150 frames.
  EXPECT_NEAR(at[fast - gaps.begin()], 600, 150) << "the turbo comes after about 10 s of fire";
  const int turbo_shots = static_cast<int>(std::count_if(gaps.begin(), gaps.end(), [](int gap) { return gap < 40; }));
  // 3.33 s at 2.5 / 6 s a shot makes about 8 fast gaps. The range leaves room for the gaps at
  // either end, which are only partly turbo.
  EXPECT_GE(turbo_shots, 6);
  EXPECT_LE(turbo_shots, 9) << "about 3.33 s at one shot each 0.42 s";
  EXPECT_NEAR(gaps.back(), 150, 1) << "back to the normal rate";
}

TEST(BossShooting, APausedStageHoldsFireAndTurboButAMovingBossDrivesOn) {
  Fight fight("SuperTank");
  // 8 s of fire stay below the 10 s that set off the turbo, so the charge is part full and any
  // change to it during the pause would show.
  fight.stage.step(60 * 8);
  const float charge = fight.b()._turboCounter;
  const float z = fight.boss->position().z;
  ST_Manager::StageIsRunning = false;
  EXPECT_TRUE(shot_frames(fight.stage, "ShotEnemy_01(Clone)", 60 * 5).empty());
  EXPECT_FLOAT_EQ(fight.b()._turboCounter, charge);
  // 5 s at 3.5 units a second make 17.5 units, well over the 10 asked for.
  EXPECT_GT(std::abs(fight.boss->position().z - z), 10.0f) << "3.5 units a second, paused or not";
}

TEST(BossShooting, ChildrenFireSingleShotsFromTheirOwnSpawns) {
  Fight fight("SuperFlak88");
  // The flak's main weapon fires ShotEnemy_02, so this name picks out the children's shots alone.
  // Even at the slowest 2.5 s, each child fires at 2.5 s and 5 s within the 6 s, which makes four.
  const std::vector<int> at = shot_frames(fight.stage, "ShotEnemy_01(Clone)", 60 * 6);
  EXPECT_GE(at.size(), 4u) << "two children, each every 2 to 2.5 s";
  for (const engine::SceneObject* shot : fight.stage.shots_holder->children()) {
    if (shot->name() != "ShotEnemy_01(Clone)") continue;
    // Shots fly along x, so their z is still that of the spawn they left. The absolute value
    // covers the children on both sides.
    EXPECT_NEAR(std::abs(shot->position().z), BossTestWorld::kChildSide, 1e-3f) << "from a child's spawn";
  }
}

// --- Damage ------------------------------------------------------------------------------------

TEST(BossDamage, ShotsCostTheBossTheirPowerCountAHitAndAreSpent) {
  Fight fight("SuperFlak88");
  // Only the id is kept: the shot is destroyed during the step, and a reference to it would
  // dangle.
  const engine::ObjectId shot = fight.stage.player_shot(kBossAt, 25).id();
  fight.stage.step();
  EXPECT_FLOAT_EQ(fight.b().H_boss, 10000.0f - 25.0f);
  EXPECT_EQ(game::Player_Manager::CurrentHits, 1);
  EXPECT_FALSE(fight.stage.world.alive(shot));
  const engine::SceneObject* bar = fight.stage.world.resolve(fight.b().BOSS_H_UI_Scrollbar_go);
  // The bar shows the share of health left, here 9975 / 10000 = 0.9975.
  EXPECT_FLOAT_EQ(bar->get<engine::Scrollbar>()->size(), (10000.0f - 25.0f) / 10000.0f);
}

TEST(BossDamage, EveryPointDealtToAChildIsAlsoTakenOffTheBossWithOneHit) {
  Fight fight("SuperTank", 3, 1.25f);
  // Copied once, because the tank starts to move with the next step while the shot and the blast
  // are both laid at this point.
  const glm::vec3 child_at = fight.boss->child("Child_02")->position();
  fight.stage.player_shot(child_at, 40);
  fight.stage.step();
  EXPECT_FLOAT_EQ(child_of(*fight.boss, "Child_02").H_bossChild, 1250.0f - 40.0f);
  EXPECT_FLOAT_EQ(fight.b().H_boss, 12500.0f - 40.0f);
  EXPECT_EQ(game::Player_Manager::CurrentHits, 1) << "the hit counts through the boss only";

  // A grenade blast over a child hurts both by six times the power.
  fight.stage.trigger("GrenadeExplosion", child_at, glm::vec3(3.0f));
  fight.stage.step();
  // The losses add up from the bullet on: the child is left with 1250 - 40 - 120 = 1090.
  EXPECT_FLOAT_EQ(child_of(*fight.boss, "Child_02").H_bossChild, 1250.0f - 40.0f - 120.0f);
  // The boss is left with 12500 - 160 = 12340. Exact equality also shows that the blast is not
  // charged to the boss a second time on top of the child's share.
  EXPECT_FLOAT_EQ(fight.b().H_boss, 12500.0f - 40.0f - 120.0f);
}

TEST(BossDamage, AChildTakesNoHitInTheFrameOfPauseAfterItsFirstShot) {
  Fight fight("SuperTank");
  BossChild_Behaviour& child = child_of(*fight.boss, "Child_01");
  while (child.isFiring) fight.stage.step();  // its first shot, and the pause begins
  engine::SceneObject& shot = fight.stage.player_shot(fight.boss->child("Child_01")->position(), 50);
  // The contact is reported directly instead of through a step, because a step would move time on
  // past the very frame under test.
  child.on_contact(shot);
  EXPECT_FLOAT_EQ(child.H_bossChild, 1000.0f);
  EXPECT_FLOAT_EQ(fight.b().H_boss, 10000.0f);
}

TEST(BossDamage, ADestroyedChildGoesWithABlastAndLeavesNoReward) {
  Fight fight("SuperTank");
  // 1000 is exactly the child's health at difficulty 1.0, so a child brought to zero is destroyed,
  // with nothing to spare.
  fight.stage.player_shot(fight.boss->child("Child_01")->position(), 1000);
  fight.stage.step();
  EXPECT_EQ(fight.boss->child("Child_01"), nullptr);
  EXPECT_EQ(fight.stage.named("StationaryEnemyExplosion(Clone)").size(), 1u);
  EXPECT_TRUE(fight.stage.world.find_all_with_tag("Reward").empty());
  // The killing blow is shared like any other: 10000 - 1000.
  EXPECT_FLOAT_EQ(fight.b().H_boss, 9000.0f);
  EXPECT_TRUE(fight.b().isShooting) << "the boss fights on";
}

// --- Death ---------------------------------------------------------------------------------------

TEST(BossDeath, TheKillingHitSilencesAllAndTwentyOneBlastsLeadToTheStageClear) {
  // Scene 4 matters at the end, where the stage clear is saved under the key for that stage.
  Fight fight("SuperPSWagen", 4, 1.5f);
  engine::SceneObject& boss = *fight.boss;
  // Half a second of driving gives the body a velocity, so finding it zero after the killing hit
  // means something.
  fight.stage.step(30);
  // With 10 health left, either of the two shots of 20 kills on its own. The second must not start
  // another death chain, which would add blasts to the 21 counted below.
  fight.b().H_boss = 10.0f;
  fight.stage.player_shot(boss.position(), 20);
  fight.stage.player_shot(boss.position() + glm::vec3(0.0f, 0.0f, 2.0f), 20);  // a second blow in the same step
  fight.stage.step();
  // Taken after the killing step. The boss stands still from here on, so the blast offsets are
  // measured from a fixed point.
  const glm::vec3 at = boss.position();
  EXPECT_FALSE(fight.b().isShooting);
  EXPECT_FALSE(Boss_Behaviour::BossIsAlive);
  EXPECT_FALSE(ST_Manager::BossIsOnStage);
  EXPECT_TRUE(ST_Manager::StageIsWon);
  for (const char* name : {"Child_01", "Child_02"}) {
    const BossChild_Behaviour& child = child_of(boss, name);
    EXPECT_FALSE(child.isShooting || child.isFiring) << name;
    EXPECT_EQ(fight.stage.world.resolve(child.BOSSCHILD_H_UI), nullptr) << name << ": its bar is gone";
  }
  EXPECT_EQ(boss.get<game::Boss_Movement>(), nullptr);
  EXPECT_EQ(boss.get<engine::RigidBody>()->velocity, glm::vec3(0.0f)) << "it stands still";
  EXPECT_EQ(boss.child("MainWeapon")->get<game::ShotSpawn_Autoaim_Behaviour>(), nullptr);

  // A blast every 0.2 s around it, the clear after the 21st, 4 s after the killing hit.
  int blasts = 0;
  std::unordered_set<engine::ObjectId> seen;
  // Each blast stays in the world for a while and is met again on later calls, so it is counted by
  // id, once.
  auto count_new_blasts = [&] {
    for (engine::SceneObject* blast : fight.stage.named("StationaryEnemyExplosion(Clone)")) {
      if (!seen.insert(blast->id()).second) continue;
      ++blasts;
      const glm::vec3 off = blast->position() - at;
      EXPECT_GE(off.x, -2.0f);
      EXPECT_LE(off.x, 1.0f);
      EXPECT_GE(off.z, -8.0f);
      EXPECT_LE(off.z, 7.0f);
    }
  };
  int frames = 0;
  // The loop ends when the stage clear takes the soldier off the stage, or at 250 frames if that
  // does not happen.
  for (; frames < 60 * 4 + 10 && ST_Manager::Player01IsOnStage; ++frames) {
    // Counting before the step picks up a blast made by the killing step itself. The call after
    // the loop picks up those of the last step.
    count_new_blasts();
    fight.stage.step();
  }
  count_new_blasts();
  EXPECT_EQ(blasts, 21);
  // 21 blasts have 20 gaps between them: 20 x 0.2 s = 4 s, or 240 frames.
  EXPECT_NEAR(frames, 240, 3) << "4 s";
  EXPECT_FALSE(ST_Manager::Player01IsOnStage) << "the stage clear has begun";
  EXPECT_EQ(fight.stage.settings->get("ArcadeStageComplete4"), 1);
  // The boss goes in the step after the clear, so the reference taken above must not be used from
  // here on. It is looked up by name instead.
  fight.stage.step();
  EXPECT_TRUE(fight.stage.named("SuperPSWagen").empty());
}

TEST(BossDeath, OnceTheBossIsDeadNothingStillFlyingDownsTheSoldier) {
  Fight fight("SuperTank");
  game::Player_Manager::AdrenalineFloat = 10.0f;
  // Called directly, so no shot or damage plays a part and only the state after death is under
  // test.
  fight.b().BossDies();
  fight.stage.step();
  auto* player = fight.stage.managers->get<game::Player_Manager>();
  // Stands for an enemy hit that lands after the boss has died. Had the -50 been applied, the
  // adrenaline could not still be 10.
  player->world().start_routine(*player, player->PlayerHitIEnumerator(-50.0f));
  fight.stage.step();
  EXPECT_FLOAT_EQ(game::Player_Manager::AdrenalineFloat, 10.0f);
  EXPECT_TRUE(ST_Manager::Player01IsOnStage);
}

// --- Movement ------------------------------------------------------------------------------------

TEST(BossMovement, TheSuperTankDrivesAcrossAndTurnsAtTheLaneEdgeAndObstacles) {
  Fight fight("SuperTank");
  fight.stage.step(60);
  EXPECT_NEAR(fight.boss->position().z, 3.5f, 0.1f);
  // The tank drives towards +z, so the limit is laid 6 units ahead of it, at about z 9.5.
  fight.stage.trigger("StageLimits", fight.boss->position() + glm::vec3(0.0f, 0.0f, 6.0f));
  fight.stage.step(61);
  // Without a turn it would be near z 7 by now, after another second at 3.5 units a second.
  EXPECT_LT(fight.boss->position().z, 3.5f) << "turned back";
}

TEST(BossMovement, TheSuperPSWagenRollsAlongItsHeadingAndTurnsEveryFourSeconds) {
  Fight fight("SuperPSWagen");
  engine::SceneObject& boss = *fight.boss;
  fight.stage.step(60);
  // Only the speed is compared, since the heading need not follow an axis.
  EXPECT_NEAR(glm::length(boss.get<engine::RigidBody>()->velocity), 3.5f, 1e-4f);
  const glm::vec3 start = boss.position();
  fight.stage.step(120);
  const glm::vec3 out = boss.position();
  // The start was taken at 1 s and the far point at 3 s, 7 units on. The turn comes at 4 s, so by
  // 7 s the car has rolled one second further out and three back, which brings it close to the
  // start again.
  fight.stage.step(60 * 4);
  EXPECT_NEAR(glm::length(out - start), 7.0f, 0.2f);
  EXPECT_LT(glm::length(boss.position() - start), glm::length(out - start)) << "on its way back";
}

TEST(BossMovement, TheFlakAndTheTowersStandStill) {
  for (const char* kind : {"SuperFlak88", "ThreeTowers"}) {
    Fight fight(kind);
    fight.stage.step(120);
    // Compared exactly, with no tolerance: a boss that stands still must not have its position
    // touched at all. At the speed of the moving bosses, 120 frames would be 7 units.
    EXPECT_EQ(fight.boss->position(), kBossAt) << kind;
  }
}

// --- Gold rain -----------------------------------------------------------------------------------

TEST(BossGold, EveryThreePointTwoSecondsOfRunningStageAGoldFallsBesideTheSoldier) {
  Fight fight("SuperFlak88");
  // 3.2 s are 192 frames, so this stops at 188, just short of the first drop.
  fight.stage.step(static_cast<int>(3.2f * 60.0f) - 4);
  EXPECT_TRUE(fight.stage.named("Rewards_Gold(Clone)").empty());
  ST_Manager::StageIsRunning = false;
  // If the timer ran on during these 120 frames, it would pass 192 and a gold would fall.
  fight.stage.step(120);
  EXPECT_TRUE(fight.stage.named("Rewards_Gold(Clone)").empty()) << "the rain waits while the stage stands";
  ST_Manager::StageIsRunning = true;
  // 188 + 6 = 194 frames of running stage, just past the first interval. The time gathered before
  // the pause has to be kept for this to hold.
  fight.stage.step(6);
  ASSERT_EQ(fight.stage.named("Rewards_Gold(Clone)").size(), 1u);
  // Twenty more intervals, 20 x 192 frames, bring the total to 21. The 30 extra frames absorb
  // rounding but are far too few for a 22nd drop.
  fight.stage.step(static_cast<int>(3.2f * 60.0f * 20) + 30);
  const std::vector<engine::SceneObject*> gold = fight.stage.named("Rewards_Gold(Clone)");
  EXPECT_EQ(gold.size(), 21u);
  int left = 0;
  for (const engine::SceneObject* drop : gold) {
    EXPECT_FLOAT_EQ(drop->position().x, kSoldierAt.x) << "at the soldier's x";
    EXPECT_FLOAT_EQ(drop->position().y, 1.6f) << "at its own height";
    EXPECT_TRUE(drop->position().z == -20.0f || drop->position().z == 8.0f);
    left += drop->position().z == -20.0f;
  }
  // Anything from 4 to 17 of the 21 passes. The side is random, so the test asks only that both
  // sides come up often enough.
  EXPECT_GT(left, 3);
  EXPECT_LT(left, 18) << "either side by chance";
}

TEST(BossGold, NothingFallsWhileNoSoldierIsOnTheStage) {
  // Down (his object gone in the second before the menu) or taken off by the stage clear (his
  // object kept, inactive): no soldier to drop beside.
  for (const bool cleared : {false, true}) {
    // A new fight for each case, so neither the timer nor the soldier's state carries over.
    Fight fight("SuperFlak88");
    engine::SceneObject* soldier = fight.stage.world.resolve(ST_Manager::Player01);
    if (cleared) {
      // The object still exists and its id can still be resolved, so finding the soldier is not
      // enough to tell that he is on the stage.
      soldier->set_active(false);
    } else {
      fight.stage.world.remove(*soldier);
    }
    // Set by hand, because the lines above change only the object and do not go through the game's
    // own death or stage clear.
    ST_Manager::Player01IsOnStage = false;
    // 7 s hold two full intervals of 3.2 s, so a rain that was still running would have dropped
    // gold twice.
    fight.stage.step(60 * 7);
    EXPECT_TRUE(fight.stage.named("Rewards_Gold(Clone)").empty()) << (cleared ? "after the clear" : "after a death");
  }
}

}  // namespace
