#include "game/player/Player01Behaviour.h"

#include "engine/static_state.h"

namespace game {

bool Player01Behaviour::_firstHorizMovIsHappening = false;

void Player01Behaviour::register_statics() {
  engine::StaticState::add(
      "Player01Behaviour",
      [](engine::FieldVisitor& f) { f.field("_firstHorizMovIsHappening", _firstHorizMovIsHappening); },
      [] { _firstHorizMovIsHappening = false; });
}

}  // namespace game
