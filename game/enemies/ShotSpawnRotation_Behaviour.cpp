#include "game/enemies/ShotSpawnRotation_Behaviour.h"

#include "engine/scene_object.h"
#include "game/common/name_holds.h"

namespace game {

namespace {

constexpr float kSwingSeconds = 0.1f;

}  // namespace

void ShotSpawnRotation_Behaviour::on_start() {
  const engine::SceneObject* parent = object().parent();
  _parentName = parent ? parent->name() : std::string();
  RotationSpeed = name_holds(_parentName, "Gate") ? 300.0f : 40.0f;
}

void ShotSpawnRotation_Behaviour::on_update() { _shotSpawnRotation(); }

void ShotSpawnRotation_Behaviour::_shotSpawnRotation() { sweep(kSwingSeconds); }

}  // namespace game
