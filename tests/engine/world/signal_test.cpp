// Signals and scoped connections: a handler lives as long as the Connection its binder keeps,
// and a behaviour that binds a button with `this` is never called after it has gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/signal.h"
#include "engine/ui/button.h"
#include "engine/world.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

TEST(Signal, RunsConnectedHandlersInOrderUntilTheirConnectionGoes) {
  Signal<int> signal;
  Lines lines;
  Connection first = signal.connect([&](int value) { lines.push_back("first " + std::to_string(value)); });
  {
    Connection second = signal.connect([&](int value) { lines.push_back("second " + std::to_string(value)); });
    signal.emit(1);
  }
  signal.emit(2);
  first.disconnect();
  signal.emit(3);
  EXPECT_EQ(lines, (Lines{"first 1", "second 1", "first 2"}));
  EXPECT_FALSE(first.connected());
}

TEST(Signal, HandlersMayConnectAndDisconnectOthersWhileItRuns) {
  Signal<> signal;
  Lines lines;
  Connection later;
  Connection added;
  Connection first = signal.connect([&] {
    lines.push_back("first");
    later.disconnect();                                                                 // not run in this emit
    if (!added.connected()) added = signal.connect([&] { lines.push_back("added"); });  // from the next
  });
  later = signal.connect([&] { lines.push_back("later"); });
  signal.emit();
  signal.emit();
  EXPECT_EQ(lines, (Lines{"first", "first", "added"}));
}

TEST(Signal, CopiesOfASignalOrAConnectionStartEmpty) {
  Signal<> signal;
  int calls = 0;
  Connection connection = signal.connect([&] { ++calls; });
  Signal<> copied_signal = signal;
  copied_signal.emit();
  const Connection copied_connection = connection;
  EXPECT_FALSE(copied_connection.connected());
  connection.disconnect();
  signal.emit();
  EXPECT_EQ(calls, 0);
}

// Binds a button with `this` and counts its clicks into a counter that outlives it.
class ClickCounter : public ComponentOf<ClickCounter, Behaviour> {
 public:
  ClickCounter(Button* button = nullptr, int* clicks = nullptr) : button_(button), clicks_(clicks) {}
  void on_create() override {
    click_ = button_->add_click([this] { ++*clicks_; });
  }

 private:
  Button* button_;
  int* clicks_;
  Connection click_;
};

// The handler goes with its behaviour, whether the behaviour or its object is removed, while
// the button stays; a button removed first leaves the binder's connection harmless.
TEST(ButtonHandlers, AreDroppedWhenTheBehaviourThatBoundThemGoes) {
  World world;
  WorldScope scope(world);
  world.set_scene_catalog({{"Zero", [](World&) {}}});
  world.load_scene_now(0);
  Button& button = world.create_object("OkButton").add<Button>();
  int menu_clicks = 0, panel_clicks = 0;
  SceneObject& menu = world.create_object("Menu");
  menu.add<ClickCounter>(&button, &menu_clicks);
  SceneObject& panel = world.create_object("Panel");
  panel.add<ClickCounter>(&button, &panel_clicks);
  button.click();
  menu.remove<ClickCounter>();
  world.remove(panel);
  world.step(1.0f / 60.0f);
  button.click();
  EXPECT_EQ(menu_clicks, 1);
  EXPECT_EQ(panel_clicks, 1);

  int own_clicks = 0;
  SceneObject& dialog = world.create_object("Dialog");
  SceneObject& ok = world.create_object("Ok", &dialog);
  dialog.add<ClickCounter>(&ok.add<Button>(), &own_clicks);
  world.remove(ok);
  world.step(1.0f / 60.0f);
  world.remove(dialog);
  world.step(1.0f / 60.0f);
  EXPECT_EQ(own_clicks, 0);
}

}  // namespace
}  // namespace engine
