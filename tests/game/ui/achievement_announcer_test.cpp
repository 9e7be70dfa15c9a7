// The achievement announcer on stage 1's HUD: hidden at the start, it shows the text it is given,
// fades in within about half a second, holds, and is gone again about two and a half seconds
// after it began, on game time.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "game/common/object_handles.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/booted_stage.h"

namespace {

using game::UI_Manager;

TEST(AchievementAnnouncer, ShowsItsTextFadesInHoldsAndFadesOut) {
  engine::Log::set_sink([](double, std::string_view) {});
  {
    game::testing::BootedStage stage(1, "");
    ASSERT_TRUE(stage.booted);
    stage.runner->run_frames(1);
    auto* group = game::part_of<engine::UiGroup>(UI_Manager::Achivements_Announcer);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->opacity(), 0.0f);

    auto* ui = game::part_of<UI_Manager>(game::found_by_name("00_STAGE_MANAGERS"));
    ASSERT_NE(ui, nullptr);
    ui->Achivement_Announcer("NO ENEMIES THROUGH ACHIEVED!");
    stage.runner->run_frames(36);  // 0.6 s
    const engine::SceneObject* label = game::resolved(UI_Manager::Achivements_Announcer)->child("Text");
    EXPECT_EQ(label->get<engine::Text>()->text, "NO ENEMIES THROUGH ACHIEVED!");
    EXPECT_GE(group->opacity(), 1.0f);
    stage.runner->run_frames(60);  // 1.6 s: still held
    EXPECT_GE(group->opacity(), 1.0f);
    stage.runner->run_frames(60);  // 2.6 s: gone
    EXPECT_LE(group->opacity(), 0.0f);
  }
  engine::Log::set_sink(nullptr);
}

}  // namespace
