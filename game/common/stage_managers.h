#pragma once
// Reaching the managers on "00_STAGE_MANAGERS" (ST_Manager, Player_Manager, UI_Manager,
// AUD_Manager) by finding that object (a held handle of it goes through part_of), and the mode
// test that code all over the game branches on.
#include "engine/object_id.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"

namespace game {

inline constexpr const char* kStageManagersName = "00_STAGE_MANAGERS";

// The Manager on the stage's "00_STAGE_MANAGERS", or nullptr.
template <class Manager>
Manager* stage_manager() {
  const engine::SceneObject* object = engine::World::current()->find(kStageManagersName);
  return object ? object->get<Manager>() : nullptr;
}

inline bool is_fortress_stage() { return ST_Manager::CurrentStageBuildIndex == Tarvo_GameManager::FortressStageIndex; }

}  // namespace game
