#pragma once
// Swaps the soldier's gun: the rifle or the machine gun, held under the soldier's "GunHolder".
// Exactly one object carries the tag "PlayerGun" at a time: the current gun.
#include "engine/object_id.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of WP_Manager: type, name, default (see game/common/static_fields.h).
#define WP_MANAGER_STATICS(X) X(engine::ObjectId, _GunHolder, {})

class WP_Manager {
 public:
  HEDGEROW_STATICS(WP_MANAGER_STATICS)

  // _GunHolder = the child "GunHolder" of the object tagged "Player01".
  static void _loading_GunHolder();
  // The rifle, with a full clip; the gold bar is emptied and the machine gun's run ends.
  static void Set_Rifle_AsCurrentGun();
  // The machine gun; the caller takes care of the gold bar.
  static void Set_Machinegun_AsCurrentGun();
};

}  // namespace game
