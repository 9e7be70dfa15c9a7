/*
 * Holds game-wide progress in static fields and moves it to and from the stored settings. Creation
 * first settles which instance survives and then records that instance's canvas, an order the
 * canvas step depends on because it compares its own id with the survivor's. The other methods are
 * static, so callers such as the main screen need no instance. Saving, reading and the main
 * screen's stars all build achievement keys with the same function, which keeps them in step.
 */
#include "game/shell/Tarvo_GameManager.h"

#include "engine/log.h"
#include "engine/services/platform_services.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/common/single_instance.h"
#include "game/common/static_fields.h"

namespace game {

namespace {

constexpr int kFirstArcadeStage = 1;
constexpr int kLastArcadeStage = 4;
constexpr int kAchivementsPerStage = 3;

engine::StoredSettings& settings() { return engine::PlatformServices::settings(); }

}  // namespace

void Tarvo_GameManager::on_create() {
  SingletonManaging();
  _loading_GameCanvas();
}

void Tarvo_GameManager::SingletonManaging() { keeps_first_instance(*this, _instance); }

void Tarvo_GameManager::_loading_GameCanvas() {
  // A copy that is removing itself must not point the game at its own canvas, which goes with it.
  if (_instance != object().id()) return;
  const engine::SceneObject* canvas = object().child("GameCanvas");
  // A missing child resets the id to empty, so no earlier canvas stays recorded.
  GameCanvas = canvas ? canvas->id() : engine::ObjectId{};
  if (!canvas) engine::warn("Tarvo_GameManager: object \"" + object().name() + "\" has no child \"GameCanvas\"");
}

// The argument is a change, not a new total: with 3 coins, passing -1 leaves and stores 2.
void Tarvo_GameManager::ArcadeCoins_new_value(int _incomingValue) {
  ArcadeCoins += _incomingValue;
  settings().set("ArcadeCoins", ArcadeCoins);
}

// Sets the coins outright, dropping any left from an earlier run. Only the field changes here; the
// stored value follows at the next ArcadeCoins_new_value.
void Tarvo_GameManager::PlaysArcadeFirstRun() {
  IsArcadeFirstRun = true;
  ArcadeCoins = 3;
}

// Once cleared, the next arcade start from the main screen counts as a first run again and resets
// the coins.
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

// The main screen tests for exactly this 1 when it picks the arcade background. Stage 2 is kept
// under "ArcadeStageComplete2".
void Tarvo_GameManager::Saves_Arcade_Stage_status(int _incomingStageIndex) {
  settings().set("ArcadeStageComplete" + std::to_string(_incomingStageIndex), 1);
}

void Tarvo_GameManager::Saves_Arcade_Achivements(int StageIndex, int AchivementIndex) {
  bool* available = _achivementAvailability(AchivementIndex);
  // Stops for an index outside 0 to 2, which has no flag, and for an achievement already spent or
  // lost in this stage.
  if (!available || !*available) return;
  settings().set(_arcadeAchivementKey(StageIndex, AchivementIndex), 1);
  *available = false;
}

// Replaces the stored record whatever it was, then reads it back so the field matches what the
// settings hold.
void Tarvo_GameManager::Saves_Fortress_Achivements(int WaveRecord) {
  settings().set("FortressRecord", WaveRecord);
  FortressRecord = settings().get("FortressRecord");
}

// Rebuilds the dictionary from scratch with all twelve keys, including achievements not yet
// earned.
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

// Stage 2, achievement 1 gives "ArcadeAchivement_2_1". Changing the format would lose touch with
// values already stored and with the star objects in the scene that carry these names.
std::string Tarvo_GameManager::_arcadeAchivementKey(int StageIndex, int AchivementIndex) {
  return "ArcadeAchivement_" + std::to_string(StageIndex) + "_" + std::to_string(AchivementIndex);
}

// Returns a pointer so that the caller can both test the flag and spend it.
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

HEDGEROW_REGISTER_STATICS(Tarvo_GameManager, TARVO_GAMEMANAGER_STATICS)

}  // namespace game
