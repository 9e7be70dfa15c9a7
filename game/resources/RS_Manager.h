#pragma once
// PLACEHOLDER until the stage helper's registry (Part 5.1) lands: the registry's behaviour by
// name, so the persistent objects can carry it. It loads nothing yet; the real class keeps the
// first instance across scene loads and fills every slot at its creation step.
#include "engine/behaviour.h"

namespace game {

class RS_Manager : public engine::ComponentOf<RS_Manager, engine::Behaviour> {};

}  // namespace game
