#pragma once
// A stage built in code for enemy tests and benchmarks: the stage managers' object, a main
// camera, the stage canvas with its holders, the shots holder, and small templates for the
// registry slots enemies read (bullet, health bar, blasts, crater, rewards). Enemies are built
// as their templates are: root mesh and volume, "Weapon"/"ShotSpawn" outside the volume, and
// for soldiers the three mesh parts, an animator and the aim.
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/standard_systems.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/boot/game_statics.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/ShotSpawn_Autoaim_Behaviour.h"
#include "game/enemies/StationaryExplosion.h"
#include "game/player/Player_Manager.h"
#include "game/player/Shot.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game::testing {

class EnemyTestWorld {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  explicit EnemyTestWorld(int scene_index = 1, float difficulty = 1.0f) {
    engine::add_standard_systems(world);
    register_game_statics();
    engine::StaticState::reset_all();

    engine::SceneObject& eye = world.create_object("MAIN_CAMERA");
    eye.set_position({0.0f, 80.0f, -40.0f});
    eye.set_euler({45.0f, 0.0f, 0.0f});
    eye.add<engine::Camera>();

    engine::SceneObject& canvas = world.create_object("StageCanvas");
    canvas.set_tag("StageCanvas");
    canvas.add<engine::Canvas>();
    bars_holder = &world.create_object("StageCanvasHealthBarsHolder", &canvas);
    world.create_object("StageCanvasEffectsHolder", &canvas);

    shots_holder = &world.create_object("ShotsHolder");
    shots_holder->set_tag("ShotsHolder");

    // The stage manager finds the camera and holders at its creation; it is then switched off,
    // so that no stage story (start-up, soldier placement, camera run) runs under the test.
    managers = &world.create_object("00_STAGE_MANAGERS");
    stage = &managers->add<ST_Manager>();
    stage->set_enabled(false);
    managers->add<Player_Manager>();
    managers->add<UI_Manager>();
    ST_Manager::CurrentStageBuildIndex = scene_index;
    ST_Manager::DifficultyLevel = difficulty;

    RS_Manager::ShotEnemy_00 = bullet_template().id();
    RS_Manager::EN_H_DisplayerUI = bar_template().id();
    RS_Manager::StationaryEnemyExplosion = blast_template("StationaryEnemyExplosion").id();
    engine::SceneObject& shell_blast = blast_template("ShotEnemyExplosion");
    shell_blast.add<engine::TriggerVolume>().size = glm::vec3(7.0f);
    RS_Manager::ShotEnemyExplosion = shell_blast.id();
    RS_Manager::BombCrater = world.create_template("BombCrater").id();
    for (const char* reward : {"Rewards_AdrenalineBox", "Rewards_Gold", "Rewards_Power", "Rewards_Empty"}) {
      engine::SceneObject& pickup = world.create_template(reward);
      pickup.set_tag("Reward");
      pickup.add<engine::TriggerVolume>();
      engine::Asset asset;
      asset.name = reward;
      asset.kind = engine::ResourceKind::Template;
      asset.object_template = &pickup;
      RS_Manager::scenario_prefabs_dict[reward] = asset;
    }
  }

  // An enemy named as a scene copy of its kind's template ("Enemy_Bunker", "Enemy_Soldier (2)").
  engine::SceneObject& enemy(const std::string& name, glm::vec3 position) {
    const bool soldier = name.find("Soldier") != std::string::npos;
    engine::SceneObject& root = world.create_object(name);
    root.set_tag(soldier ? "EnemySoldier" : "Enemy");
    root.set_position(position);
    root.add<engine::MeshRenderer>();
    engine::TriggerVolume& volume = root.add<engine::TriggerVolume>();
    volume.size = glm::vec3(4.0f);
    engine::SceneObject& weapon = world.create_object("Weapon", &root);
    weapon.add<engine::MeshRenderer>();
    engine::SceneObject& spawn = world.create_object("ShotSpawn", &weapon);
    spawn.set_local_position({4.0f, 1.0f, 0.0f});  // ahead of the muzzle, outside the volume
    spawn.set_local_euler({0.0f, 90.0f, 0.0f});    // shots fly towards +x, at the soldier
    if (soldier) {
      for (const char* part : {"Mesh_Body", "Mesh_Equip", "Mesh_Head"}) {
        world.create_object(part, &root).add<engine::MeshRenderer>();
      }
      root.add<engine::Animator>().parameters =
          "IsRunning, IsIdleing, IsDying01, IsDying02, IsDying03, IsDying04, IsDying05";
      root.add<ShotSpawn_Autoaim_Behaviour>();
    }
    root.add<Enemy_Behaviour>();
    return root;
  }

  // The player's soldier, as the stage places it.
  engine::SceneObject& soldier(glm::vec3 position) {
    engine::SceneObject& body = world.create_object("Player(Clone)");
    body.set_tag("Player01");
    body.set_position(position);
    body.add<engine::TriggerVolume>().size = glm::vec3(2.0f);
    ST_Manager::Player01 = body.id();
    ST_Manager::Player01IsOnStage = true;
    return body;
  }

  // A player's bullet standing where it will touch what is there at the next step.
  engine::SceneObject& player_shot(glm::vec3 position, int power) {
    engine::SceneObject& bullet = world.create_object("PlayerShot(Clone)", shots_holder);
    bullet.set_tag("ShotsPlayer01");
    bullet.set_position(position);
    bullet.add<engine::TriggerVolume>();
    bullet.add<engine::RigidBody>();
    bullet.add<Shot>().Power = power;
    return bullet;
  }

  // A trigger object with a tag ("StageTriggerFront", "StageTriggerBack", "GrenadeExplosion").
  engine::SceneObject& trigger(const char* tag, glm::vec3 position, glm::vec3 size = glm::vec3(2.0f)) {
    engine::SceneObject& object = world.create_object(tag);
    object.set_tag(tag);
    object.set_position(position);
    object.add<engine::TriggerVolume>().size = size;
    return object;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kStep);
  }

  // Live objects of that name, oldest first.
  std::vector<engine::SceneObject*> named(std::string_view name) const {
    std::vector<engine::SceneObject*> found;
    for (engine::SceneObject* object : world.all_objects()) {
      if (object->name() == name && !object->pending_removal()) found.push_back(object);
    }
    return found;
  }

  engine::World world;
  engine::WorldScope scope{world};
  engine::SceneObject* managers = nullptr;
  engine::SceneObject* shots_holder = nullptr;
  engine::SceneObject* bars_holder = nullptr;
  ST_Manager* stage = nullptr;

 private:
  engine::SceneObject& bullet_template() {
    engine::SceneObject& bullet = world.create_template("ShotEnemy_00");
    bullet.set_tag("ShotsEnemy");
    bullet.add<engine::TriggerVolume>().size = glm::vec3(0.5f);
    bullet.add<engine::RigidBody>();
    bullet.add<Shot>().speed = 60.0f;
    return bullet;
  }

  // "Canvas" / "EN_H_Scrollbar" / "SlidingArea" / "Handle", as the health-bar template.
  engine::SceneObject& bar_template() {
    engine::SceneObject& root = world.create_template("EN_H_DisplayerUI");
    engine::SceneObject& canvas = world.create_object("Canvas", &root);
    canvas.add<engine::Canvas>().sort_order = -1;
    engine::SceneObject& bar = world.create_object("EN_H_Scrollbar", &canvas);
    bar.add<engine::UiRect>();
    bar.add<engine::Scrollbar>();
    engine::SceneObject& area = world.create_object("SlidingArea", &bar);
    engine::UiRect& fill = area.add<engine::UiRect>();
    fill.anchor_min = glm::vec2(0.0f);
    fill.anchor_max = glm::vec2(1.0f);
    fill.size = glm::vec2(0.0f);
    engine::SceneObject& handle = world.create_object("Handle", &area);
    handle.add<engine::UiRect>().size = glm::vec2(0.0f);  // the bar's anchors alone size it
    handle.add<engine::Image>().color = {1.0f, 0.0f, 0.0f, 1.0f};
    return root;
  }

  engine::SceneObject& blast_template(const char* name) {
    engine::SceneObject& blast = world.create_template(name);
    blast.add<StationaryExplosion>();
    return blast;
  }
};

}  // namespace game::testing
