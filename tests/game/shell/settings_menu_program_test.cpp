// The main screen's settings menu through the hedgerow program: its buttons change the stored
// settings and what is heard, presses during its cross-fade do nothing, and the stored choices
// come back at the next start, in the main screen and in a stage.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/game/program_run.h"
#include "tests/platform/scratch_folder.h"

namespace {

using game::testing::read_file;
using game::testing::run_headless;

TEST(SettingsMenuProgram, ButtonsChangeTheStoredSettingsAndTheVolumesHeard) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.path("data"));
  folder.write("play.txt",
               "1 click SettingsMenuButton\n"
               "1.1 click MusicVolumeDownButton\n"  // the menu is still fading in: ignored
               "2 click MusicVolumeDownButton\n"
               "2.2 click MusicVolumeDownButton\n"
               "2.4 click MusicVolumeDownButton\n"
               "2.6 click EffectsVolumeUpButton\n"  // already full
               "2.8 click EffectsVolumeDownButton\n"
               "3 click VibrationButton\n"
               "3.2 click FullscreenButton\n");
  const nlohmann::json state = run_headless(folder.path(), 0, 4);

  const nlohmann::json stored = nlohmann::json::parse(read_file(folder.path("data/settings.json")));
  EXPECT_EQ(stored["MusicVolumeCut"], 30);
  EXPECT_EQ(stored["EffectsVolumeCut"], 10);
  EXPECT_EQ(stored["VibrationOff"], 1);
  EXPECT_EQ(stored["Fullscreen"], 1);

  const nlohmann::json& ui = state["ui"];
  EXPECT_EQ(ui["MusicVolumeText"]["text"], "MUSIC 70%");
  EXPECT_EQ(ui["EffectsVolumeText"]["text"], "EFFECTS 90%");
  EXPECT_EQ(ui["VibrationText"]["text"], "VIBRATION: OFF");
  EXPECT_EQ(ui["FullscreenText"]["text"], "FULLSCREEN: ON");
  EXPECT_EQ(ui["00_SettingsMenuCanvas"]["interactable"], true);
  EXPECT_EQ(ui["00_MainMenuCanvas"]["interactable"], false);

  const nlohmann::json& audio = state["audio"];
  EXPECT_FLOAT_EQ(audio["channels"]["music"].get<float>(), 0.7f);
  EXPECT_FLOAT_EQ(audio["channels"]["effects"].get<float>(), 0.9f);
  const nlohmann::json& music = audio["looping"]["00_AUDIO_BACKGROUND"];
  EXPECT_FLOAT_EQ(music["volume"].get<float>(), 0.8f);
  EXPECT_FLOAT_EQ(music["heard_volume"].get<float>(), 0.56f);
}

TEST(SettingsMenuProgram, StoredChoicesAreRestoredAtStartUp) {
  struct Case {
    int scene;
    const char* music_speaker;
    float speaker_volume;
  };
  const Case cases[] = {{0, "00_AUDIO_BACKGROUND", 0.8f}, {1, "AudioBackGround_Speaker", 0.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("scene " + std::to_string(c.scene));
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path("data"));
    // A cut beyond the range counts as its nearest end: the effects are silent.
    folder.write("data/settings.json", R"({"MusicVolumeCut": 40, "EffectsVolumeCut": 250, "VibrationOff": 1})");
    folder.write("play.txt", "");
    const nlohmann::json state = run_headless(folder.path(), c.scene, 1);
    const nlohmann::json& audio = state["audio"];
    EXPECT_FLOAT_EQ(audio["channels"]["music"].get<float>(), 0.6f);
    EXPECT_FLOAT_EQ(audio["channels"]["effects"].get<float>(), 0.0f);
    EXPECT_FLOAT_EQ(audio["looping"][c.music_speaker]["heard_volume"].get<float>(), c.speaker_volume * 0.6f);
    if (c.scene == 0) {
      EXPECT_EQ(state["ui"]["MusicVolumeText"]["text"], "MUSIC 60%");
      EXPECT_EQ(state["ui"]["EffectsVolumeText"]["text"], "EFFECTS 0%");
      EXPECT_EQ(state["ui"]["VibrationText"]["text"], "VIBRATION: OFF");
    }
  }
}

}  // namespace
