#pragma once
// The enemy test stage with what a boss fight adds: the settings a stage clear writes, the boss's
// shells and flashes in the registry, and bosses built as their templates are: a root with its
// mesh and volume, "MainWeapon" (aimed) with its "ShotSpawn", and "Child_01" and "Child_02"
// beside it across the lane, each with its mesh, volume and "ShotSpawn" facing the soldier.
#include <memory>
#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "game/enemies/BossChild_Behaviour.h"
#include "game/enemies/Boss_Behaviour.h"
#include "game/enemies/ShotSpawn_Autoaim_Behaviour.h"
#include "game/resources/RS_Manager.h"
#include "tests/game/enemies/enemy_test_world.h"

namespace game::testing {

class BossTestWorld : public EnemyTestWorld {
 public:
  static constexpr float kChildSide = 9.0f;  // the children's distance across the lane

  explicit BossTestWorld(int scene_index = 1, float difficulty = 1.0f) : EnemyTestWorld(scene_index, difficulty) {
    auto memory = std::make_unique<engine::MemorySettings>();
    settings = memory.get();
    engine::PlatformServices::install(std::move(memory));
    for (auto& [slot, name] :
         {std::pair{&RS_Manager::ShotEnemy_01, "ShotEnemy_01"}, std::pair{&RS_Manager::ShotEnemy_02, "ShotEnemy_02"},
          std::pair{&RS_Manager::FlareLight_Middle, "FlareLight_Middle"},
          std::pair{&RS_Manager::FlareLight_Low, "FlareLight_Low"}}) {
      *slot = world.create_template(name).id();
    }
    // Gold falls from its own height.
    world.resolve(RS_Manager::scenario_prefabs_dict["Rewards_Gold"].object_template->id())
        ->set_position({0.0f, 1.6f, 0.0f});
  }
  ~BossTestWorld() { engine::PlatformServices::reset(); }

  // A boss named name (its kind) at position, dormant until the front trigger reaches it.
  engine::SceneObject& boss(const std::string& name, glm::vec3 position) {
    engine::SceneObject& root = world.create_object(name);
    root.set_position(position);
    root.add<engine::MeshRenderer>();
    root.add<engine::TriggerVolume>().size = glm::vec3(12.0f, 6.0f, 12.0f);
    root.add<engine::RigidBody>();
    engine::SceneObject& weapon = world.create_object("MainWeapon", &root);
    weapon.set_local_position({6.5f, 1.0f, 0.0f});
    weapon.add<ShotSpawn_Autoaim_Behaviour>();
    spawn_on(weapon, glm::vec3(0.0f, 0.0f, 2.0f));
    for (const char* side : {"Child_01", "Child_02"}) {
      engine::SceneObject& child = world.create_object(side, &root);
      child.set_tag("BossChild");
      child.set_local_position({0.0f, 0.0f, side[7] == '1' ? kChildSide : -kChildSide});
      child.add<engine::MeshRenderer>();
      child.add<engine::TriggerVolume>().size = glm::vec3(4.0f);
      // Straight ahead (towards +x), outside the child's and the boss's volumes.
      engine::SceneObject& spawn = spawn_on(child, glm::vec3(0.0f));
      spawn.set_local_position({7.0f, 0.0f, 0.0f});
      spawn.set_local_euler({0.0f, 90.0f, 0.0f});
      child.add<BossChild_Behaviour>();
    }
    root.add<Boss_Behaviour>();
    return root;
  }

  // Wakes the boss the way a stage does: the front trigger sweeps onto it.
  void wake(engine::SceneObject& boss) {
    engine::SceneObject& front = trigger("StageTriggerFront", {500.0f, 0.0f, 500.0f}, glm::vec3(4.0f, 80.0f, 110.0f));
    step();
    front.set_position(boss.position());
    step();
  }

  engine::MemorySettings* settings = nullptr;

 private:
  engine::SceneObject& spawn_on(engine::SceneObject& part, glm::vec3 local) {
    engine::SceneObject& spawn = world.create_object("ShotSpawn", &part);
    spawn.set_local_position(local);
    return spawn;
  }
};

}  // namespace game::testing
