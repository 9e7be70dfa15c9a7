#pragma once
// A stretch of lane built in code around the real templates of the stage elements: the registry
// filled from the resource files (templates, the stage-variant textures), the stage's front and
// back triggers, its shots and rewards holders and "00_STAGE_MANAGERS", with the stage's
// statics set as a running stage sets them. Elements, bullets and shells are copies of their
// templates placed where a test wants them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/trigger_volume.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resource_store.h"
#include "engine/standard_systems.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/boot/game_components.h"
#include "game/boot/game_statics.h"
#include "game/player/Shot.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/ST_Manager.h"
#include "tests/game/enemies/stage_stand_ins.h"

namespace game::testing {

class StageElementsWorld {
 public:
  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr float kFrontTriggerX = -120.0f;
  static constexpr float kBackTriggerX = 80.0f;
  static constexpr float kGunHeight = 3.48f;  // where the soldier's rifle fires its bullets

  explicit StageElementsWorld(int scene_index = 1, float difficulty = 1.0f) {
    engine::add_standard_systems(world);
    register_game_statics();
    engine::StaticState::reset_all();
    auto added = std::make_unique<engine::ResourceStore>(HEDGEROW_SOURCE_RESOURCES, world, game_components());
    store = added.get();
    world.add_system(std::move(added));
    world.create_object("RS_MANAGER").add<RS_Manager>();  // fills every registry slot from the files

    world.create_object("00_STAGE_MANAGERS");
    front = &lane_trigger("StageTriggerFront", kFrontTriggerX);
    back = &lane_trigger("StageTriggerBack", kBackTriggerX);
    shots_holder = &world.create_object("ShotsHolder");
    rewards_holder = &world.create_object("RewardsHolder");
    ST_Manager::StageTriggerFront = front->id();
    ST_Manager::StageTriggerBack = back->id();
    ST_Manager::ShotsHolder = shots_holder->id();
    ST_Manager::RewardsHolder = rewards_holder->id();
    ST_Manager::CurrentStageBuildIndex = scene_index;
    ST_Manager::DifficultyLevel = difficulty;
    ST_Manager::StageIsRunning = true;
  }

  // A copy of the template at the resource path, named as a scene copy ("Obstacle_Hedgehogs (1)"),
  // at position and yaw; it starts at the next step.
  engine::SceneObject& place(std::string_view path, const std::string& name, glm::vec3 position, float yaw = 0.0f) {
    const engine::SceneObject* original = store->object_template(path);
    EXPECT_NE(original, nullptr) << store->why_missing(path, engine::ResourceKind::Template);
    if (!original) return world.create_object("missing " + std::string(path));
    engine::SceneObject& copy = world.instantiate(*original, nullptr, position, glm::vec3(0.0f, yaw, 0.0f));
    copy.set_name(name);
    return copy;
  }

  // The player's bullet, standing where it will touch what is there at the next step.
  engine::SceneObject& player_shot(glm::vec3 position, int power = 20) {
    engine::SceneObject& bullet = place("05_EFFECTS/Prefabs/PlayerShot", "PlayerShot(Clone)", position, -90.0f);
    bullet.set_parent(shots_holder, true);
    bullet.get<Shot>()->Power = power;
    return bullet;
  }

  // An enemy's plain bullet or shell, as an enemy's shot spawn leaves it: flying towards +x.
  engine::SceneObject& enemy_shot(const char* kind, glm::vec3 position) {
    engine::SceneObject& shot =
        place(std::string("05_EFFECTS/Prefabs/") + kind, std::string(kind) + "(Clone)", position, 90.0f);
    shot.set_parent(shots_holder, true);
    return shot;
  }

  // A volume with a tag ("StageLimits", "GrenadeExplosion", a stranger "StageTriggerFront").
  engine::SceneObject& tagged(const char* tag, glm::vec3 position, glm::vec3 size = glm::vec3(2.0f)) {
    return tagged_volume(world, tag, position, size);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kStep);
  }
  void seconds(float s) { step(static_cast<int>(s / kStep + 0.5f)); }

  // Live objects of that name, oldest first.
  std::vector<engine::SceneObject*> named(std::string_view name) const { return live_named(world, name); }

  engine::World world;
  engine::WorldScope scope{world};
  engine::ResourceStore* store = nullptr;
  engine::SceneObject* front = nullptr;
  engine::SceneObject* back = nullptr;
  engine::SceneObject* shots_holder = nullptr;
  engine::SceneObject* rewards_holder = nullptr;

 private:
  // A trigger across the whole lane, as the stage scenes lay theirs out.
  engine::SceneObject& lane_trigger(const char* tag, float x) {
    engine::SceneObject& trigger = world.create_object(tag);
    trigger.set_tag(tag);
    trigger.set_position({x, 0.0f, -6.755f});
    engine::TriggerVolume& volume = trigger.add<engine::TriggerVolume>();
    volume.center = {0.0f, 20.0f, 0.0f};
    volume.size = {4.0f, 80.0f, 110.0f};
    return trigger;
  }
};

// The renderers of the model and of every part under it.
inline std::vector<engine::MeshRenderer*> renderers_of(const engine::SceneObject& model) {
  std::vector<engine::MeshRenderer*> found = model.get_all<engine::MeshRenderer>();
  for (const engine::SceneObject* part : model.children()) {
    for (engine::MeshRenderer* mesh : renderers_of(*part)) found.push_back(mesh);
  }
  return found;
}

// How many renderers of the model draw and how many are hidden.
struct Shown {
  int drawn = 0;
  int hidden = 0;
};
inline Shown shown(const engine::SceneObject& model) {
  Shown count;
  for (const engine::MeshRenderer* mesh : renderers_of(model)) (mesh->enabled() ? count.drawn : count.hidden) += 1;
  return count;
}

// The renderers of the model that wear a main texture: the painted parts.
inline std::vector<engine::MeshRenderer*> painted_parts(const engine::SceneObject& model) {
  std::vector<engine::MeshRenderer*> painted;
  for (engine::MeshRenderer* mesh : renderers_of(model)) {
    if (mesh->get_texture("_MainTex")) painted.push_back(mesh);
  }
  return painted;
}

}  // namespace game::testing
