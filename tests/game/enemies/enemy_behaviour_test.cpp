// Enemies: the burst counter, sleeping and waking with the drives it starts, the fortress
// soldier's walk, damage and death with their rewards, the health bar, stage-variant textures,
// and a gate that holds the camera run until it falls.
#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_rect.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/stage_texture_key.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/CameraBlocker_Behaviour.h"
#include "game/stage/ST_Manager.h"
#include "tests/game/enemies/enemy_test_world.h"

namespace {

using game::Enemy_Behaviour;
using game::ST_Manager;
using game::testing::EnemyTestWorld;

constexpr glm::vec3 kAhead{-60.0f, 0.0f, 0.0f};  // where enemies stand, ahead of the soldier
constexpr glm::vec3 kFarAway{500.0f, 0.0f, 500.0f};

// Wakes the enemy the way a stage does: the front trigger sweeps onto it.
void wake(EnemyTestWorld& stage, engine::SceneObject& enemy) {
  // The trigger starts far off so that the first step runs the enemy untouched and still asleep.
  // Moving it afterwards makes the contact begin in the second step. Each call adds another front
  // trigger and leaves it where the enemy stood.
  engine::SceneObject& front = stage.trigger("StageTriggerFront", kFarAway, glm::vec3(10.0f));
  stage.step();
  front.set_position(enemy.position());
  stage.step();
}

// Frames (counted from 0) in which the enemy's bullets appear in the shots holder.
std::vector<int> shot_frames(EnemyTestWorld& stage, int frames) {
  std::vector<int> at;
  // A bullet stays under the holder for many frames, so ids make it count once, in the frame it is
  // first seen. The set starts empty on each call, so bullets already in the holder are reported
  // as frame 0.
  std::unordered_set<engine::ObjectId> seen;
  for (int frame = 0; frame < frames; ++frame) {
    stage.step();
    for (const engine::SceneObject* shot : stage.shots_holder->children()) {
      if (shot->name() == "ShotEnemy_00(Clone)" && seen.insert(shot->id()).second) at.push_back(frame);
    }
  }
  return at;
}

// Shots grouped into bursts: a gap longer than 1.5 times the shortest gap starts a new one.
std::vector<int> burst_sizes(const std::vector<int>& frames) {
  std::vector<int> sizes;
  if (frames.empty()) return sizes;
  // With frames 36, 72, 108 and 252 the gaps are 36, 36 and 144. The shortest is 36, the limit is
  // 54, and the result is {3, 1}. A single shot never enters the second loop, so this huge start
  // value is never multiplied. If all gaps are equal, everything counts as one burst, so the input
  // must hold at least one gap inside a burst.
  int shortest = 1 << 30;
  for (std::size_t i = 1; i < frames.size(); ++i) shortest = std::min(shortest, frames[i] - frames[i - 1]);
  sizes.push_back(1);
  for (std::size_t i = 1; i < frames.size(); ++i) {
    if (frames[i] - frames[i - 1] > shortest * 3 / 2) {
      sizes.push_back(1);
    } else {
      sizes.back() += 1;
    }
  }
  return sizes;
}

struct BurstCase {
  const char* name;
  std::vector<int> bursts;  // shots per burst, in order
};

// GoogleTest finds this operator through the type's namespace and prints the kind's name when a
// case fails, instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BurstCase& c) { return out << c.name; }

class EnemyBurstTest : public ::testing::TestWithParam<BurstCase> {};

TEST_P(EnemyBurstTest, FirstBurstIsFullAndEveryLaterOneIsOneShotShorter) {
  EnemyTestWorld stage(1, 1.0f);
  engine::SceneObject& enemy = stage.enemy(GetParam().name, kAhead);
  wake(stage, enemy);
  // Three bursts, stopping halfway through the third pause, at difficulty 1.
  const Enemy_Behaviour& shooter = *enemy.get<Enemy_Behaviour>();
  // Bursts of n, n - 1 and n - 1 shots make 3n - 2 in all. The bunker, with n = 4, fires 4 + 3 + 3
  // = 10. The time allows one shot interval for each of them and two full pauses. The extra half
  // pause leaves room for rounding at both ends: the third burst is complete and the fourth has
  // not begun.
  const float shots = static_cast<float>(3 * shooter.numberOfShots - 2);
  const float seconds = shots * shooter.intervalBetweenShots + 2.5f * shooter.intervalBetweenBurst;
  const int frames = static_cast<int>(seconds * 60.0f);
  EXPECT_EQ(burst_sizes(shot_frames(stage, frames)), GetParam().bursts);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyBurstTest,
                         ::testing::Values(BurstCase{"Enemy_Bunker", {4, 3, 3}},
                                           BurstCase{"Enemy_MachineGunNest", {6, 5, 5}},
                                           BurstCase{"Enemy_PSWagen (1)", {3, 2, 2}}));

TEST(EnemyBurst, SingleShotKindFiresAgainOneFrameLaterThenSteadily) {
  EnemyTestWorld stage(1, 1.0f);
  engine::SceneObject& turret = stage.enemy("Enemy_Turret", kAhead);
  wake(stage, turret);
  const std::vector<int> at = shot_frames(stage, 60 * 10);
  // This has to be an ASSERT, because the lines below index the first three shots and would read
  // past the end of a shorter list.
  ASSERT_GE(at.size(), 4u);
  // The interval is measured between the second and third shots, since the first gap is one frame
  // longer. At 60 frames a second 2.4 s is 144 frames.
  const int interval = at[2] - at[1];  // 2.4 s at difficulty 1
  EXPECT_NEAR(interval, 144, 1);
  EXPECT_EQ(at[1] - at[0], interval + 1);  // the one-frame pause after the first shot
  for (std::size_t i = 2; i + 1 < at.size(); ++i) EXPECT_EQ(at[i + 1] - at[i], interval) << "shot " << i;
}

TEST(EnemyBurst, PausedStageFreezesEveryTimer) {
  EnemyTestWorld stage;
  engine::SceneObject& bunker = stage.enemy("Enemy_Bunker", kAhead);
  wake(stage, bunker);
  const Enemy_Behaviour& shooter = *bunker.get<Enemy_Behaviour>();
  stage.step(10);
  // The timer is read after ten running frames, so it is caught in mid-count and a reset to zero
  // would be noticed as well as an advance.
  const float timer = shooter.repetitionTimer;
  ST_Manager::StageIsRunning = false;
  // The helper would report a bullet already in the holder as frame 0, so an empty result also
  // shows that none was fired in the ten frames before the pause.
  EXPECT_TRUE(shot_frames(stage, 120).empty());
  EXPECT_FLOAT_EQ(shooter.repetitionTimer, timer);
}

TEST(EnemyKinds, ParametersFollowTheNameAndTheDifficulty) {
  EnemyTestWorld stage(2, 1.5f);
  struct Expected {
    const char* name;
    bool human;
    float health;
    int shots;
    float shot_interval;
    float burst_pause;
  };
  // Difficulty 1.5 raises health and shortens the waits. A bunker's 70 becomes 105, the gate's
  // 1500 becomes 2250, and the turret's 2.4 s between shots becomes 1.6 s.
  const Expected kinds[] = {
      {"Enemy_Bunker", false, 105.0f, 4, 0.4f, 1.2f},
      {"Enemy_Flak88", false, 105.0f, 1, 2.8f, 0.0f},
      {"Enemy_MachineGunNest", false, 105.0f, 6, 0.1f, 2.2667f},
      {"Enemy_Turret", false, 105.0f, 1, 1.6f, 0.0f},
      {"Enemy_Tank", false, 105.0f, 1, 2.2667f, 0.0f},
      {"Enemy_PanzerS", false, 97.5f, 1, 2.4667f, 0.0f},
      {"Enemy_PSWagen", false, 97.5f, 3, 0.25f, 2.6667f},
      {"Enemy_Gate", false, 2250.0f, 3, 0.3f, 1.0f},
  };
  for (const Expected& kind : kinds) {
    // None of these enemies is woken, so one step is enough to fill in the parameters, and they
    // can all stand on the same spot without firing.
    engine::SceneObject& enemy = stage.enemy(kind.name, kAhead);
    stage.step();
    const Enemy_Behaviour& e = *enemy.get<Enemy_Behaviour>();
    EXPECT_EQ(e.IsHuman, kind.human) << kind.name;
    EXPECT_FLOAT_EQ(e.Health, kind.health) << kind.name;
    EXPECT_FLOAT_EQ(e.Health_orig, kind.health) << kind.name;
    EXPECT_EQ(e.numberOfShots, kind.shots) << kind.name;
    EXPECT_NEAR(e.intervalBetweenShots, kind.shot_interval, 1e-3f) << kind.name;
    EXPECT_NEAR(e.intervalBetweenBurst, kind.burst_pause, 1e-3f) << kind.name;
    EXPECT_FALSE(e.isShooting) << kind.name;
  }
  // Each soldier draws its own interval once, within [3.5, 5].
  std::set<float> drawn;
  // Eight soldiers are drawn because the value is random: each must lie in the range, and at least
  // two must differ, which a constant interval would fail.
  for (int i = 0; i < 8; ++i) {
    engine::SceneObject& soldier = stage.enemy("Enemy_Soldier (" + std::to_string(i) + ")", kAhead);
    stage.step();
    const Enemy_Behaviour& e = *soldier.get<Enemy_Behaviour>();
    EXPECT_TRUE(e.IsHuman);
    EXPECT_FLOAT_EQ(e.Health, 60.0f);
    EXPECT_GE(e.intervalBetweenShots, 3.5f);
    EXPECT_LE(e.intervalBetweenShots, 5.0f);
    drawn.insert(e.intervalBetweenShots);
  }
  EXPECT_GT(drawn.size(), 1u);
}

// Bullets or shells, and a light, middle or heavy flash, sound and speaker to go with them.
TEST(EnemyKinds, EachKindFiresItsOwnShotWithTheFlashSoundAndSpeakerOfItsWeight) {
  // The shots, flashes and speakers must be in the registries before the first enemy is stepped,
  // since each enemy's choice is read straight after its first step. ShotEnemy_00 comes with the
  // stage.
  EnemyTestWorld stage;
  game::RS_Manager::ShotEnemy_01 = stage.world.create_template("ShotEnemy_01").id();
  game::RS_Manager::FlareLight_Low = stage.world.create_template("FlareLight_Low").id();
  game::RS_Manager::FlareLight_Middle = stage.world.create_template("FlareLight_Middle").id();
  game::RS_Manager::FlareLight_Heavy = stage.world.create_template("FlareLight_Heavy").id();
  game::AUD_Manager::EnemyShot_Low_Speaker = stage.world.create_object("EnemyShot_Low_Speaker").id();
  game::AUD_Manager::EnemyShot_Middle_Speaker = stage.world.create_object("EnemyShot_Middle_Speaker").id();
  game::AUD_Manager::EnemyShot_Heavy_Speaker = stage.world.create_object("EnemyShot_Heavy_Speaker").id();
  // An id that resolves to nothing becomes the text "none", so a missing shot or speaker fails as
  // a readable mismatch rather than as a null pointer.
  auto name_of = [&](engine::ObjectId id) {
    const engine::SceneObject* object = stage.world.resolve(id);
    return object ? object->name() : std::string("none");
  };
  struct Expected {
    const char* name;
    const char* shot;
    // This field is a std::string because the checks write "FlareLight_" + kind.weight, and two
    // plain character pointers cannot be added.
    std::string weight;
  };
  const Expected kinds[] = {
      {"Enemy_Bunker", "ShotEnemy_00", "Middle"},      {"Enemy_Flak88", "ShotEnemy_01", "Heavy"},
      {"Enemy_MachineGunNest", "ShotEnemy_00", "Low"}, {"Enemy_Turret", "ShotEnemy_00", "Low"},
      {"Enemy_Tank", "ShotEnemy_01", "Heavy"},         {"Enemy_PanzerS", "ShotEnemy_01", "Heavy"},
      {"Enemy_PSWagen", "ShotEnemy_00", "Low"},        {"Enemy_Gate", "ShotEnemy_01", "Heavy"},
      {"Enemy_Soldier (1)", "ShotEnemy_00", "Low"},
  };
  for (const Expected& kind : kinds) {
    engine::SceneObject& enemy = stage.enemy(kind.name, kAhead);
    stage.step();
    const Enemy_Behaviour& e = *enemy.get<Enemy_Behaviour>();
    EXPECT_EQ(name_of(e.Shot), kind.shot) << kind.name;
    EXPECT_EQ(name_of(e.ShotFlare), "FlareLight_" + kind.weight) << kind.name;
    EXPECT_EQ(e.ShotSound, "EnemyShot_" + kind.weight + "_Sound") << kind.name;
    EXPECT_EQ(name_of(e.ShotSpeaker), "EnemyShot_" + kind.weight + "_Speaker") << kind.name;
  }
}

TEST(EnemyKinds, ANameWithoutAKindNeitherFiresNorCrashes) {
  EnemyTestWorld stage;
  engine::SceneObject& odd = stage.enemy("Enemy_Scarecrow", kAhead);
  wake(stage, odd);
  EXPECT_TRUE(shot_frames(stage, 30).empty());
  stage.player_shot(kAhead, 20);
  stage.step(2);
  EXPECT_TRUE(stage.named("Enemy_Scarecrow").empty());  // no health: the first hit ends it
}

TEST(EnemyWaking, SleepsUntouchableUntilTheFrontTriggerReachesIt) {
  EnemyTestWorld stage;
  engine::SceneObject& bunker = stage.enemy("Enemy_Bunker", kAhead);
  stage.step();
  const Enemy_Behaviour& e = *bunker.get<Enemy_Behaviour>();
  EXPECT_FALSE(bunker.get<engine::MeshRenderer>()->enabled());
  EXPECT_FALSE(bunker.child("Weapon")->get<engine::MeshRenderer>()->enabled()) << "no part of it shows";
  // The bullet is put right on the sleeping bunker. Both the untouched 70 health and the surviving
  // bullet are checked, since an enemy could ignore the damage and still swallow the shot.
  const engine::ObjectId shot = stage.player_shot(kAhead, 20).id();
  stage.step(2);
  EXPECT_FLOAT_EQ(e.Health, 70.0f);
  EXPECT_TRUE(stage.world.alive(shot));  // a sleeping enemy lets shots through
  EXPECT_TRUE(stage.bars_holder->children().empty());

  wake(stage, bunker);
  EXPECT_TRUE(e.isShooting);
  EXPECT_TRUE(bunker.get<engine::MeshRenderer>()->enabled());
  EXPECT_TRUE(bunker.child("Weapon")->get<engine::MeshRenderer>()->enabled());
  ASSERT_EQ(stage.bars_holder->children().size(), 1u);
  const engine::SceneObject* bar = stage.bars_holder->children()[0]->child("Canvas/EN_H_Scrollbar");
  ASSERT_NE(bar, nullptr);
  // The scrollbar's size is the share of health left, so a newly woken enemy shows 1.
  EXPECT_FLOAT_EQ(bar->get<engine::Scrollbar>()->size(), 1.0f);
  EXPECT_EQ(bar->get<engine::UiRect>()->size, glm::vec2(90.0f, 25.0f));
}

TEST(EnemyWaking, HealthBarFollowsTheEnemy80PixelsAboveItsScreenPoint) {
  EnemyTestWorld stage;
  engine::SceneObject& bunker = stage.enemy("Enemy_Bunker", kAhead);
  wake(stage, bunker);
  // The bunker moves after its bar has been made, so a bar placed once on waking and never updated
  // would fail. The shift runs along both x and z to change the projected point.
  bunker.set_position(kAhead + glm::vec3(-7.0f, 0.0f, -12.0f));
  stage.step();
  const Enemy_Behaviour& e = *bunker.get<Enemy_Behaviour>();
  const engine::Camera& camera = *engine::Camera::main(stage.world);
  // The expected point is worked out here from the camera as it stands after the step, for a 1280
  // by 720 screen. Screen y grows upwards, which is why 80 is added to put the bar above the
  // enemy.
  const glm::vec3 projected = engine::world_to_screen(camera, bunker.position(), 1280.0f, 720.0f);
  EXPECT_NEAR(e.HealthbarPositionOnScreen.x, projected.x, 0.01f);
  EXPECT_NEAR(e.HealthbarPositionOnScreen.y, projected.y + 80.0f, 0.01f);
  const engine::SceneObject* bar = stage.world.resolve(e.EN_H_UI_Scrollbar_go);
  ASSERT_NE(bar, nullptr);
  const glm::vec2 shown = bar->get<engine::UiRect>()->screen_position();
  EXPECT_NEAR(shown.x, e.HealthbarPositionOnScreen.x, 0.5f);
  EXPECT_NEAR(shown.y, e.HealthbarPositionOnScreen.y, 0.5f);
}

TEST(EnemyWaking, WokenTankDrivesAcrossTheLaneOnlyWhileTheStageRuns) {
  EnemyTestWorld stage;
  engine::SceneObject& tank = stage.enemy("Enemy_Tank", kAhead);
  wake(stage, tank);
  // The start is read after waking, so any distance covered during the wake itself is left out.
  const float start = tank.position().z;
  stage.step(30);
  // Thirty frames are half a second, so 8 units a second give 4 units towards -z. The tolerance of
  // 0.2 covers one frame of travel, about 0.13.
  EXPECT_NEAR(tank.position().z, start - 8.0f * 0.5f, 0.2f);
  ST_Manager::StageIsRunning = false;
  const float paused = tank.position().z;
  stage.step(30);
  EXPECT_FLOAT_EQ(tank.position().z, paused);
}

// An armoured car backs away along its own forward axis in arcade stages and turns at what
// stands in its way; in the fortress it drives forward, at the barriers, and nothing turns it.
TEST(EnemyWaking, ArmouredCarDrivesAtItsDifficultysSpeedAndTurnsOnlyInArcadeStages) {
  struct Case {
    int scene;
    float difficulty;
    float speed;  // along the car's forward axis
  };
  // The cases cover three rules. In scene 1, 3 x 1.1 gives 3.3, driven backwards. In scene 4, 3 x
  // 4 would be 12, but the speed is held at 9. In scene 5 the sign is positive, so the car drives
  // forwards.
  for (const Case& c : {Case{1, 1.1f, -3.3f}, Case{4, 4.0f, -9.0f}, Case{5, 1.0f, 3.0f}}) {
    EnemyTestWorld stage(c.scene, c.difficulty);
    engine::SceneObject& car = stage.enemy("Enemy_PSWagen (1)", kAhead);
    car.set_euler({0.0f, 90.0f, 0.0f});  // forward is +x, towards the soldier
    // The body is added before the car wakes because the drive is observed as this body's
    // velocity.
    const engine::RigidBody& body = car.add<engine::RigidBody>();
    wake(stage, car);
    EXPECT_NEAR(body.velocity.x, c.speed, 1e-4f) << "scene " << c.scene;
    EXPECT_NEAR(body.velocity.z, 0.0f, 1e-4f) << "scene " << c.scene;

    // Each of these turns it back in an arcade stage; a pickup never does.
    const bool turns = c.scene != 5;
    // The expected speed carries over from one obstacle to the next. In scene 1 it runs -3.3, 3.3,
    // -3.3, 3.3, -3.3, and the reward at the end leaves it at -3.3. In scene 5 it stays at 3.
    float expected = c.speed;
    const char* in_the_way[][2] = {{"StageLimits_Left", "StageLimits"},
                                   {"Obstacle_Hedgehogs", "Obstacle"},
                                   {"Enemy_Bunker (3)", "Enemy"},
                                   {"Camera_Blocker (1)", ""},
                                   {"Rewards_Gold(Clone)", "Reward"}};
    for (const auto& [name, tag] : in_the_way) {
      // Each thing is placed where the car is now, since the car keeps moving between rounds. The
      // camera blocker has an empty tag, so only its name can identify it.
      engine::SceneObject& thing = stage.trigger(tag, car.position());
      thing.set_name(name);
      stage.step();
      if (turns && std::string(tag) != "Reward") expected = -expected;
      EXPECT_NEAR(body.velocity.x, expected, 1e-4f) << "scene " << c.scene << ", " << name;
      // Removing the thing and taking another step ends the contact, so the next one is met as a
      // new obstacle and a single touch is not counted twice.
      stage.world.remove(thing);
      stage.step();
    }
    ST_Manager::StageIsRunning = false;
    stage.step();
    EXPECT_EQ(body.velocity, glm::vec3(0.0f)) << "it stands still while the stage is paused";
  }
}

// A fortress soldier walks towards the barriers at min(3 x difficulty, 8) units a second until
// it reaches one, where it stands and fires on, or until it falls, where its body stays.
TEST(EnemyFortress, SoldierWalksToTheBarriersUntilItStandsThereOrFalls) {
  // The two difficulties fall on either side of the limit: 3 x 1 gives 3, while 3 x 3 = 9 is cut
  // to 8.
  for (const float difficulty : {1.0f, 3.0f}) {
    EnemyTestWorld stage(5, difficulty);
    engine::SceneObject& soldier = stage.enemy("Enemy_Soldier(Clone)", kAhead);
    stage.step(2);
    Enemy_Behaviour& e = *soldier.get<Enemy_Behaviour>();
    ASSERT_TRUE(e.isShooting) << "a fortress enemy wakes at once";
    const engine::Animator& animator = *soldier.get<engine::Animator>();
    EXPECT_TRUE(animator.get_bool("IsRunning"));
    const float start = soldier.position().x;
    // Sixty frames are one second, so the distance covered equals the speed.
    stage.step(60);
    EXPECT_NEAR(soldier.position().x - start, std::min(3.0f * difficulty, 8.0f), 0.01f) << "at " << difficulty;

    // No barrier stands in this world, so the test makes the call itself to bring the soldier to a
    // halt.
    e._soldierMovementStops();
    EXPECT_FALSE(animator.get_bool("IsRunning"));
    EXPECT_TRUE(animator.get_bool("IsIdleing"));
    const float stopped = soldier.position().x;
    stage.step(30);
    EXPECT_FLOAT_EQ(soldier.position().x, stopped);
    EXPECT_TRUE(e.isShooting) << "it stands at the barrier and fires on";
  }
  // Death needs a new stage, because the soldier above has already stopped and its standing still
  // would prove nothing. One second is also short enough for the body to be there still, so the
  // reference remains valid.
  EnemyTestWorld stage(5);
  engine::SceneObject& soldier = stage.enemy("Enemy_Soldier(Clone)", kAhead);
  stage.step(2);
  soldier.get<Enemy_Behaviour>()->EnemyDies();
  const float fell = soldier.position().x;
  stage.step(60);
  EXPECT_FLOAT_EQ(soldier.position().x, fell) << "the body stays where it fell";
}

TEST(EnemyWaking, GateBarIsWiderAndATurretWokenBesideAStandingGateHasDoubleHealth) {
  EnemyTestWorld stage;
  engine::SceneObject& gate = stage.enemy("Enemy_Gate", kAhead);
  // The turret stands 20 units further on so that it can be woken separately. The order matters:
  // the gate has to be awake and on the stage before the turret wakes, or the turret would keep
  // its plain 70.
  engine::SceneObject& turret = stage.enemy("Enemy_Turret (1)", kAhead + glm::vec3(-20.0f, 0.0f, 8.0f));
  wake(stage, gate);
  EXPECT_TRUE(ST_Manager::GateIsOnStage);
  const engine::SceneObject* bar = stage.world.resolve(gate.get<Enemy_Behaviour>()->EN_H_UI_Scrollbar_go);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->get<engine::UiRect>()->scale, glm::vec3(2.8f, 1.4f, 0.0f));
  wake(stage, turret);
  const Enemy_Behaviour& guard = *turret.get<Enemy_Behaviour>();
  EXPECT_FLOAT_EQ(guard.Health, 140.0f);
  // The full value is doubled along with the current one. The bar shows one divided by the other,
  // so it still starts full.
  EXPECT_FLOAT_EQ(guard.Health_orig, 140.0f);
}

TEST(EnemyDamage, MachineConsumesTheBulletSoldierLetsItFlyOn) {
  EnemyTestWorld stage;
  engine::SceneObject& bunker = stage.enemy("Enemy_Bunker", kAhead);
  // Thirty units across the lane keep the two apart, so each bullet meets only the enemy it is
  // meant for.
  engine::SceneObject& soldier = stage.enemy("Enemy_Soldier (1)", kAhead + glm::vec3(0.0f, 0.0f, 30.0f));
  wake(stage, bunker);
  wake(stage, soldier);
  // With the hits tutorial marked as played, the first hit does not stop the stage. The tests
  // below that land hits set it for the same reason.
  game::Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = true;
  const engine::ObjectId at_bunker = stage.player_shot(bunker.position(), 25).id();
  const engine::ObjectId at_soldier = stage.player_shot(soldier.position(), 25).id();
  stage.step();
  // The same power of 25 leaves the bunker 70 - 25 = 45 and the soldier 40 - 25 = 15.
  EXPECT_FLOAT_EQ(bunker.get<Enemy_Behaviour>()->Health, 45.0f);
  EXPECT_FLOAT_EQ(soldier.get<Enemy_Behaviour>()->Health, 15.0f);
  EXPECT_FALSE(stage.world.alive(at_bunker));
  EXPECT_TRUE(stage.world.alive(at_soldier));
  EXPECT_EQ(game::Player_Manager::CurrentHits, 2) << "each damage counts a hit for the combo";
  // The hit flash, then the rest colour.
  EXPECT_EQ(bunker.get<engine::MeshRenderer>()->material.color, (engine::Color{5, 5, 5, 1}));
  EXPECT_EQ(soldier.child("Mesh_Head")->get<engine::MeshRenderer>()->material.color, (engine::Color{5, 5, 5, 1}));
  const engine::SceneObject* handle = stage.world.resolve(bunker.get<Enemy_Behaviour>()->EN_H_UI_BarHandle_go);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle->get<engine::Image>()->color, (engine::Color{1, 1, 1, 1})) << "the bar flashes white";
  // Eight frames are about 0.13 s, long enough for both the body and the bar to return to their
  // rest colours.
  stage.step(8);
  EXPECT_EQ(bunker.get<engine::MeshRenderer>()->material.color, (engine::Color{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_EQ(handle->get<engine::Image>()->color, (engine::Color{1, 0, 0, 1}));
  const engine::SceneObject* bar = stage.world.resolve(bunker.get<Enemy_Behaviour>()->EN_H_UI_Scrollbar_go);
  EXPECT_NEAR(bar->get<engine::Scrollbar>()->size(), 45.0f / 70.0f, 1e-5f);
}

TEST(EnemyDamage, FirstHitInAnArcadeStageStopsTheStageForTheHitsTutorialButNeverInTheFortress) {
  for (int scene : {1, 5}) {
    EnemyTestWorld stage(scene);
    stage.soldier({0.0f, 0.0f, 0.0f});  // tutorials show only with a soldier on the stage
    // This test relies on the tutorial not having been played, so it leaves the flag alone. The
    // panel must be registered under "HitsCounter" for its clone to appear and be counted.
    engine::SceneObject& panel = stage.world.create_template("Tutorial_HitsCounter");
    game::RS_Manager::Tutorial_Dictionary["HitsCounter"] = panel.id();
    engine::SceneObject& bunker = stage.enemy("Enemy_Bunker", kAhead);
    wake(stage, bunker);
    stage.player_shot(kAhead, 10);
    stage.step();
    EXPECT_EQ(ST_Manager::StageIsRunning, scene == 5) << "scene " << scene;
    EXPECT_EQ(stage.named("Tutorial_HitsCounter(Clone)").size(), scene == 5 ? 0u : 1u) << "scene " << scene;
    // The hit that stops the stage still costs its 10, so 70 becomes 60 in both scenes.
    EXPECT_FLOAT_EQ(bunker.get<Enemy_Behaviour>()->Health, 60.0f) << "scene " << scene;
  }
}

TEST(EnemyDamage, PausedStageStillTakesDamageAndGrenadeBlastsDealSixTimesThePower) {
  EnemyTestWorld stage;
  game::Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = true;
  engine::SceneObject& gate = stage.enemy("Enemy_Gate", kAhead);
  wake(stage, gate);
  ST_Manager::StageIsRunning = false;
  stage.trigger("GrenadeExplosion", kAhead, glm::vec3(6.0f));
  stage.step();
  // The blast takes 6 x 20 = 120 and leaves 1380. It counts as a single hit for the combo however
  // much it takes.
  EXPECT_FLOAT_EQ(gate.get<Enemy_Behaviour>()->Health, 1500.0f - 6.0f * 20.0f);
  EXPECT_EQ(game::Player_Manager::CurrentHits, 1);
}

struct DeathCase {
  const char* name;
  int scene;
  const char* reward;  // what it leaves, "" for nothing
  float reward_delay;  // seconds after the killing hit
};

std::ostream& operator<<(std::ostream& out, const DeathCase& c) { return out << c.name << " in scene " << c.scene; }

class EnemyDeathTest : public ::testing::TestWithParam<DeathCase> {};

TEST_P(EnemyDeathTest, KillingHitLeavesTheRewardOfItsKindAndTakesTheBarAway) {
  const DeathCase& c = GetParam();
  EnemyTestWorld stage(c.scene);
  game::Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = true;
  engine::SceneObject& enemy = stage.enemy(c.name, kAhead);
  wake(stage, enemy);
  // 5000 is more than the health of any kind listed, the gate's 1500 included, so one bullet kills
  // every case.
  stage.player_shot(kAhead, 5000);
  stage.step();
  // The bar may be gone already or only marked for removal at the end of this step; either counts
  // as taken away.
  EXPECT_TRUE(stage.bars_holder->children().empty() || stage.bars_holder->children()[0]->pending_removal());
  const std::string dropped = std::string(c.reward) + "(Clone)";
  // The check stops two frames short of the delay, and the four steps further down carry it two
  // frames past. For the soldier's 1.8 s that means 106 frames without a reward, then exactly one
  // by frame 110.
  const int before = static_cast<int>(c.reward_delay * 60.0f) - 2;
  stage.step(before);
  // A reward without a delay drops with the killing hit, so its absence can be checked only for
  // the delayed ones.
  if (c.reward_delay > 0.0f) {
    EXPECT_TRUE(stage.named(dropped).empty());
  }
  stage.step(4);
  EXPECT_EQ(stage.named(dropped).size(), 1u);
  EXPECT_EQ(stage.world.find_all_with_tag("Reward").size(), 1u) << "one reward, and only that one";
  // Thirty more frames bring the total to about 141 since the hit, past the 120 for which a
  // soldier's body stays.
  stage.step(30);
  EXPECT_TRUE(stage.named(c.name).empty());
}

// In the fortress every enemy leaves the empty reward: the waves hand out their own.
INSTANTIATE_TEST_SUITE_P(Kinds, EnemyDeathTest,
                         ::testing::Values(DeathCase{"Enemy_Bunker", 1, "Rewards_AdrenalineBox", 0.0f},
                                           DeathCase{"Enemy_Gate", 1, "Rewards_Power", 0.0f},
                                           DeathCase{"Enemy_Soldier (4)", 1, "Rewards_Gold", 1.8f},
                                           DeathCase{"Enemy_PSWagen(Clone)", 5, "Rewards_Empty", 0.0f},
                                           DeathCase{"Enemy_Soldier(Clone)", 5, "Rewards_Empty", 1.8f}));

TEST(EnemyDeath, SoldierFallsWithOneOfFiveDeathsAndTakesNoMoreContacts) {
  EnemyTestWorld stage;
  game::Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = true;
  engine::SceneObject& soldier = stage.enemy("Enemy_Soldier", kAhead);
  wake(stage, soldier);
  stage.player_shot(kAhead, 100);
  stage.step();
  EXPECT_EQ(soldier.get<engine::TriggerVolume>(), nullptr);
  EXPECT_EQ(soldier.get<game::ShotSpawn_Autoaim_Behaviour>(), nullptr);
  int falls = 0;
  // rfind with position 0 tests whether the name starts with "IsDying0". Which fall is chosen may
  // vary, so the test counts the ones switched on and expects exactly one.
  for (const auto& [name, on] : soldier.get<engine::Animator>()->bools()) falls += on && name.rfind("IsDying0", 0) == 0;
  EXPECT_EQ(falls, 1);
  EXPECT_FALSE(soldier.pending_removal());  // the body stays 2 s
}

TEST(EnemyDeath, DyingTwiceInOneFrameLeavesOneRewardAndOneBlast) {
  EnemyTestWorld stage;
  engine::SceneObject& bunker = stage.enemy("Enemy_Bunker", kAhead);
  wake(stage, bunker);
  Enemy_Behaviour& e = *bunker.get<Enemy_Behaviour>();
  // No step runs between the two calls, so the enemy still exists for the second one and has to
  // notice by itself that it is already dead. The reward and the blast appear within the call,
  // which is why they can be counted at once.
  e.EnemyDies();
  e.EnemyDies();
  EXPECT_EQ(stage.named("Rewards_AdrenalineBox(Clone)").size(), 1u);
  EXPECT_EQ(stage.named("StationaryEnemyExplosion(Clone)").size(), 1u);
}

TEST(EnemyDeath, SleepingEnemyKilledFromOutsideStillLeavesItsReward) {
  EnemyTestWorld stage;
  engine::SceneObject& bunker = stage.enemy("Enemy_Bunker", kAhead);
  // One step without a front trigger sets the bunker up and leaves it asleep, with no health bar,
  // before it is killed.
  stage.step();
  bunker.get<Enemy_Behaviour>()->EnemyDies();
  stage.step();
  EXPECT_EQ(stage.named("Rewards_AdrenalineBox(Clone)").size(), 1u);
  EXPECT_TRUE(stage.named("Enemy_Bunker").empty());
}

TEST(EnemyRemoval, BackTriggerTakesTheEnemyAndItsBarAway) {
  EnemyTestWorld stage;
  engine::SceneObject& bunker = stage.enemy("Enemy_Bunker", kAhead);
  wake(stage, bunker);
  ASSERT_EQ(stage.bars_holder->children().size(), 1u);
  stage.trigger("StageTriggerBack", kAhead, glm::vec3(10.0f));
  stage.step(2);
  EXPECT_TRUE(stage.named("Enemy_Bunker").empty());
  EXPECT_TRUE(stage.bars_holder->children().empty());
  EXPECT_TRUE(stage.named("Rewards_AdrenalineBox(Clone)").empty());  // gone, not killed
}

TEST(EnemyRemoval, EnemiesRemoveEnemyBulletsThatTouchThem) {
  EnemyTestWorld stage;
  // The bunker is never woken here, so even a sleeping enemy clears away enemy bullets, although
  // it lets the player's pass.
  stage.enemy("Enemy_Bunker", kAhead);
  engine::SceneObject& stray = stage.world.create_object("ShotEnemy_00(Clone)", stage.shots_holder);
  stray.set_tag("ShotsEnemy");
  stray.set_position(kAhead);
  stray.add<engine::TriggerVolume>();
  const engine::ObjectId stray_id = stray.id();
  stage.step(2);
  EXPECT_FALSE(stage.world.alive(stray_id));
}

TEST(GateAndBlocker, BlockerStopsTheRunAndTheGatesFallRestartsItFasterWithItsNearTurrets) {
  EnemyTestWorld stage;
  game::Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = true;
  // The run goes towards -x, and turrets go down with the gate up to just short of 5 units ahead
  // of it. With the gate at -100, those at -90 and -104.9 fall, while the one at exactly -105
  // stays.
  const glm::vec3 gate_at{-100.0f, 0.0f, 0.0f};
  engine::SceneObject& gate = stage.enemy("Enemy_Gate", gate_at);
  stage.enemy("Enemy_Turret", gate_at + glm::vec3(10.0f, 0.0f, 8.0f));       // behind the gate
  stage.enemy("Enemy_Turret (1)", gate_at + glm::vec3(-4.9f, 0.0f, -8.0f));  // just ahead
  stage.enemy("Enemy_Turret (2)", gate_at + glm::vec3(-5.0f, 0.0f, 12.0f));  // far enough ahead
  engine::SceneObject& blocker = stage.world.create_object("Camera_Blocker");
  blocker.set_position(gate_at + glm::vec3(40.0f, 0.0f, 0.0f));
  blocker.add<engine::TriggerVolume>().size = glm::vec3(2.0f, 10.0f, 60.0f);
  blocker.add<game::CameraBlocker_Behaviour>();
  wake(stage, gate);

  // The camera is set moving by hand, so finding it stopped below can only be the blocker's doing.
  ST_Manager::CameraIsMoving = true;
  // The soldier starts 10 units short of the blocker, outside its 2-unit depth, and is then moved
  // onto it, so the contact begins in a step of its own.
  engine::SceneObject& soldier = stage.soldier(blocker.position() + glm::vec3(10.0f, 0.0f, 0.0f));
  stage.step();
  soldier.set_position(blocker.position());
  stage.step();
  EXPECT_FALSE(ST_Manager::CameraIsMoving);
  EXPECT_TRUE(ST_Manager::CamBlockIsBeenHit);
  EXPECT_TRUE(stage.named("Camera_Blocker").empty());

  gate.get<Enemy_Behaviour>()->EnemyDies();
  // These flags are read with no step in between, so the gate's death must release the camera
  // within the call itself. The turrets are checked only after the step that removes them.
  EXPECT_TRUE(ST_Manager::CameraIsMoving);
  EXPECT_FALSE(ST_Manager::GateIsOnStage);
  EXPECT_FALSE(ST_Manager::CamBlockIsBeenHit);
  EXPECT_FLOAT_EQ(ST_Manager::CameraNormalSpeed, 10.5f);
  EXPECT_EQ(ST_Manager::CamChangePosition_switcher, -1);  // the sway's direction flipped
  stage.step();
  EXPECT_TRUE(stage.named("Enemy_Turret").empty());
  EXPECT_TRUE(stage.named("Enemy_Turret (1)").empty());
  EXPECT_EQ(stage.named("Enemy_Turret (2)").size(), 1u);
  EXPECT_EQ(stage.named("Rewards_Power(Clone)").size(), 1u);
  EXPECT_EQ(stage.named("Rewards_AdrenalineBox(Clone)").size(), 2u);
  EXPECT_EQ(stage.named("StationaryEnemyExplosion(Clone)").size(), 3u) << "the gate's and each turret's own";
  EXPECT_EQ(stage.named("BombCrater(Clone)").size(), 3u);
}

TEST(GateAndBlocker, GateFallingWithNoSoldierOnStageStillReleasesTheCamera) {
  EnemyTestWorld stage;
  engine::SceneObject& gate = stage.enemy("Enemy_Gate", kAhead);
  wake(stage, gate);
  stage.soldier({0.0f, 0.0f, 0.0f});
  // The soldier is created and then removed, so Player01 is left holding the id of an object that
  // no longer exists. The gate's fall must not depend on finding it.
  stage.world.remove(*stage.world.resolve(ST_Manager::Player01));
  ST_Manager::Player01IsOnStage = false;
  stage.step();
  gate.get<Enemy_Behaviour>()->EnemyDies();
  stage.step();
  EXPECT_TRUE(ST_Manager::CameraIsMoving);
  EXPECT_FALSE(ST_Manager::GateIsOnStage);
}

TEST(StageTexture, KeyIsTheBaseNameTheSceneIndexAndD) {
  struct Case {
    const char* name;
    int scene;
    const char* key;
  };
  // Any run of " (n)" and "(Clone)" endings is dropped and the scene is written with two digits:
  // "Enemy_Gate (1)(Clone)" in scene 3 becomes "Enemy_Gate_03_D".
  const Case cases[] = {
      {"Enemy_Soldier (3)", 2, "Enemy_Soldier_02_D"},     {"Enemy_Tank(Clone)", 4, "Enemy_Tank_04_D"},
      {"Enemy_Tank(Clone)(Clone)", 5, "Enemy_Tank_05_D"}, {"Enemy_Bunker", 1, "Enemy_Bunker_01_D"},
      {"Enemy_Gate (1)(Clone)", 3, "Enemy_Gate_03_D"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::stage_texture_key(c.name, c.scene), c.key) << c.name;
}

TEST(StageTexture, WakingSetsTheVariantOnBodyAndWeaponAndAMissingOneKeepsTheOwn) {
  EnemyTestWorld stage(3);
  auto texture = std::make_shared<engine::Texture>();
  // Only the tank has a variant registered for scene 3, so the panzer's lookup finds nothing.
  game::RS_Manager::Textures_Dictionary["Enemy_Tank_03_D"] = texture;
  engine::SceneObject& tank = stage.enemy("Enemy_Tank (2)", kAhead);
  engine::SceneObject& panzer = stage.enemy("Enemy_PanzerS", kAhead + glm::vec3(0.0f, 0.0f, 20.0f));
  wake(stage, tank);
  wake(stage, panzer);
  EXPECT_EQ(tank.get<Enemy_Behaviour>()->_StringToSetTexture, "Enemy_Tank_03_D");
  EXPECT_EQ(tank.get<engine::MeshRenderer>()->material.main_texture, texture);
  EXPECT_EQ(tank.child("Weapon")->get<engine::MeshRenderer>()->material.main_texture, texture);
  // The panzer had no texture of its own, so null here means its material was left alone. It must
  // still wake and shoot without a variant.
  EXPECT_EQ(panzer.get<engine::MeshRenderer>()->material.main_texture, nullptr);
  EXPECT_TRUE(panzer.get<Enemy_Behaviour>()->isShooting);
}

}  // namespace
