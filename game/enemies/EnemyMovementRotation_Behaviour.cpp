/*
 * Drives the inherited yaw sweep with a fixed swing time and exposes its speed as a field.
 */
#include "game/enemies/EnemyMovementRotation_Behaviour.h"

#include "engine/fields.h"

namespace game {

namespace {

constexpr float kSwingSeconds = 1.5f;

}  // namespace

void EnemyMovementRotation_Behaviour::reflect(engine::FieldVisitor& fields) {
  fields.field("RotationSpeed", RotationSpeed);
}

void EnemyMovementRotation_Behaviour::on_update() { sweep(kSwingSeconds); }

}  // namespace game
