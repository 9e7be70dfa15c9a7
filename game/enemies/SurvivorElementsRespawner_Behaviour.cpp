/*
 * The object's name selects the path, and one signed speed with one counter drives it. The step is
 * built from that speed, so flipping its sign reverses every axis together.
 */
#include "game/enemies/SurvivorElementsRespawner_Behaviour.h"

#include "engine/scene_object.h"
#include "game/common/name_holds.h"

namespace game {

namespace {

constexpr float kTurnInterval = 4.0f;
constexpr float kSpeed = 8.0f;
constexpr float kRewardsShareOfInterval = 0.8f;

}  // namespace

void SurvivorElementsRespawner_Behaviour::on_start() {
  _RespawnerChangesDirectionInterval = kTurnInterval;
  _SpeedMovement = kSpeed;
}

void SurvivorElementsRespawner_Behaviour::on_update() {
  const float dt = delta_time();
  const std::string& name = object().name();
  if (name_holds(name, "ENEMIES")) {
    _sways({_SpeedMovement * dt, 0.0f, -0.5f * _SpeedMovement * dt}, _RespawnerChangesDirectionInterval);
  }
  if (name_holds(name, "REWARDS")) {
    _sways({0.0f, 0.0f, _SpeedMovement * dt}, kRewardsShareOfInterval * _RespawnerChangesDirectionInterval);
  }
}

void SurvivorElementsRespawner_Behaviour::_sways(const glm::vec3& step, float turn_after) {
  if (_RespawnerCounter > _RespawnerChangesDirectionInterval) return;
  object().set_position(object().position() + step);
  _RespawnerCounter += delta_time();
  // The step is taken before this test and the excess time is dropped, so a leg can run up to a
  // frame long: with 0.3 s frames, 3.2 s is passed at 3.3 s, after 26.4 units instead of 25.6.
  if (_RespawnerCounter >= turn_after) {
    _RespawnerCounter = 0.0f;
    _SpeedMovement = -_SpeedMovement;
  }
}

}  // namespace game
