/*
 * Builds a game world in memory that tests can load stages into and step frame by frame. The
 * constructor prepares the systems, statics, settings, templates and scene catalog once, and each
 * load then runs a builder that lays out fresh stage objects. Tests must therefore load a stage
 * before asking for its managers, and look objects up again after another load. Manager statics
 * and the installed services are shared by the whole process, so constructing a second world
 * resets them for the first one as well.
 */
#pragma once
// A world with a stage built in code, as the stage scenes lay it out: the stage managers, the
// triggers, the end barrier, the holders, the camera, the grenade pointer and the stage canvas,
// plus the soldier and tutorial panel templates in the registry. Scene 0 is empty; scenes 1 to
// 5 are stages. Settings live in memory; every manager's statics start from their defaults.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/static_state.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/boot/game_statics.h"
#include "game/player/Player_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/TutorialStep_Behaviour.h"
#include "game/ui/UI_Manager.h"

namespace game::testing {

// Every step has this fixed length, so times and distances in the tests convert to exact frame
// counts: 9 units a second is 0.15 a frame.
constexpr float kStep = 1.0f / 60.0f;

class StageTestWorld {
 public:
  // The order matters. Statics are registered before they are reset, and the templates come after
  // the reset so that their entries in RS_Manager's static dictionaries are not undone by it. The
  // argument becomes the entry point of every stage built later.
  explicit StageTestWorld(float respawn_x = 0.0f) : respawn_x_(respawn_x) {
    input = &engine::add_standard_systems(world);
    game::register_game_statics();
    engine::StaticState::reset_all();
    auto memory = std::make_unique<engine::MemorySettings>();
    // The plain pointer is taken before ownership moves to the platform services. It is valid only
    // while those services stay installed.
    settings = memory.get();
    engine::PlatformServices::install(std::move(memory));
    make_templates();
    // The position in the catalog is the scene index, so the empty main screen has to come first
    // for stage 1 to be scene 1.
    engine::SceneCatalog catalog{{"MAIN SCREEN", [](engine::World&) {}}};
    for (int i = 1; i <= 5; ++i) {
      // The builder captures this object's address and runs at each load, so the test world must
      // stay where it was constructed.
      catalog.push_back(
          {i == 5 ? "FORTRESS" : "STAGE " + std::to_string(i), [this](engine::World& w) { build_stage(w); }});
    }
    world.set_scene_catalog(std::move(catalog));
  }
  // The body runs before the members are destroyed, so the services are already gone when the
  // world is torn down, and the settings pointer must not be used from here on.
  ~StageTestWorld() { engine::PlatformServices::reset(); }

  void load(int index) { world.load_scene_now(index); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kStep);
  }
  // Adding a half rounds to the nearest frame. A sixtieth is not exact in binary, so plain
  // truncation could turn 4.9 seconds into 293 frames instead of 294.
  void seconds(float s) { frames(static_cast<int>(s / kStep + 0.5f)); }
  double now() const { return world.time().time; }

  engine::SceneObject* object(engine::ObjectId id) const { return world.resolve(id); }
  // The result is dereferenced unchecked, so one of scenes 1 to 5 must be loaded first.
  engine::SceneObject& managers() const { return *world.find("00_STAGE_MANAGERS"); }
  ST_Manager& stage() const { return *managers().get<ST_Manager>(); }
  engine::SceneObject* camera() const { return world.find("MAIN_CAMERA"); }
  // Instances carry the "(Clone)" suffix, so this looks for a panel that has been opened and not
  // for its template.
  engine::SceneObject* panel(const std::string& key) const { return world.find("Tutorial_" + key + "(Clone)"); }

  // An object with a tag and a behaviour, lying on the lane at x.
  template <class B>
  B& lay(const char* tag, float x) {
    // The position goes into the name to tell apart several objects with one tag.
    engine::SceneObject& object = world.create_object(std::string(tag) + " at " + std::to_string(x));
    object.set_tag(tag);
    object.set_position({x, 0.0f, 0.0f});
    // The behaviour is added last, when tag and position are already in place. The reference dies
    // with the object, so keep its id if the object may be destroyed.
    return object.add<B>();
  }

  engine::World world;
  // Declared after the world it is built from, so it is also released before that world.
  engine::WorldScope scope{world};
  engine::Input* input = nullptr;
  engine::MemorySettings* settings = nullptr;

 private:
  void make_templates() {
    engine::SceneObject& soldier = world.create_template("Player");
    soldier.set_tag("Player01");
    // The x is overwritten at placement, while y and z carry over to the placed soldier.
    soldier.set_local_position({0.0f, 1.0f, -6.0f});
    world.create_object("Mesh", &soldier);
    world.create_object("GunHolder", &soldier);
    engine::Asset& player = RS_Manager::scenario_prefabs_dict["Player"];
    player.name = "Player";
    player.path = "scenario_gameprefabs/Player";
    player.kind = engine::ResourceKind::Template;
    player.object_template = &soldier;
    for (const std::string& key : RS_Manager::TutorialKeys()) {
      engine::SceneObject& panel = world.create_template("Tutorial_" + key);
      panel.add<engine::UiRect>();
      panel.add<engine::UiGroup>();
      panel.add<engine::Image>();
      panel.add<TutorialStep_Behaviour>();
      engine::SceneObject& ok = world.create_object("Ok_Button", &panel);
      ok.add<engine::UiRect>();
      ok.add<engine::Image>();
      ok.add<engine::Button>();
      // The dictionary holds an id, whereas the soldier's asset above holds a pointer to its
      // template.
      RS_Manager::Tutorial_Dictionary[key] = panel.id();
    }
  }

  void build_stage(engine::World& w) {
    engine::SceneObject& managers = w.create_object("00_STAGE_MANAGERS");
    // The entry point is set straight after adding the manager, before any frame has run.
    managers.add<ST_Manager>().xPos_PlayerRespawn = respawn_x_;
    managers.add<Player_Manager>();
    managers.add<UI_Manager>();
    managers.add<AUD_Manager>();
    // The triggers start at the same 120 ahead and 80 behind that they keep while following the
    // run.
    tagged(w, "Front", "StageTriggerFront", respawn_x_ - 120.0f);
    tagged(w, "Back", "StageTriggerBack", respawn_x_ + 80.0f);
    // Deliberately not the -5.6 that stage creation gives it, so the tests can see it being moved.
    tagged(w, "PlayerEndBarrier", "Untagged", 3.0f);
    for (const char* holder : {"EnemiesAndObstaclesHolder", "ShotsHolder", "RewardsHolder", "Player01Holder"}) {
      tagged(w, holder, holder, 0.0f);
    }
    engine::SceneObject& camera = w.create_object("MAIN_CAMERA");
    camera.set_position({30.0f, 60.0f, -8.0f});
    // This angle and the size of 46 are the rifle view's bounds, so asking for that view at the
    // start changes nothing.
    camera.set_local_euler({29.0f, -90.0f, 0.0f});
    camera.add<engine::Camera>().orthographic_size = 46.0f;
    w.create_object("GrenadePointer");
    engine::SceneObject& canvas = tagged(w, "StageCanvas", "StageCanvas", 0.0f);
    canvas.add<engine::Canvas>();
  }

  static engine::SceneObject& tagged(engine::World& w, const char* name, const char* tag, float x) {
    engine::SceneObject& object = w.create_object(name);
    object.set_tag(tag);
    object.set_position({x, 0.0f, 0.0f});
    return object;
  }

  float respawn_x_;
};

}  // namespace game::testing
