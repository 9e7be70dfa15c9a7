#include "game/player/Player_Manager.h"

#include "engine/static_state.h"

namespace game {

int Player_Manager::Power = 20;

void Player_Manager::_starts_PowerParameters() {}

void Player_Manager::NewHit() {}

engine::Routine Player_Manager::ArenalineBoxCollectedIEnumerator(float _incomingAdrenaline) {
  (void)_incomingAdrenaline;
  co_return;
}

engine::Routine Player_Manager::GoldCollectedIEnumerator(int _incomingGold) {
  (void)_incomingGold;
  co_return;
}

void Player_Manager::PowerCollectedCoroutine(int _incomingPower) { (void)_incomingPower; }

void Player_Manager::register_statics() {
  engine::StaticState::add(
      "Player_Manager", [](engine::FieldVisitor& f) { f.field("Power", Power); }, [] { Power = 20; });
}

}  // namespace game
