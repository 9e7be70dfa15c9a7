#pragma once
// Swaps the soldier's gun. For now only the return to the rifle that a fallen gate asks for,
// which swaps nothing yet.
#include "engine/behaviour.h"

namespace game {

class WP_Manager : public engine::ComponentOf<WP_Manager, engine::Behaviour> {
 public:
  static void Set_Rifle_AsCurrentGun();
};

}  // namespace game
