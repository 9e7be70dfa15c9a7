// The fortress barriers on the real fortress scene: what each blow costs, soldiers stopping at
// them, healing from adrenaline gains, the fall, and the bar below each.
#include <string>

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/common/object_handles.h"
#include "game/common/screen_point.h"
#include "game/common/stage_managers.h"
#include "game/enemies/Enemy_SoldierMov_Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/resources/scenario_prefab.h"
#include "tests/game/fortress/fortress_test_world.h"

namespace {

using game::FR_Barrier_Behaviour;
using Barriers = game::testing::FortressTest;

// Checks what wears a fortress barrier down, what restores it and what happens when it falls.
// Tests on this fixture hand a blow straight to on_contact or call the adrenaline gain directly,
// then read health, bar and colours; the two on the plain FortressTest let real units travel into
// the barrier. SetUp runs one second, then picks the first barrier, and the helpers work on
// whichever barrier the fixture currently points to. A fallen barrier leaves its pointer dangling,
// so its fate is asked of the world by id.
class BarrierBlows : public game::testing::FortressTest {
 protected:
  void SetUp() override {
    FortressTest::SetUp();
    seconds(1.0f);
    barrier = barriers().front();
    barrier_id = barrier->object().id();
  }

  // A copy of the template well away from the barrier, so that only the contact the test
  // delivers reaches it.
  engine::SceneObject& far_copy(engine::ObjectId template_id) {
    return stage.world.instantiate(*stage.world.resolve(template_id), nullptr, glm::vec3(-300.0f, 3.0f, -6.0f));
  }
  engine::SceneObject& vehicle() { return far_copy(game::scenario_prefab("Enemy_PSWagen")); }
  // Goes through the barrier's own handle to its bar, so it may be called only while that barrier
  // is alive.
  float bar() { return game::part_of<engine::Scrollbar>(barrier->BARR_H_UI_Scrollbar_go)->size(); }

  FR_Barrier_Behaviour* barrier = nullptr;
  engine::ObjectId barrier_id;
};

TEST_F(BarrierBlows, AFreshBarrierFallsAtTheTenthRamTheFifteenthHeavyShellOrTheThirtiethLightOne) {
  struct Blow {
    const char* what;
    int fatal;
    float each;
  };
  // Each row multiplies out to the same full health of 3000: 10 x 300, 15 x 200 and 30 x 100. A
  // changed damage value needs a new fatal count beside it.
  for (const Blow& blow :
       {Blow{"ram", 10, 300.0f}, Blow{"ShotEnemy_02", 15, 200.0f}, Blow{"ShotEnemy_01", 30, 100.0f}}) {
    SCOPED_TRACE(blow.what);
    // Asked anew each round, because the round before has felled a barrier. Repointing barrier and
    // barrier_id makes bar() and the alive checks follow the one now being hit.
    const std::vector<FR_Barrier_Behaviour*> standing = barriers();
    ASSERT_FALSE(standing.empty());
    barrier = standing.back();
    barrier_id = barrier->object().id();
    const std::string kind = blow.what;
    for (int hit = 1; hit <= blow.fatal; ++hit) {
      engine::SceneObject& other = kind == "ram" ? vehicle()
                                                 : far_copy(kind == "ShotEnemy_02" ? game::RS_Manager::ShotEnemy_02
                                                                                   : game::RS_Manager::ShotEnemy_01);
      // The fresh copy gets one frame to start before it is used in a contact.
      frames(1);
      // Taken before the blow: the object is gone a frame later, and its reference must not be
      // used then.
      const engine::ObjectId other_id = other.id();
      barrier->on_contact(other);
      frames(1);
      EXPECT_FALSE(stage.world.alive(other_id)) << "what hits the barrier goes with the blow";
      if (hit < blow.fatal) {
        ASSERT_TRUE(stage.world.alive(barrier_id)) << "hit " << hit;
        // For example, after the third ShotEnemy_02 health is 3000 - 3 x 200 = 2400 and the bar
        // stands at 0.8.
        EXPECT_FLOAT_EQ(barrier->Health, FR_Barrier_Behaviour::kFullHealth - hit * blow.each);
        EXPECT_NEAR(bar(), barrier->Health / FR_Barrier_Behaviour::kFullHealth, 1e-6f);
      }
    }
    EXPECT_FALSE(stage.world.alive(barrier_id)) << "the last blow takes health to exactly 0";
  }
  // Three kinds of blow, one barrier felled by each, so none of the three is left.
  EXPECT_EQ(count("Barrier"), 0);
}

TEST_F(BarrierBlows, ABlowBlinksTheBarRedAndFlashesEveryPartButTheBar) {
  engine::SceneObject& car = vehicle();
  frames(1);
  barrier->on_contact(car);
  // Both lambdas look the colour up at each call, so the same pair serves during the blink and
  // after it.
  auto handle = [&] { return game::part_of<engine::Image>(barrier->BARR_H_UI_BarHandle_go)->color; };
  auto part = [&] { return barrier->object().child("Sandbags_0")->get<engine::MeshRenderer>()->get_color("_Color"); };
  // No frame runs between the contact and these checks: the blow has to set both colours at once.
  EXPECT_EQ(handle(), barrier->HealthbarColor_DamageBlink);
  EXPECT_EQ(part(), (engine::Color{2.0f, 2.0f, 2.0f, 1.0f}));
  seconds(0.15f);
  EXPECT_EQ(handle(), barrier->HealthbarColor_orig);
  EXPECT_EQ(part(), (engine::Color{0.8f, 0.8f, 0.8f, 1.0f}));
  seconds(1.0f);
  EXPECT_EQ(game::FortressStage_Manager::EN_per_Wave_counter, 1) << "the rammed vehicle died as a kill";
}

TEST_F(BarrierBlows, TheBarStandsFortyPixelsBelowTheBarrierAt200By25) {
  const auto* rect = game::part_of<engine::UiRect>(barrier->BARR_H_UI_Scrollbar_go);
  ASSERT_TRUE(rect);
  // Worked out from the barrier's current screen point, not from fixed pixels. Screen y grows
  // upwards here, so -40 is below.
  const glm::vec2 expected = *game::screen_point(barrier->object()) + glm::vec2(0.0f, -40.0f);
  EXPECT_NEAR(rect->screen_position().x, expected.x, 0.5f);
  EXPECT_NEAR(rect->screen_position().y, expected.y, 0.5f);
  EXPECT_EQ(rect->size, glm::vec2(200.0f, 25.0f));
  EXPECT_FLOAT_EQ(bar(), 1.0f);
  EXPECT_EQ(game::part_of<engine::Image>(barrier->BARR_H_UI_BarHandle_go)->color, barrier->HealthbarColor_orig);
}

TEST_F(BarrierBlows, EveryAdrenalineGainHealsEveryBarrierByFiftyTimesItUpToFull) {
  // Set directly, leaving room for the gain: 10 x 50 = 500 takes this barrier to 1500, half a bar,
  // while the others are already at 3000.
  barrier->Health = 1000.0f;
  auto* player = game::stage_manager<game::Player_Manager>();
  player->ArenalineBoxCollectedCoroutine(10.0f);
  for (FR_Barrier_Behaviour* each : barriers()) {
    EXPECT_FLOAT_EQ(each->Health, each == barrier ? 1500.0f : 3000.0f) << "a full barrier stays full";
    EXPECT_EQ(game::part_of<engine::Image>(each->BARR_H_UI_BarHandle_go)->color, each->HealthbarColor_HealBlink);
  }
  EXPECT_NEAR(bar(), 0.5f, 1e-6f);
  for (engine::SceneObject* object : stage.world.all_objects()) {
    if (object->name() == "AdrenalinePlusUI(Clone)") {
      EXPECT_EQ(object->get<engine::Text>()->text, "+500");
    }
  }
  // The loop above would pass with no labels at all; this count makes sure they exist.
  EXPECT_EQ(named("AdrenalinePlusUI(Clone)"), 3) << "each barrier shows the whole amount, a full one too";
  seconds(0.15f);
  EXPECT_EQ(game::part_of<engine::Image>(barrier->BARR_H_UI_BarHandle_go)->color, barrier->HealthbarColor_orig);
  // 100 x 50 = 5000 would take 1500 to 6500, so this reaches the cap from below.
  player->ArenalineBoxCollectedCoroutine(100.0f);
  EXPECT_FLOAT_EQ(barrier->Health, 3000.0f);
}

TEST_F(BarrierBlows, AFallenBarrierBlowsUpTakesItsBarAndHealingGoesOnWithoutIt) {
  // Read while the barrier lives, since its fields are out of reach after the fall.
  const engine::ObjectId bar_id = barrier->BARR_H_UI;
  // Exactly one ram's worth, so a single blow brings it to 0.
  barrier->Health = 300.0f;
  engine::SceneObject& car = vehicle();
  frames(1);
  barrier->on_contact(car);
  frames(1);
  EXPECT_FALSE(stage.world.alive(barrier_id));
  EXPECT_FALSE(stage.world.alive(bar_id));
  EXPECT_NE(stage.world.find("StationaryEnemyExplosion(Clone)"), nullptr);
  game::stage_manager<game::Player_Manager>()->ArenalineBoxCollectedCoroutine(10.0f);
  frames(1);
  EXPECT_EQ(count("Barrier"), 2);
  // The player's list must have dropped the fallen barrier, leaving the two that still stand.
  EXPECT_EQ(game::stage_manager<game::Player_Manager>()->BarriersIn_FR_ST.size(), 2u);
}

TEST_F(Barriers, AVehicleThatDrivesIntoABarrierDiesThereAndCostsIt300) {
  closes_start_panel();
  FR_Barrier_Behaviour* barrier = barriers().front();
  const glm::vec3 at = barrier->object().position();
  const engine::SceneObject* original = stage.world.resolve(game::scenario_prefab("Enemy_PanzerS"));
  // Starts 15 units short on the barrier's own z, at the template's own height, so driving towards
  // +x meets it head on.
  const engine::ObjectId tank =
      stage.world.instantiate(*original, nullptr, glm::vec3(at.x - 15.0f, original->local_position().y, at.z)).id();
  // Stops on the frame the vehicle dies, with ten seconds as the limit.
  for (int frame = 0; frame < 10 * kFps && stage.world.alive(tank); ++frame) frames(1);
  EXPECT_FALSE(stage.world.alive(tank)) << "it drove into the barrier and died there";
  // 3000 - 300: the ram is charged once, even though the contact came from real movement.
  EXPECT_FLOAT_EQ(barrier->Health, 2700.0f);
  EXPECT_NE(stage.world.find("StationaryEnemyExplosion(Clone)"), nullptr);
}

TEST_F(Barriers, SoldiersRunningIntoABarrierStopThereAndDoItNoHarm) {
  closes_start_panel();
  FR_Barrier_Behaviour* barrier = barriers().front();
  const glm::vec3 at = barrier->object().position();
  const engine::ObjectId soldier_template = game::scenario_prefab("Enemy_Soldier");
  std::vector<engine::ObjectId> soldiers;
  // Three abreast, two units apart and turned 90 degrees to face +x, each with 12 units to run.
  for (float dz : {-2.0f, 0.0f, 2.0f}) {
    soldiers.push_back(stage.world
                           .instantiate(*stage.world.resolve(soldier_template), nullptr,
                                        glm::vec3(at.x - 12.0f, 0.05f, at.z + dz), glm::vec3(0.0f, 90.0f, 0.0f))
                           .id());
  }
  seconds(8.0f);
  for (engine::ObjectId id : soldiers) {
    const engine::SceneObject* soldier = stage.world.resolve(id);
    ASSERT_TRUE(soldier);
    // Stopping shows as the movement component being gone; the x bounds then place the soldier
    // within 4 units of the barrier's centre, on the near side.
    EXPECT_EQ(soldier->get<game::Enemy_SoldierMov_Behaviour>(), nullptr) << "it stopped";
    EXPECT_LT(soldier->position().x, at.x) << "in front of the barrier";
    EXPECT_GT(soldier->position().x, at.x - 4.0f);
    EXPECT_TRUE(soldier->get<game::Enemy_Behaviour>()->isShooting) << "and stands firing";
  }
  EXPECT_FLOAT_EQ(barrier->Health, 3000.0f);
}

}  // namespace
