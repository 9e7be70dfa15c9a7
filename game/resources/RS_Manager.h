#pragma once
// The registry of the game's assets. For now only the slots enemies read; nothing fills them
// yet (tests fill them, the registry's own loading comes with the stage's work).
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "engine/resources/assets.h"

namespace game {

class RS_Manager : public engine::ComponentOf<RS_Manager, engine::Behaviour> {
 public:
  using Texture = std::shared_ptr<const engine::Texture>;

  // Every asset of the folder "scenario_gameprefabs" by its own name ("Rewards_Gold", ...).
  static std::unordered_map<std::string, engine::Asset> scenario_prefabs_dict;
  // Stage-variant textures: "Enemy_Tank_01_D" -> "01_MODEL/TEXTs/Enemy_Tank_01_D".
  static std::unordered_map<std::string, Texture> Textures_Dictionary;
  static engine::ObjectId EnemyDestroyedUI;
  static engine::ObjectId EN_H_DisplayerUI;
  static engine::ObjectId FlareLight_Low;
  static engine::ObjectId FlareLight_Middle;
  static engine::ObjectId FlareLight_Heavy;
  static engine::ObjectId BombCrater;
  static engine::ObjectId ShotEnemy_00;
  static engine::ObjectId ShotEnemy_01;
  static engine::ObjectId ShotEnemy_02;
  static engine::ObjectId ShotEnemyExplosion;
  static engine::ObjectId StationaryEnemyExplosion;

  static void register_statics();
};

}  // namespace game
