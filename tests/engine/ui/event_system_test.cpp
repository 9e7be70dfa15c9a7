// Presses and releases on UI elements: which element is on top, UI groups, the release of a
// moved element, clicks, scripted clicks and when handlers run within a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/captured_log.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_group.h"
#include "ui_test_world.h"

namespace engine {
namespace {

using testing::UiTestWorld;

// Records pointer calls and clicks of every element it is attached to, in order.
struct Journal {
  std::vector<std::string> lines;
  std::vector<Connection> bound;  // the journal's handlers last as long as it does

  void listen(SceneObject& object) {
    auto& handlers = object.get<PointerHandlers>() ? *object.get<PointerHandlers>() : object.add<PointerHandlers>();
    const std::string name = object.name();
    bound.push_back(handlers.add_down([this, name](glm::vec2) { lines.push_back("down " + name); }));
    bound.push_back(handlers.add_up([this, name](glm::vec2) { lines.push_back("up " + name); }));
  }
  Button& button(SceneObject& object) {
    Button& button = object.add<Button>();
    const std::string name = object.name();
    bound.push_back(button.add_click([this, name] { lines.push_back("click " + name); }));
    return button;
  }
};

using Lines = std::vector<std::string>;

TEST(PointerPress, TheTopmostElementTakesIt) {
  // Each layout puts "Low" and "High" over the point (50, 50); "High" is on top.
  struct Case {
    const char* what;
    void (*build)(UiTestWorld&);
  };
  const Case cases[] = {
      {"later sibling",
       [](UiTestWorld& ui) {
         SceneObject& canvas = ui.canvas("Canvas");
         ui.image("Low", canvas, {0, 0}, {100, 100});
         ui.image("High", canvas, {40, 40}, {100, 100});
       }},
      {"child above its parent",
       [](UiTestWorld& ui) {
         SceneObject& canvas = ui.canvas("Canvas");
         SceneObject& low = ui.image("Low", canvas, {0, 0}, {100, 100});
         ui.image("High", low, {10, 10}, {80, 80});
       }},
      {"a parent's later sibling above its children",
       [](UiTestWorld& ui) {
         SceneObject& canvas = ui.canvas("Canvas");
         SceneObject& panel = ui.element("Panel", canvas, {0, 0}, {100, 100});
         ui.image("Low", panel, {0, 0}, {100, 100});
         ui.image("High", canvas, {0, 0}, {100, 100});
       }},
      {"higher sort order though older",
       [](UiTestWorld& ui) {
         ui.image("High", ui.canvas("GameCanvas", 10), {0, 0}, {100, 100});
         ui.image("Low", ui.canvas("StageCanvas", 0), {0, 0}, {100, 100});
       }},
      {"same sort order: newer canvas",
       [](UiTestWorld& ui) {
         ui.image("Low", ui.canvas("Old"), {0, 0}, {100, 100});
         ui.image("High", ui.canvas("New"), {0, 0}, {100, 100});
       }},
      {"an element beyond the top one's rectangle does not count",
       [](UiTestWorld& ui) {
         SceneObject& canvas = ui.canvas("Canvas");
         ui.image("High", canvas, {0, 0}, {100, 100});
         ui.image("Elsewhere", canvas, {60, 60}, {100, 100});
       }},
  };
  for (const Case& c : cases) {
    UiTestWorld ui;
    c.build(ui);
    Journal journal;
    for (const char* name : {"Low", "High", "Elsewhere"}) {
      if (SceneObject* object = ui.world.find(name)) journal.listen(*object);
    }
    ui.tap({50.0f, 50.0f});
    EXPECT_EQ(journal.lines, (Lines{"down High", "up High"})) << c.what;
  }
}

TEST(PointerPress, ReachesTheNearestHandlerAboveTheElementHit) {
  UiTestWorld ui;
  SceneObject& canvas = ui.canvas("Canvas");
  SceneObject& pad = ui.element("Pad", canvas, {0, 0}, {200, 200});
  SceneObject& picture = ui.image("PAD", pad, {0, 0}, {200, 200});
  ui.image("Label", picture, {0, 0}, {200, 200}).get<Image>()->accepts_pointer = false;
  Journal journal;
  journal.listen(pad);
  ui.tap({100.0f, 100.0f});
  ui.tap({300.0f, 300.0f});  // nothing there
  EXPECT_EQ(journal.lines, (Lines{"down Pad", "up Pad"}));
}

TEST(PointerPress, UiGroupsDecideWhetherTheButtonBelowOrTheOneAboveReacts) {
  struct Case {
    bool group_enabled;
    bool interactable;
    bool blocks_input;
    Lines expected;
  };
  const Case cases[] = {
      {true, true, true, {"click Top"}},
      {true, false, true, {}},  // the closed menu still catches the press
      {true, true, false, {"click Bottom"}},
      {true, false, false, {"click Bottom"}},  // a faded-out menu lets presses through
      {false, false, false, {"click Top"}},    // a disabled group acts on nothing
  };
  for (const Case& c : cases) {
    UiTestWorld ui;
    SceneObject& canvas = ui.canvas("Canvas");
    Journal journal;
    journal.button(ui.image("Bottom", canvas, {0, 0}, {400, 400}));
    SceneObject& menu = ui.element("Menu", canvas, {0, 0}, {400, 400});
    UiGroup& group = menu.add<UiGroup>();
    group.set_enabled(c.group_enabled);
    group.interactable = c.interactable;
    group.blocks_input = c.blocks_input;
    group.set_opacity(0.0f);  // opacity plays no part in input
    SceneObject& panel = ui.element("Panel", menu, {0, 0}, {400, 400});
    journal.button(ui.image("Top", panel, {100, 100}, {100, 100}));
    ui.tap({150.0f, 150.0f});
    EXPECT_EQ(journal.lines, c.expected) << "enabled " << c.group_enabled << " interactable " << c.interactable
                                         << " blocks " << c.blocks_input;
  }
}

TEST(PointerRelease, ReachesThePressedElementAfterItMoved) {
  UiTestWorld ui;
  SceneObject& canvas = ui.canvas("Canvas");
  SceneObject& pad = ui.image("Pad", canvas, {0, 0}, {100, 100});
  SceneObject& other = ui.image("Other", canvas, {900, 500}, {100, 100});
  Journal journal;
  journal.listen(pad);
  journal.listen(other);
  glm::vec2 released_at{0.0f};
  journal.bound.push_back(pad.get<PointerHandlers>()->add_up([&](glm::vec2 at) { released_at = at; }));

  ui.press({50.0f, 50.0f});
  UiRect& rect = *pad.get<UiRect>();
  rect.anchor_min = rect.anchor_max = {0.6f, 0.6f};  // the pad follows the finger
  ui.input->pointer_move({950.0f, 550.0f});
  ui.step();
  ui.release({950.0f, 550.0f});  // over "Other" now

  EXPECT_EQ(journal.lines, (Lines{"down Pad", "up Pad"}));
  EXPECT_EQ(released_at, glm::vec2(950.0f, 550.0f));
}

TEST(PointerRelease, ClicksOnlyWhenPressAndReleaseLandOnTheSameButton) {
  UiTestWorld ui;
  SceneObject& canvas = ui.canvas("Canvas");
  Journal journal;
  journal.button(ui.image("A", canvas, {0, 0}, {100, 100}));
  SceneObject& b = ui.image("B", canvas, {200, 0}, {100, 100});
  journal.button(b);
  ui.image("Icon", b, {10, 10}, {50, 50});  // presses on the icon belong to B

  ui.press({50.0f, 50.0f});
  ui.release({250.0f, 50.0f});  // A to B: nothing
  ui.press({250.0f, 50.0f});
  ui.release({500.0f, 500.0f});  // B to nowhere: nothing
  ui.tap({30.0f, 30.0f});        // A
  ui.press({220.0f, 20.0f});     // the icon, then B's own rectangle
  ui.release({290.0f, 90.0f});
  EXPECT_EQ(journal.lines, (Lines{"click A", "click B"}));
}

TEST(PointerRelease, AButtonThatStopsReactingDuringThePressDoesNotClick) {
  UiTestWorld ui;
  SceneObject& canvas = ui.canvas("Canvas");
  Journal journal;
  Button& pause = journal.button(ui.image("PauseButton", canvas, {0, 0}, {100, 100}));
  ui.press({50.0f, 50.0f});
  pause.set_enabled(false);  // the soldier died meanwhile
  ui.release({50.0f, 50.0f});
  EXPECT_TRUE(journal.lines.empty());
}

TEST(ScriptedClick, ClicksOnlyAnActiveReactingButtonOfThatName) {
  struct Case {
    const char* what;
    void (*change)(SceneObject& button_object);
    Lines expected;
  };
  const Case cases[] = {
      {"reacts", [](SceneObject&) {}, {"click OkButton"}},
      {"inactive", [](SceneObject& o) { o.set_active(false); }, {}},
      {"parent inactive", [](SceneObject& o) { o.parent()->set_active(false); }, {}},
      {"not interactable", [](SceneObject& o) { o.get<Button>()->interactable = false; }, {}},
      {"button disabled", [](SceneObject& o) { o.get<Button>()->set_enabled(false); }, {}},
      {"button removed", [](SceneObject& o) { o.remove<Button>(); }, {}},
      {"group not interactable", [](SceneObject& o) { o.parent()->add<UiGroup>().interactable = false; }, {}},
      {"group lets input through",
       [](SceneObject& o) { o.parent()->add<UiGroup>().blocks_input = false; },
       {"click OkButton"}},
      {"canvas disabled", [](SceneObject& o) { o.parent()->parent()->get<Canvas>()->set_enabled(false); }, {}},
      {"renamed", [](SceneObject& o) { o.set_name("Other"); }, {}},
  };
  for (const Case& c : cases) {
    UiTestWorld ui;
    SceneObject& canvas = ui.canvas("Canvas");
    SceneObject& panel = ui.element("Panel", canvas, {0, 0}, {400, 400});
    Journal journal;
    SceneObject& ok = ui.image("OkButton", panel, {0, 0}, {100, 100});
    journal.button(ok);
    c.change(ok);
    ui.input->click("OkButton");
    ui.step();
    EXPECT_EQ(journal.lines, c.expected) << c.what;
  }
}

// A click that reaches no reacting button does nothing, and tells so once per name.
TEST(ScriptedClick, TakesTheActiveObjectOfThatNameAndTellsOfMisses) {
  UiTestWorld ui;
  CapturedLog log;
  SceneObject& canvas = ui.canvas("Canvas");
  Journal journal;
  SceneObject& hidden = ui.image("Retry", canvas, {0, 0}, {100, 100});
  journal.bound.push_back(journal.button(hidden).add_click([&] { journal.lines.push_back("hidden"); }));
  hidden.set_active(false);
  journal.button(ui.image("Retry", canvas, {0, 0}, {100, 100}));
  journal.button(ui.image("Locked", canvas, {0, 0}, {100, 100})).interactable = false;
  ui.world.create_object("Nothing");
  for (const char* name : {"Retry", "Nothing", "Missing", "Missing", "Locked"}) ui.input->click(name);
  ui.step();
  EXPECT_EQ(journal.lines, (Lines{"click Retry"}));
  EXPECT_EQ(log.lines, (Lines{
                           "Scripted click on \"Nothing\": no active object of that name has a button",
                           "Scripted click on \"Missing\": no active object of that name has a button",
                           "Scripted click on \"Locked\": its button does not react now",
                       }));
}

// Logs its start and frame steps into the journal.
class StepLogger : public ComponentOf<StepLogger, Behaviour> {
 public:
  explicit StepLogger(Journal* journal = nullptr) : journal_(journal) {}
  void on_start() override { journal_->lines.push_back("start"); }
  void on_update() override { journal_->lines.push_back("update"); }

 private:
  Journal* journal_;
};

TEST(UiHandlers, RunBeforeTheFramesStartAndFrameSteps) {
  UiTestWorld ui;
  SceneObject& canvas = ui.canvas("Canvas");
  Journal journal;
  SceneObject& pad = ui.image("Pad", canvas, {0, 0}, {100, 100});
  journal.listen(pad);
  Button& button = journal.button(pad);
  // A handler that creates a behaviour: its start runs in the same frame, after the handlers.
  journal.bound.push_back(button.add_click([&] { ui.world.create_object("Menu").add<StepLogger>(&journal); }));
  // Removing the pressed object from a handler is safe: removal waits for the end of frame.
  journal.bound.push_back(button.add_click([&] { ui.world.remove(pad); }));

  ui.input->pointer_down({50.0f, 50.0f});
  ui.input->pointer_up();
  ui.step();
  ui.tap({50.0f, 50.0f});  // the pad is gone: nothing
  EXPECT_EQ(journal.lines, (Lines{"down Pad", "up Pad", "click Pad", "start", "update", "update", "update"}));
}

}  // namespace
}  // namespace engine
