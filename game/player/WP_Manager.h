#pragma once
// Swaps the soldier's gun: the rifle or the machine gun, held under the soldier's "GunHolder".
// Exactly one object carries the tag "PlayerGun" at a time: the current gun.
#include "engine/object_id.h"

namespace game {

class WP_Manager {
 public:
  static engine::ObjectId _GunHolder;

  // _GunHolder = the child "GunHolder" of the object tagged "Player01".
  static void _loading_GunHolder();
  // The rifle, with a full clip; the gold bar is emptied and the machine gun's run ends.
  static void Set_Rifle_AsCurrentGun();
  // The machine gun; the caller takes care of the gold bar.
  static void Set_Machinegun_AsCurrentGun();

  static void register_statics();
};

}  // namespace game
