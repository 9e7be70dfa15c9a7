// The state dump's "ui" and "audio" sections: which objects they list and under what keys, the
// values of each entry, floats at float precision; then the same seen through a headless run
// of the program with the pad held.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/state_dump.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "platform/headless/recording_audio_backend.h"
#include "tests/engine/ui/ui_test_world.h"
#include "tests/game/program_run.h"

namespace {

using nlohmann::json;

// The samples are silence; the rate and the channel count stay at AudioClip's defaults. The tests
// here look at the path and never at the sound.
std::shared_ptr<const engine::AudioClip> one_second_clip(const char* path) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->path = path;
  clip->samples.assign(44100, 0);
  return clip;
}

class StateDumpTest : public ::testing::Test {
 protected:
  // The backend needs the world, and ui is complete by now although it is declared last, since
  // members are built before the constructor's body runs.
  StateDumpTest() {
    ui.world.add_system(
        std::make_unique<engine::AudioSystem>(std::make_unique<platform::RecordingAudioBackend>(ui.world)));
  }

  // Each call creates a new object, even for a name already in use; the audio test relies on that
  // to get two speakers with one name.
  engine::AudioSource& speaker(const char* name, const char* clip, float volume, bool loop) {
    auto& source = ui.world.create_object(name).add<engine::AudioSource>();
    source.clip = one_second_clip(clip);
    source.volume = volume;
    source.loop = loop;
    return source;
  }

  engine::testing::UiTestWorld ui;
};

TEST_F(StateDumpTest, UiListsNamedElementsUnderACanvasByNameInCreationOrder) {
  engine::SceneObject& canvas = ui.canvas("StageCanvas");
  engine::SceneObject& bar = ui.element("Bar", canvas, {0, 0}, {10, 10});
  // The three handles sit at different depths, yet share one count in the order they are created:
  // this one becomes "Handle", the next "Handle#2" and the one under the menu "Handle#3".
  ui.element("Handle", bar, {0, 0}, {1, 1});
  ui.element("Handle", canvas, {0, 0}, {1, 1});
  engine::SceneObject& hidden = ui.element("Menu", canvas, {0, 0}, {1, 1});
  ui.element("Handle", hidden, {0, 0}, {1, 1});
  // Only the menu itself is switched off; its handle must still be reported as inactive, so
  // "active" has to take the parents into account.
  hidden.set_active(false);
  ui.element("", canvas, {0, 0}, {1, 1});                                 // unnamed
  ui.world.create_object("Marker", &canvas);                              // no UI rectangle
  ui.element("Loose", ui.world.create_object("Holder"), {0, 0}, {1, 1});  // under no canvas

  const json dump = app::dump_state(ui.world);
  // nlohmann::json keeps object keys sorted, so the order of this list is alphabetical and
  // creation order shows only in the # numbers. The canvas is not among the keys.
  json expected_keys = json::array();
  for (const auto& [key, entry] : dump["ui"].items()) expected_keys.push_back(key);
  EXPECT_EQ(expected_keys, json({"Bar", "Handle", "Handle#2", "Handle#3", "Menu"}));
  // Comparing the whole entry also proves what is absent: an element without text, image or other
  // parts carries "active" alone.
  EXPECT_EQ(dump["ui"]["Bar"], json({{"active", true}}));
  EXPECT_EQ(dump["ui"]["Handle#2"]["active"], true);
  EXPECT_EQ(dump["ui"]["Menu"]["active"], false);
  EXPECT_EQ(dump["ui"]["Handle#3"]["active"], false) << "under an inactive menu";
}

TEST_F(StateDumpTest, UiEntriesCarryWhatTheirPartsShowAtFloatPrecision) {
  engine::SceneObject& canvas = ui.canvas("StageCanvas");
  engine::SceneObject& label = ui.element("GoldText", canvas, {0, 0}, {10, 10});
  auto& text = label.add<engine::Text>();
  text.text = "150";
  // 0.85f widened to double is not equal to the literal 0.85, so the comparison below holds only
  // if the dump converts floats to their short decimal form.
  text.color = {1.0f, 0.85f, 0.2f, 1.0f};
  engine::SceneObject& bar = ui.image("GoldScrollbar", canvas, {0, 0}, {10, 10});
  auto sprite = std::make_shared<engine::Sprite>();
  // The entry is expected to show only the last part of this path, "White_sprite".
  sprite->path = "04_UI_AND_DISPLAY/HUD/White_sprite";
  bar.get<engine::Image>()->sprite = sprite;
  bar.get<engine::Image>()->color = {0.05f, 0.05f, 0.05f, 0.75f};
  bar.add<engine::Scrollbar>().set_size(0.1f);
  // Such an image must leave out the "sprite" key altogether, while its untouched color is still
  // listed, as opaque white.
  ui.image("PAD", canvas, {0, 0}, {1, 1});  // an image without a sprite
  auto& group = ui.element("Tutorial", canvas, {0, 0}, {1, 1}).add<engine::UiGroup>();
  group.set_opacity(0.8f);
  // blocks_input is left alone on purpose of contrast: its default, true, must appear beside the
  // two values changed here.
  group.interactable = false;

  const json dump = app::dump_state(ui.world);
  EXPECT_EQ(dump["ui"]["GoldText"], json({{"active", true}, {"text", "150"}, {"text_color", {1.0, 0.85, 0.2, 1.0}}}));
  EXPECT_EQ(dump["ui"]["GoldScrollbar"], json({{"active", true},
                                               {"sprite", "White_sprite"},
                                               {"color", {0.05, 0.05, 0.05, 0.75}},
                                               {"scrollbar_size", 0.1}}));
  EXPECT_EQ(dump["ui"]["PAD"], json({{"active", true}, {"color", {1.0, 1.0, 1.0, 1.0}}}));
  EXPECT_EQ(dump["ui"]["Tutorial"],
            json({{"active", true}, {"group_alpha", 0.8}, {"interactable", false}, {"blocks_input", true}}));
  // This looks at the written text, where a widened float would show as a long run of digits. The
  // comma is there because "interactable" sorts after "group_alpha".
  EXPECT_NE(dump.dump().find("\"group_alpha\":0.8,"), std::string::npos) << dump["ui"]["Tutorial"];
}

TEST_F(StateDumpTest, AudioCountsStartsAndListsTheSpeakersStillLooping) {
  engine::AudioSource& music = speaker("AudioBackGround_Speaker", "05_EFFECTS/AUDIO/ArcadeStageMusic_S", 0.7f, true);
  music.play();
  // This second speaker shares the first one's name, so it is listed as
  // "AudioBackGround_Speaker#2".
  speaker("AudioBackGround_Speaker", "05_EFFECTS/AUDIO/Wind_S", 0.3f, true).play();
  engine::AudioSource& voices = speaker("EventsVoices_Speaker", "05_EFFECTS/AUDIO/Fanfare_S", 1.0f, false);
  // A name given to play() is the key the start is counted under, in place of the clip's
  // "Fanfare_S". The second call counts again although the first sound has not ended.
  voices.play("Fanfare_Sound");
  voices.play("Fanfare_Sound");
  speaker("Stopped_Speaker", "05_EFFECTS/AUDIO/Wind_S", 1.0f, true).play();
  // Stopping takes the speaker out of "looping" but leaves its start counted, which is why Wind_S
  // reaches 2. The voices speaker is missing from "looping" because its loop flag is off.
  ui.world.find("Stopped_Speaker")->get<engine::AudioSource>()->stop();

  const json dump = app::dump_state(ui.world);
  EXPECT_EQ(dump["audio"]["played"], json({{"ArcadeStageMusic_S", 1}, {"Wind_S", 2}, {"Fanfare_Sound", 2}}));
  // heard_volume equals volume here because both channels are at 1.0, so 0.7 * 1.0 stays 0.7.
  EXPECT_EQ(dump["audio"]["looping"],
            json({{"AudioBackGround_Speaker", {{"clip", "ArcadeStageMusic_S"}, {"volume", 0.7}, {"heard_volume", 0.7}}},
                  {"AudioBackGround_Speaker#2", {{"clip", "Wind_S"}, {"volume", 0.3}, {"heard_volume", 0.3}}}}));
  EXPECT_EQ(dump["audio"]["channels"], json({{"music", 1.0}, {"effects", 1.0}}));
}

// hedgerow --headless --scene 1 with the first tutorial closed and the pad held from 6.5 s.
class StateDumpRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This makes the outer folder too, which has to exist before play.txt can be opened. The
    // stream is a temporary, so the script is written out and closed by the end of its statement.
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "play.txt") << "6.0 click Ok_Button\n6.5 down 0.5 0.15\n";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The process id keeps test programs that run at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hedgerow_state_dump_" + std::to_string(getpid()));
};

TEST_F(StateDumpRunTest, ShowsTheHudWithItsTextsAndTheStageMusic) {
  const json dump = game::testing::run_stage_one(folder, 13);
  const json& ui = dump["ui"];
  for (const char* counter : {"AdrenalineText", "PowerText", "GoldText", "HitsCounter_Text"}) {
    // The check must end the test on failure: reading a missing key from a const json object is
    // undefined behavior.
    ASSERT_TRUE(ui.contains(counter)) << counter;
    EXPECT_TRUE(ui[counter]["active"].get<bool>()) << counter;
    EXPECT_TRUE(ui[counter]["text"].is_string()) << counter;
  }
  EXPECT_EQ(ui["GoldText"]["text"], "0");
  EXPECT_EQ(ui["PowerText"]["text"], "20") << "the power the bullets carry";
  // The label drops the fraction instead of rounding, so an adrenaline of 37.9 would show as "37".
  // The expected text comes from the same dump, so it need not be a fixed number.
  EXPECT_EQ(ui["AdrenalineText"]["text"],
            std::to_string(static_cast<int>(dump["statics"]["Player_Manager.AdrenalineFloat"].get<float>())));
  EXPECT_EQ(ui["Title"]["text"], "HIT COMBO") << "the combo tutorial is up";
  EXPECT_EQ(ui["PAD"]["sprite"], "Pad_sprite");
  EXPECT_TRUE(ui["AdrenalineBar"]["scrollbar_size"].is_number());
  EXPECT_EQ(dump["statics"]["Player_Manager._Adr_Full_color"], json({0.627, 0.627, 1.0, 1.0}));

  // value() gives 0 when the key is missing, so music that never started fails the comparison
  // cleanly. Exactly one start also rules out music restarted during the run.
  EXPECT_EQ(dump["audio"]["played"].value("Stage1Music_S", 0), 1);
  EXPECT_EQ(dump["audio"]["looping"]["AudioBackGround_Speaker"],
            json({{"clip", "Stage1Music_S"}, {"volume", 0.75}, {"heard_volume", 0.75}}));
}

}  // namespace
