#include "game/player/Rewards_Behaviour.h"

#include <string>

#include "engine/start_routine_on.h"
#include "engine/world.h"
#include "game/common/name_holds.h"
#include "game/common/stage_managers.h"
#include "game/player/Player_Manager.h"

namespace game {

namespace {

constexpr float kSpinDegreesPerSecond = 120.0f;

}  // namespace

void Rewards_Behaviour::on_update() {
  glm::vec3 euler = object().local_euler();
  euler.y += kSpinDegreesPerSecond * delta_time();
  object().set_local_euler(euler);
}

void Rewards_Behaviour::on_contact(engine::SceneObject& other) {
  if (!other.compare_tag("Player01")) return;
  Player_Manager* player = stage_manager<Player_Manager>();
  const std::string& name = object().name();
  if (name_holds(name, "AdrenalineBox")) {
    engine::start_routine_on(player, &Player_Manager::ArenalineBoxCollectedIEnumerator,
                             static_cast<float>(AdrenalineReward));
  }
  if (name_holds(name, "Gold")) engine::start_routine_on(player, &Player_Manager::GoldCollectedIEnumerator, GoldReward);
  if (player && name_holds(name, "Power")) player->PowerCollectedCoroutine(PowerReward);
  world().remove(object());
}

}  // namespace game
