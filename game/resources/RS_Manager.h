#pragma once
// The registry of the game's assets. For now only the slots the soldier, the guns and the
// player's state read; nothing fills them yet (tests and the stage fill them).
#include <memory>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/resources/assets.h"

namespace game {

class RS_Manager : public engine::ComponentOf<RS_Manager, engine::Behaviour> {
 public:
  // Object templates, by handle.
  static engine::ObjectId GunPlayer_Light;
  static engine::ObjectId GunPlayer_Middle;
  static engine::ObjectId PlayerShot;
  static engine::ObjectId FlareLight_Blue;
  static engine::ObjectId FlareLight_BulletHit;
  static engine::ObjectId FlareLight_Heavy;
  static engine::ObjectId Grenade;
  static engine::ObjectId HitStainUI;
  static engine::ObjectId LowHealthUI;
  // Sprites of the grenade button: not ready, ready.
  static std::shared_ptr<const engine::Sprite> Grenade_0;
  static std::shared_ptr<const engine::Sprite> Grenade_1;

  static void register_statics();
};

}  // namespace game
