/*
 * Swaps guns by removing the object tagged "PlayerGun" and instantiating a template from
 * RS_Manager under the holder whose id _GunHolder keeps. _loading_GunHolder has to run while the
 * soldier exists before either setter can succeed. Voice, gold, ammo and camera changes follow
 * only after a successful swap.
 */
#include "game/player/WP_Manager.h"

#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/common/stage_managers.h"
#include "game/common/static_fields.h"
#include "game/player/Guns_Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"

namespace game {

namespace {

// Replaces the current gun with a copy of gun under the holder. Without a soldier (a gold
// pop-up landing after its death) there is no holder and nothing changes; false then.
bool swaps_gun_to(engine::ObjectId gun) {
  engine::World& world = *engine::World::current();
  engine::SceneObject* holder = world.resolve(WP_Manager::_GunHolder);
  const engine::SceneObject* gun_template = world.resolve(gun);
  // Both are checked before the old gun is removed, so a failed swap leaves the soldier armed.
  if (!holder || !gun_template) {
    engine::warn("WP_Manager: no soldier's \"GunHolder\" or no gun template; the gun stays");
    return false;
  }
  // Looked up before the copy is made; afterwards the search could find the new gun instead.
  if (engine::SceneObject* current = world.find_with_tag("PlayerGun")) world.remove(*current);
  world.instantiate(*gun_template, holder, holder->position(), holder->euler());
  return true;
}

}  // namespace

void WP_Manager::_loading_GunHolder() {
  const engine::SceneObject* soldier = engine::World::current()->find_with_tag("Player01");
  const engine::SceneObject* holder = soldier ? soldier->child("GunHolder") : nullptr;
  // A failed search clears the id, so later swaps are refused instead of using an earlier holder.
  _GunHolder = holder ? holder->id() : engine::ObjectId{};
  if (!holder) engine::warn("WP_Manager: no object tagged \"Player01\" with a child \"GunHolder\"");
}

void WP_Manager::Set_Rifle_AsCurrentGun() {
  // On failure the gold and a running machine gun stay untouched too.
  if (!swaps_gun_to(RS_Manager::GunPlayer_Light)) return;
  Player_Manager::Resets_Gold_Machinegun();
  Player_Manager::MachineGunIsRunning = false;
  Guns_Behaviour::GunAmmo = Guns_Behaviour::kClipSize;
  AUD_Manager::PlayStageSound("VoiceSound_Rifle_Sound", AUD_Manager::EventsVoicesSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
  if (!is_fortress_stage()) return;
  engine::log("Camera Rifle effect");
  if (ST_Manager* stage = stage_manager<ST_Manager>()) stage->Camera_RifleGetsActive_Position();
}

void WP_Manager::Set_Machinegun_AsCurrentGun() {
  if (!swaps_gun_to(RS_Manager::GunPlayer_Middle)) return;
  AUD_Manager::PlayStageSound("VoiceSound_MachineGun_Sound", AUD_Manager::EventsVoicesSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
  if (!is_fortress_stage()) return;
  if (ST_Manager* stage = stage_manager<ST_Manager>()) stage->Camera_MachinegunGetsActive_Position();
}

HEDGEROW_REGISTER_STATICS(WP_Manager, WP_MANAGER_STATICS)

}  // namespace game
