/*
 * Switches a prop's model on and off with show_model while the object itself stays in the world,
 * so the triggers' contacts can still reach it when hidden.
 */
#include "game/enemies/Atrezzo_Behaviour.h"

#include "engine/world.h"
#include "game/enemies/show_model.h"
#include "game/stage/ST_Manager.h"

namespace game {

void Atrezzo_Behaviour::on_create() { show_model(object(), false); }

void Atrezzo_Behaviour::on_contact(engine::SceneObject& other) {
  if (other.id() == ST_Manager::StageTriggerFront) AtrezzoGetsActive();
  if (other.id() == ST_Manager::StageTriggerBack) world().remove(object());
}

void Atrezzo_Behaviour::AtrezzoGetsActive() { show_model(object(), true); }

}  // namespace game
