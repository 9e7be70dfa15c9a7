#pragma once
// A world for the soldier, its guns, the player's state, pickups and the stage's effects: the
// game's own templates from the asset folder (loaded by the registry), the HUD objects the
// player's state and the effects find by name (with the receivers of flying pop-ups up left and
// up right), a shots holder, the stage's camera as the scenes place it, the stage managers, and a
// stand-in for the touch pad. The stage runs an arcade
// stage (scene index 1) unless a test says otherwise; every manager's statics start from their
// defaults.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/trigger_volume.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resource_store.h"
#include "engine/standard_systems.h"
#include "engine/static_state.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/boot/game_components.h"
#include "game/boot/game_statics.h"
#include "game/player/DoubleShootUI_Counter.h"
#include "game/player/HitsCounter_Counter.h"
#include "game/player/Player01Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/ScreenController_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game::testing {

constexpr float kStep = 1.0f / 60.0f;

class PlayerTestWorld {
 public:
  PlayerTestWorld() {
    engine::add_standard_systems(world);
    world.add_system(std::make_unique<engine::ResourceStore>(HEDGEROW_SOURCE_RESOURCES, world, game_components()));
    register_game_statics();
    engine::StaticState::reset_all();
    world.create_object("00_RESOURCES").add<RS_Manager>();
    build_hud();
    engine::SceneObject& camera = world.create_object("MAIN_CAMERA");
    camera.set_position({63.809f, 60.0f, -6.755f});
    camera.set_local_euler({29.0f, -90.0f, 0.0f});
    camera.add<engine::Camera>();
    engine::SceneObject& shots = world.create_object("ShotsHolder");
    shots.set_tag("ShotsHolder");
    engine::SceneObject& managers = world.create_object("00_STAGE_MANAGERS");
    // The stage manager is there for what the player's state asks of it (the respawn place, the
    // player-down routine); disabled, it never starts its own stage story.
    managers.add<ST_Manager>().set_enabled(false);
    player = &managers.add<Player_Manager>();
    managers.add<UI_Manager>();
    engine::SceneObject& pad = world.create_object("PadStandIn");
    pad_rect = &pad.add<engine::UiRect>();
    world.step(kStep);  // start steps
    ST_Manager::ShotsHolder = shots.id();
    ST_Manager::CurrentStageBuildIndex = 1;
    ST_Manager::StageIsRunning = true;
    ST_Manager::CameraIsMoving = false;
    ScreenController_Manager::_rectTransform = pad.id();
    ScreenController_Manager::_buttonIsPressed = false;
  }

  // A soldier from the "Player" template at x, as the stage places it.
  engine::SceneObject& place_soldier(float x = -8.7f) {
    const engine::SceneObject* soldier_template = RS_Manager::scenario_prefabs_dict["Player"].object_template;
    EXPECT_NE(soldier_template, nullptr) << "no soldier template";
    glm::vec3 at = soldier_template->local_position();
    at.x = x;
    engine::SceneObject& soldier = world.instantiate(*soldier_template, nullptr, at);
    ST_Manager::Player01 = soldier.id();
    ST_Manager::Player01IsOnStage = true;
    return soldier;
  }
  Player01Behaviour& soldier_behaviour() const {
    return *world.resolve(ST_Manager::Player01)->get<Player01Behaviour>();
  }

  // The pad as the touch pad leaves it: held at a fraction of the screen's width, or released.
  void hold_pad(float anchor_x) {
    pad_rect->anchor_min.x = pad_rect->anchor_max.x = anchor_x;
    ScreenController_Manager::_buttonIsPressed = true;
  }
  void release_pad() {
    ScreenController_Manager::_buttonIsPressed = false;
    Player01Behaviour::_firstHorizMovIsHappening = true;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kStep);
  }
  void seconds(float s) { frames(static_cast<int>(s / kStep + 0.5f)); }

  int count_named(const std::string& name) const {
    int count = 0;
    for (const engine::SceneObject* object : world.all_objects()) count += object->name() == name ? 1 : 0;
    return count;
  }
  template <class Part>
  Part& part(const char* name) const {
    return *world.find(name)->get<Part>();
  }
  engine::Color handle_color(const char* name) const { return part<engine::Image>(name).color; }

  engine::World world;
  engine::WorldScope scope{world};
  Player_Manager* player = nullptr;
  engine::UiRect* pad_rect = nullptr;

 private:
  engine::SceneObject& hud(const char* name, engine::SceneObject& parent) {
    engine::SceneObject& object = world.create_object(name, &parent);
    object.add<engine::UiRect>();
    return object;
  }

  void build_hud() {
    engine::SceneObject& canvas = world.create_object("StageCanvas");
    canvas.set_tag("StageCanvas");
    canvas.add<engine::Canvas>();
    canvas.add<engine::UiRect>();
    hud("StageCanvasHealthBarsHolder", canvas);
    hud("StageCanvasEffectsHolder", canvas);
    hud("GoldPopUpReciever", canvas).get<engine::UiRect>()->anchored_position = {-500.0f, 300.0f};
    hud("PowerReciever", canvas).get<engine::UiRect>()->anchored_position = {500.0f, 300.0f};
    for (const char* bar : {"GrenadeScrollbar", "AdrenalineBar", "GoldScrollbar"})
      hud(bar, canvas).add<engine::Scrollbar>();
    for (const char* picture : {"GrenadeHandle", "AdrenalineBarHandle", "PlayerEndBarrierUI", "GoldHandle"}) {
      hud(picture, canvas).add<engine::Image>();
    }
    engine::SceneObject& grenade = hud("GrenadeButton", canvas);
    grenade.add<engine::Image>();
    grenade.add<engine::Button>();
    hud("PauseButton", canvas).add<engine::Button>();
    hud("GoldText", canvas).add<engine::Text>();
    hud("HitsCounterCanvas", canvas).add<HitsCounter_Counter>();
    hud("DoubleShoot_UI", canvas).add<DoubleShootUI_Counter>();
  }
};

}  // namespace game::testing
