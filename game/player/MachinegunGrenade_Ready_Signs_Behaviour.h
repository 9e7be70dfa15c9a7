#pragma once
// A HUD picture that pulses between white and green, one second each way, to show that
// something is ready.
#include "engine/behaviour.h"
#include "engine/object_id.h"

namespace game {

class MachinegunGrenade_Ready_Signs_Behaviour
    : public engine::ComponentOf<MachinegunGrenade_Ready_Signs_Behaviour, engine::Behaviour> {
 public:
  engine::ObjectId _picture;  // the own object, whose Image is tinted
  bool IsGettingGreen = true;

  void on_start() override;
  void on_update() override;
};

}  // namespace game
