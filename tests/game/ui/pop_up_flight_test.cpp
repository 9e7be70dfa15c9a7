// The flying pop-up, through the game's template: it flies from the battlefield to its receiver
// on the HUD in 24 frames at 60 frames a second, hands its value over only then, stands still
// while the game is paused, follows a receiver that moves, and fades and goes.
#include <string>

#include <gtest/gtest.h>

#include "engine/start_routine_on.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/resources/RS_Manager.h"
#include "game/ui/PopUpMotion_Behaviour.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/player/player_test_world.h"

namespace {

using game::Player_Manager;
using game::PopUpMotion_Behaviour;
using game::UI_Manager;

// Each test starts the template's motion routine through fly(), steps the world a counted number
// of frames and reads the player's static totals and the pop-up's screen position. The fixture
// owns the world and a pickup object that serves as the start of the flight. Landing is pinned by
// checking on both sides of frame 24: nothing has changed after 23 frames, and the value is in
// after one more.
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

class PopUpFlightTest : public ::testing::Test {
 protected:
  // Only the id of the pickup is kept, because that is what the routine takes as its starting
  // point.
  void SetUp() override {
    engine::SceneObject& pickup = stage.world.create_object("Pickup");
    pickup.set_position({-30.0f, 1.6f, -6.755f});
    from = pickup.id();
  }

  // A pop-up of the template under the health bars' holder, flying as a pickup starts it.
  engine::SceneObject& fly(const char* type, const char* value, engine::ObjectId receiver) {
    // The template id is dereferenced unchecked, so the stage must have loaded its templates
    // before fly() is called.
    engine::SceneObject& pop_up = stage.world.instantiate(*stage.world.resolve(game::RS_Manager::NumbersPopUpMotion),
                                                          stage.world.find("StageCanvasHealthBarsHolder"));
    // The routine runs its first step inside this call: the tests read the label, sprite and scale
    // right after fly(), before any frame has passed.
    engine::start_routine_on(pop_up.get<PopUpMotion_Behaviour>(), &PopUpMotion_Behaviour::PopUpMotion_AnimationIE, type,
                             value, kWhite, from, receiver, 2.0f, 1.5f, kBlack, 0.4f);
    return pop_up;
  }
  static glm::vec2 on_screen(const engine::SceneObject& object) {
    return object.get<engine::UiRect>()->screen_position();
  }

  game::testing::PlayerTestWorld stage;
  engine::ObjectId from;
};

TEST_F(PopUpFlightTest, GoldReachesItsReceiverIn24FramesAndOnlyThenAddsExactlyAHundred) {
  engine::SceneObject& pop_up = fly("Gold", "+100", UI_Manager::GoldPopUpReciever_RT);
  EXPECT_EQ(pop_up.child("Text")->get<engine::Text>()->text, "+100");
  EXPECT_EQ(pop_up.child("Image")->get<engine::Image>()->sprite, game::RS_Manager::Gold_sprite);
  EXPECT_EQ(pop_up.child("Image")->get<engine::UiRect>()->scale, glm::vec3(1.5f, 0.6f, 1.0f));
  // 23 frames and then one more bracket the landing, so a flight one frame shorter or longer
  // fails.
  stage.frames(23);
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 0.0f) << "nothing before it lands";
  stage.frames(1);
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 100.0f);
  const glm::vec2 receiver = on_screen(*stage.world.find("GoldPopUpReciever"));
  EXPECT_NEAR(on_screen(pop_up).x, receiver.x, 0.5f);
  EXPECT_NEAR(on_screen(pop_up).y, receiver.y, 0.5f);
  // It rests 0.3 s on the receiver, fades in about 0.7 s and goes, without giving more.
  const engine::ObjectId id = pop_up.id();
  // Rest and fade take about 1.0 s together, which leaves 0.1 s to spare. The pop-up is looked up
  // by id afterwards because the reference is dead once the object is removed.
  stage.seconds(1.1f);
  EXPECT_FALSE(stage.world.alive(id));
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 100.0f);
}

TEST_F(PopUpFlightTest, AFlightStandsStillWhileTheGameIsPausedAndLandsAfterTheResume) {
  engine::SceneObject& pop_up = fly("Gold", "+100", UI_Manager::GoldPopUpReciever_RT);
  stage.frames(10);
  stage.world.set_time_scale(0.0f);
  const glm::vec2 paused_at = on_screen(pop_up);
  // Five seconds are 300 frames, far more than the 14 the flight still needs, so a flight that
  // ignored the time scale would land here.
  stage.seconds(5.0f);
  EXPECT_EQ(on_screen(pop_up), paused_at);
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 0.0f) << "no gold lands behind the pause menu";
  stage.world.set_time_scale(1.0f);
  // 10 frames before the pause and 14 after it make the 24; paused frames count for nothing.
  stage.frames(14);
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 100.0f) << "the rest of the 24 frames";
}

TEST_F(PopUpFlightTest, APopUpGoneBeforeItLandsGivesNothing) {
  engine::SceneObject& pop_up = fly("Gold", "+100", UI_Manager::GoldPopUpReciever_RT);
  stage.frames(12);
  // Removed half way, with 12 frames to go. The second that follows is long enough for the gold to
  // arrive if the routine outlived its object.
  stage.world.remove(pop_up);
  stage.seconds(1.0f);
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 0.0f);
}

TEST_F(PopUpFlightTest, PowerLandsOnThePowerDisplayAndAddsFive) {
  engine::SceneObject& pop_up = fly("Power", "+5", UI_Manager::Power_Reviever_RT);
  EXPECT_EQ(pop_up.child("Image")->get<engine::Image>()->sprite, game::RS_Manager::Power_sprite);
  stage.frames(23);
  // The player starts with a power of 20, so the landing takes it from 20 to 25.
  EXPECT_EQ(Player_Manager::Power, 20);
  stage.frames(1);
  EXPECT_EQ(Player_Manager::Power, 25);
  EXPECT_NEAR(on_screen(pop_up).x, on_screen(*stage.world.find("PowerReciever")).x, 0.5f);
}

TEST_F(PopUpFlightTest, ItFollowsAReceiverThatMoves) {
  engine::SceneObject& pop_up = fly("Gold", "+100", UI_Manager::GoldPopUpReciever_RT);
  engine::SceneObject& receiver = *stage.world.find("GoldPopUpReciever");
  stage.frames(12);
  // Moved at frame 12 of 24. A routine that read the target once at the start would land on the
  // old place; the checks below compare with the receiver's new position.
  receiver.get<engine::UiRect>()->anchored_position = {-100.0f, -200.0f};
  stage.frames(12);
  EXPECT_NEAR(on_screen(pop_up).x, on_screen(receiver).x, 0.5f);
  EXPECT_NEAR(on_screen(pop_up).y, on_screen(receiver).y, 0.5f);
}

TEST_F(PopUpFlightTest, AKillTokenHasNoIconAndGoesTheMomentItReachesTheWaveBar) {
  engine::SceneObject& receiver =
      stage.world.create_object("WaveProgression_Reciever", stage.world.find("StageCanvas"));
  // The receiver needs a rectangle of its own, since the flight ends at a place on the canvas.
  receiver.add<engine::UiRect>();
  engine::SceneObject& pop_up = fly("WaveProgression", "KILL", receiver.id());
  // The icon is hidden by a zero alpha; its object stays in the pop-up.
  EXPECT_EQ(pop_up.child("Image")->get<engine::Image>()->color.a, 0.0f);
  const engine::ObjectId id = pop_up.id();
  // Unlike gold, which rests and fades after landing, the token is already gone when the 24th
  // frame ends, and neither gold nor power has changed.
  stage.frames(24);
  EXPECT_FALSE(stage.world.alive(id));
  EXPECT_FLOAT_EQ(Player_Manager::GoldInt_Current, 0.0f);
  EXPECT_EQ(Player_Manager::Power, 20);
}

}  // namespace
