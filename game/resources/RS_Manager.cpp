#include "game/resources/RS_Manager.h"

#include "engine/static_state.h"

namespace game {

std::unordered_map<std::string, engine::Asset> RS_Manager::scenario_prefabs_dict;
std::unordered_map<std::string, RS_Manager::Texture> RS_Manager::Textures_Dictionary;
engine::ObjectId RS_Manager::EnemyDestroyedUI;
engine::ObjectId RS_Manager::EN_H_DisplayerUI;
engine::ObjectId RS_Manager::FlareLight_Low;
engine::ObjectId RS_Manager::FlareLight_Middle;
engine::ObjectId RS_Manager::FlareLight_Heavy;
engine::ObjectId RS_Manager::BombCrater;
engine::ObjectId RS_Manager::ShotEnemy_00;
engine::ObjectId RS_Manager::ShotEnemy_01;
engine::ObjectId RS_Manager::ShotEnemy_02;
engine::ObjectId RS_Manager::ShotEnemyExplosion;
engine::ObjectId RS_Manager::StationaryEnemyExplosion;

void RS_Manager::register_statics() {
  // The slots hold assets, not play state: nothing to show, but a reset empties them so a
  // test's templates do not outlive its world.
  engine::StaticState::add("RS_Manager", [](engine::FieldVisitor&) {}, [] {
    scenario_prefabs_dict.clear();
    Textures_Dictionary.clear();
    EnemyDestroyedUI = EN_H_DisplayerUI = {};
    FlareLight_Low = FlareLight_Middle = FlareLight_Heavy = {};
    BombCrater = ShotEnemy_00 = ShotEnemy_01 = ShotEnemy_02 = {};
    ShotEnemyExplosion = StationaryEnemyExplosion = {};
  });
}

}  // namespace game
