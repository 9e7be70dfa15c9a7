#include "game/shell/Tarvo_GameManager.h"

#include "engine/log.h"
#include "engine/services/platform_services.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/shell/single_instance.h"
#include "game/shell/static_fields.h"

namespace game {

namespace {

constexpr int kFirstArcadeStage = 1;
constexpr int kLastArcadeStage = 4;
constexpr int kAchivementsPerStage = 3;

engine::StoredSettings& settings() { return engine::PlatformServices::settings(); }

}  // namespace

engine::ObjectId Tarvo_GameManager::_instance;
std::int32_t Tarvo_GameManager::ArcadeCoins = 0;
bool Tarvo_GameManager::IsArcadeFirstRun = false;
bool Tarvo_GameManager::Tutorial_movement_isBeenPlayed = false;
bool Tarvo_GameManager::Tutorial_hitsCounter_isBeenPlayed = false;
bool Tarvo_GameManager::Tutorial_grenade_isBeenPlayed = false;
bool Tarvo_GameManager::Tutorial_Gold_isBeenPlayed = false;
bool Tarvo_GameManager::Tutorial_power_isBeenPlayed = false;
bool Tarvo_GameManager::Tutorial_EndBarrierEnemies_isBeenPlayed = false;
std::int32_t Tarvo_GameManager::FortressRecord = 0;
std::map<std::string, std::int32_t> Tarvo_GameManager::ArcadeAchivementsDict;
bool Tarvo_GameManager::Arcade_StageCompleteNoKilled_Achivement_Is_Available = false;
bool Tarvo_GameManager::Arcade_NoEnemiesThrough_Achivement_Is_Available = false;
bool Tarvo_GameManager::Arcade_Hits_Achivement_Is_Available = false;
engine::ObjectId Tarvo_GameManager::GameCanvas;
std::int32_t Tarvo_GameManager::FortressStageIndex = 5;

void Tarvo_GameManager::on_create() {
  SingletonManaging();
  _loading_GameCanvas();
}

void Tarvo_GameManager::SingletonManaging() { keeps_first_instance(*this, _instance); }

void Tarvo_GameManager::_loading_GameCanvas() {
  // A copy that is removing itself must not point the game at its own canvas, which goes with it.
  if (_instance != object().id()) return;
  const engine::SceneObject* canvas = object().child("GameCanvas");
  GameCanvas = canvas ? canvas->id() : engine::ObjectId{};
  if (!canvas) engine::warn("Tarvo_GameManager: object \"" + object().name() + "\" has no child \"GameCanvas\"");
}

void Tarvo_GameManager::ArcadeCoins_new_value(int _incomingValue) {
  ArcadeCoins += _incomingValue;
  settings().set("ArcadeCoins", ArcadeCoins);
}

void Tarvo_GameManager::PlaysArcadeFirstRun() {
  IsArcadeFirstRun = true;
  ArcadeCoins = 3;
}

void Tarvo_GameManager::Resets_ArcadeFirstRun_Status() {
  IsArcadeFirstRun = false;
  engine::log("ArcadeFirstRun RESET");
}

void Tarvo_GameManager::Resets_Tutorials() {
  Tutorial_movement_isBeenPlayed = false;
  Tutorial_grenade_isBeenPlayed = false;
  Tutorial_Gold_isBeenPlayed = false;
  Tutorial_power_isBeenPlayed = false;
}

void Tarvo_GameManager::Saves_Arcade_Stage_status(int _incomingStageIndex) {
  settings().set("ArcadeStageComplete" + std::to_string(_incomingStageIndex), 1);
}

void Tarvo_GameManager::Saves_Arcade_Achivements(int StageIndex, int AchivementIndex) {
  bool* available = _achivementAvailability(AchivementIndex);
  if (!available || !*available) return;
  settings().set(_arcadeAchivementKey(StageIndex, AchivementIndex), 1);
  *available = false;
}

void Tarvo_GameManager::Saves_Fortress_Achivements(int WaveRecord) {
  settings().set("FortressRecord", WaveRecord);
  FortressRecord = settings().get("FortressRecord");
}

void Tarvo_GameManager::Reads_Arcade_Achivements() {
  ArcadeAchivementsDict.clear();
  for (int stage = kFirstArcadeStage; stage <= kLastArcadeStage; ++stage) {
    for (int achivement = 0; achivement < kAchivementsPerStage; ++achivement) {
      const std::string key = _arcadeAchivementKey(stage, achivement);
      ArcadeAchivementsDict[key] = settings().get(key);
    }
  }
}

void Tarvo_GameManager::Reads_Fortress_record() { FortressRecord = settings().get("FortressRecord"); }

void Tarvo_GameManager::_sets_Arcade_Achivements_Availability(bool available) {
  Arcade_StageCompleteNoKilled_Achivement_Is_Available = available;
  Arcade_NoEnemiesThrough_Achivement_Is_Available = available;
  Arcade_Hits_Achivement_Is_Available = available;
}

std::string Tarvo_GameManager::_arcadeAchivementKey(int StageIndex, int AchivementIndex) {
  return "ArcadeAchivement_" + std::to_string(StageIndex) + "_" + std::to_string(AchivementIndex);
}

bool* Tarvo_GameManager::_achivementAvailability(int AchivementIndex) {
  switch (AchivementIndex) {
    case 0:
      return &Arcade_StageCompleteNoKilled_Achivement_Is_Available;
    case 1:
      return &Arcade_NoEnemiesThrough_Achivement_Is_Available;
    case 2:
      return &Arcade_Hits_Achivement_Is_Available;
    default:
      return nullptr;
  }
}

void Tarvo_GameManager::register_statics() {
  engine::StaticState::add(
      "Tarvo_GameManager",
      [](engine::FieldVisitor& f) {
        object_field(f, "_instance", _instance);
        f.field("ArcadeCoins", ArcadeCoins);
        f.field("IsArcadeFirstRun", IsArcadeFirstRun);
        f.field("Tutorial_movement_isBeenPlayed", Tutorial_movement_isBeenPlayed);
        f.field("Tutorial_hitsCounter_isBeenPlayed", Tutorial_hitsCounter_isBeenPlayed);
        f.field("Tutorial_grenade_isBeenPlayed", Tutorial_grenade_isBeenPlayed);
        f.field("Tutorial_Gold_isBeenPlayed", Tutorial_Gold_isBeenPlayed);
        f.field("Tutorial_power_isBeenPlayed", Tutorial_power_isBeenPlayed);
        f.field("Tutorial_EndBarrierEnemies_isBeenPlayed", Tutorial_EndBarrierEnemies_isBeenPlayed);
        f.field("FortressRecord", FortressRecord);
        for (auto& [key, value] : ArcadeAchivementsDict) f.field("ArcadeAchivementsDict." + key, value);
        f.field("Arcade_StageCompleteNoKilled_Achivement_Is_Available",
                Arcade_StageCompleteNoKilled_Achivement_Is_Available);
        f.field("Arcade_NoEnemiesThrough_Achivement_Is_Available", Arcade_NoEnemiesThrough_Achivement_Is_Available);
        f.field("Arcade_Hits_Achivement_Is_Available", Arcade_Hits_Achivement_Is_Available);
        object_field(f, "GameCanvas", GameCanvas);
        f.field("FortressStageIndex", FortressStageIndex);
      },
      [] {
        _instance = {};
        ArcadeCoins = 0;
        IsArcadeFirstRun = false;
        Tutorial_movement_isBeenPlayed = false;
        Tutorial_hitsCounter_isBeenPlayed = false;
        Tutorial_grenade_isBeenPlayed = false;
        Tutorial_Gold_isBeenPlayed = false;
        Tutorial_power_isBeenPlayed = false;
        Tutorial_EndBarrierEnemies_isBeenPlayed = false;
        FortressRecord = 0;
        ArcadeAchivementsDict.clear();
        _sets_Arcade_Achivements_Availability(false);
        GameCanvas = {};
        FortressStageIndex = 5;
      });
}

}  // namespace game
