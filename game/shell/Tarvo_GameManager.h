#pragma once
// The game-wide state that outlives a scene: arcade coins, the start of an arcade run, the
// tutorial flags, the fortress record, the arcade achievements and their availability, the
// persistent game canvas and the fortress scene index. It is the only code that writes the
// stored settings. Its behaviour sits on one object that survives scene loads; a later copy
// removes itself.
//
// Stored keys: "ArcadeCoins", "ArcadeStageComplete" + s, "ArcadeAchivement_" + s + "_" + a,
// "FortressRecord" (s the arcade stage's scene index, a the achievement 0 to 2).
//
// Achievements: each arcade stage sets the three availability flags at its creation (the
// stage manager); the soldier's death spends "don't get killed", an enemy at the end barrier
// spends "no enemies through", and saving an achievement spends its own flag, so each is
// stored at most once per stage and only while it can still be earned.
#include <cstdint>
#include <map>
#include <string>

#include "engine/behaviour.h"
#include "engine/object_id.h"
#include "game/common/static_fields.h"

namespace game {

// The statics of Tarvo_GameManager: type, name, default (see game/common/static_fields.h).
#define TARVO_GAMEMANAGER_STATICS(X)                                            \
  X(engine::ObjectId, _instance, {}) /* the object of the surviving instance */ \
  X(std::int32_t, ArcadeCoins, 0)                                               \
  X(bool, IsArcadeFirstRun, false)                                              \
  X(bool, Tutorial_movement_isBeenPlayed, false)                                \
  X(bool, Tutorial_hitsCounter_isBeenPlayed, false)                             \
  X(bool, Tutorial_grenade_isBeenPlayed, false)                                 \
  X(bool, Tutorial_Gold_isBeenPlayed, false)                                    \
  X(bool, Tutorial_power_isBeenPlayed, false)                                   \
  X(bool, Tutorial_EndBarrierEnemies_isBeenPlayed, false)                       \
  X(std::int32_t, FortressRecord, 0)                                            \
  X(AchivementsDict, ArcadeAchivementsDict, {})                                 \
  X(bool, Arcade_StageCompleteNoKilled_Achivement_Is_Available, false)          \
  X(bool, Arcade_NoEnemiesThrough_Achivement_Is_Available, false)               \
  X(bool, Arcade_Hits_Achivement_Is_Available, false)                           \
  X(engine::ObjectId, GameCanvas, {})                                           \
  X(std::int32_t, FortressStageIndex, 5)

class Tarvo_GameManager : public engine::ComponentOf<Tarvo_GameManager, engine::Behaviour> {
 public:
  using AchivementsDict = std::map<std::string, std::int32_t>;  // stored value by its key
  HEDGEROW_STATICS(TARVO_GAMEMANAGER_STATICS)

  void on_create() override;

  // Keeps the first instance across scene loads; a later one removes its object.
  void SingletonManaging();
  // GameCanvas = the child "GameCanvas" of the surviving instance's object.
  void _loading_GameCanvas();

  static void ArcadeCoins_new_value(int _incomingValue);
  static void PlaysArcadeFirstRun();
  static void Resets_ArcadeFirstRun_Status();
  static void Resets_Tutorials();
  static void Saves_Arcade_Stage_status(int _incomingStageIndex);
  static void Saves_Arcade_Achivements(int StageIndex, int AchivementIndex);
  static void Saves_Fortress_Achivements(int WaveRecord);
  static void Reads_Arcade_Achivements();
  static void Reads_Fortress_record();

  // All three achievements can be earned again (the start of an arcade stage), or none.
  static void _sets_Arcade_Achivements_Availability(bool available);
  // The stored-settings key of achievement a of arcade stage s.
  static std::string _arcadeAchivementKey(int StageIndex, int AchivementIndex);

 private:
  static bool* _achivementAvailability(int AchivementIndex);
};

}  // namespace game
