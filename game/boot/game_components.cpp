/*
 * Builds the table that turns a component name in a template or scene file into a C++ class. The
 * engine's components go in first, then the game's behaviours, one add call per class. The
 * finished registry is returned by value, so a caller can extend its own: the template fuzzer adds
 * FuzzSettings this way before handing the registry to a ResourceStore. A behaviour that files are
 * to name needs both its include and its line here.
 */
#include "game/boot/game_components.h"

#include "engine/resources/engine_components.h"
#include "game/enemies/Atrezzo_Behaviour.h"
#include "game/enemies/BombCrater_RandomRotation.h"
#include "game/enemies/BossChild_Behaviour.h"
#include "game/enemies/BossGoldRewarding_Behaviour.h"
#include "game/enemies/Boss_Behaviour.h"
#include "game/enemies/Boss_Movement.h"
#include "game/enemies/DestroysIn_02_f.h"
#include "game/enemies/DestroysIn_15_f.h"
#include "game/enemies/EnemyMovementHorizontal_Behaviour.h"
#include "game/enemies/EnemyMovementRotation_Behaviour.h"
#include "game/enemies/Enemy_Behaviour.h"
#include "game/enemies/Enemy_SoldierMov_Behaviour.h"
#include "game/enemies/Enemy_Vert_Mov_Behaviour.h"
#include "game/enemies/Expandable_Behaviour.h"
#include "game/enemies/FlareLight_Enemy.h"
#include "game/enemies/FlareLight_PlayerAndBulletHit.h"
#include "game/enemies/HitFlare.h"
#include "game/enemies/ObstacleAtrezzo_Behaviour.h"
#include "game/enemies/Obstacle_Behaviour.h"
#include "game/enemies/ShotEnemy_Explosive.h"
#include "game/enemies/ShotSpawnRotation_Behaviour.h"
#include "game/enemies/ShotSpawn_Autoaim_Behaviour.h"
#include "game/enemies/StationaryExplosion.h"
#include "game/enemies/SurvivorElementsRespawner_Behaviour.h"
#include "game/enemies/Tank_Horiz_Mov_Behaviour.h"
#include "game/enemies/WaterVarezive_Behaviour.h"
#include "game/fortress/FR_Barrier_Behaviour.h"
#include "game/fortress/FortressStage_Manager.h"
#include "game/player/DoubleShootUI_Counter.h"
#include "game/player/GrenadePointerCircle_Behaviour.h"
#include "game/player/GrenadePointerLine_Behaviour.h"
#include "game/player/Grenade_Behaviour.h"
#include "game/player/Grenade_Explosion.h"
#include "game/player/Grenade_Mesh_Movement.h"
#include "game/player/Guns_Behaviour.h"
#include "game/player/HitsCounter_Counter.h"
#include "game/player/MachinegunGrenade_Ready_Signs_Behaviour.h"
#include "game/player/Player01Behaviour.h"
#include "game/player/PlayerEndBarrier_Behaviour.h"
#include "game/player/Player_Manager.h"
#include "game/player/Rewards_Behaviour.h"
#include "game/player/Shot.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/Advertisements_Manager.h"
#include "game/shell/Analytics_Manager.h"
#include "game/shell/Game_Manager.h"
#include "game/shell/MainScreen_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/BossPrelude_Trigger.h"
#include "game/stage/CameraBlocker_Behaviour.h"
#include "game/stage/Empty_Behaviour.h"
#include "game/stage/ST_Manager.h"
#include "game/stage/ScreenController_Manager.h"
#include "game/stage/StageClear_Trigger.h"
#include "game/stage/TutorialStep_Behaviour.h"
#include "game/ui/BoomAnimation_Behaviour.h"
#include "game/ui/ContinueScrollbar_Behaviour.h"
#include "game/ui/PopUpMotion_Behaviour.h"
#include "game/ui/RTScaleUpAndDown_Behaviour.h"
#include "game/ui/StageTextInitialization.h"
#include "game/ui/UIFadeInImage_1_5sec.h"
#include "game/ui/UIFadeOut_Behaviour.h"
#include "game/ui/UIFlashes.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/WaveWarning_Behaviour.h"

namespace game {

// Starts from an empty registry on each call and keeps nothing between calls, so what one caller
// adds to its result does not show up in another's.
engine::ComponentRegistry game_components() {
  engine::ComponentRegistry registry;
  // Engine types come in through the engine's own function, so one added there reaches the game's
  // files without a change here.
  engine::register_engine_components(registry);
  // One line per game behaviour, grouped by folder.
  registry.add<Atrezzo_Behaviour>("Atrezzo_Behaviour");
  // The template argument picks the class and the string is the name files use. The compiler does
  // not compare the two, so renaming a class leaves the string as it was. Changing the string as
  // well means changing each file that names the component.
  registry.add<BombCrater_RandomRotation>("BombCrater_RandomRotation");
  registry.add<BossChild_Behaviour>("BossChild_Behaviour");
  registry.add<BossGoldRewarding_Behaviour>("BossGoldRewarding_Behaviour");
  registry.add<Boss_Behaviour>("Boss_Behaviour");
  registry.add<Boss_Movement>("Boss_Movement");
  // This class and the next differ only in their digits. Swapping the two strings would still
  // compile and would give files the other class.
  registry.add<DestroysIn_02_f>("DestroysIn_02_f");
  registry.add<DestroysIn_15_f>("DestroysIn_15_f");
  registry.add<EnemyMovementHorizontal_Behaviour>("EnemyMovementHorizontal_Behaviour");
  registry.add<EnemyMovementRotation_Behaviour>("EnemyMovementRotation_Behaviour");
  registry.add<Enemy_Behaviour>("Enemy_Behaviour");
  registry.add<Enemy_SoldierMov_Behaviour>("Enemy_SoldierMov_Behaviour");
  registry.add<Enemy_Vert_Mov_Behaviour>("Enemy_Vert_Mov_Behaviour");
  registry.add<Expandable_Behaviour>("Expandable_Behaviour");
  registry.add<FlareLight_Enemy>("FlareLight_Enemy");
  registry.add<FlareLight_PlayerAndBulletHit>("FlareLight_PlayerAndBulletHit");
  registry.add<HitFlare>("HitFlare");
  // Obstacle_Behaviour, Atrezzo_Behaviour and this one are three separate classes with a header
  // each, so each needs its own entry despite the shared words.
  registry.add<ObstacleAtrezzo_Behaviour>("ObstacleAtrezzo_Behaviour");
  registry.add<Obstacle_Behaviour>("Obstacle_Behaviour");
  registry.add<ShotEnemy_Explosive>("ShotEnemy_Explosive");
  registry.add<ShotSpawnRotation_Behaviour>("ShotSpawnRotation_Behaviour");
  registry.add<ShotSpawn_Autoaim_Behaviour>("ShotSpawn_Autoaim_Behaviour");
  registry.add<StationaryExplosion>("StationaryExplosion");
  registry.add<SurvivorElementsRespawner_Behaviour>("SurvivorElementsRespawner_Behaviour");
  registry.add<Tank_Horiz_Mov_Behaviour>("Tank_Horiz_Mov_Behaviour");
  registry.add<WaterVarezive_Behaviour>("WaterVarezive_Behaviour");
  // The fortress folder starts here. The grouping is for readers; each entry carries its own class
  // and name and refers to no other line.
  registry.add<FR_Barrier_Behaviour>("FR_Barrier_Behaviour");
  // Also listed in register_game_statics(). The two lists do different jobs: this one lets a file
  // name the component, that one puts the class's static values under the common reset. A
  // component with statics needs a line in both.
  registry.add<FortressStage_Manager>("FortressStage_Manager");
  registry.add<DoubleShootUI_Counter>("DoubleShootUI_Counter");
  registry.add<GrenadePointerCircle_Behaviour>("GrenadePointerCircle_Behaviour");
  registry.add<GrenadePointerLine_Behaviour>("GrenadePointerLine_Behaviour");
  registry.add<Grenade_Behaviour>("Grenade_Behaviour");
  registry.add<Grenade_Explosion>("Grenade_Explosion");
  registry.add<Grenade_Mesh_Movement>("Grenade_Mesh_Movement");
  registry.add<Guns_Behaviour>("Guns_Behaviour");
  registry.add<HitsCounter_Counter>("HitsCounter_Counter");
  registry.add<MachinegunGrenade_Ready_Signs_Behaviour>("MachinegunGrenade_Ready_Signs_Behaviour");
  // The string has no underscore, unlike those of most of its neighbours, because it follows the
  // class name exactly.
  registry.add<Player01Behaviour>("Player01Behaviour");
  registry.add<PlayerEndBarrier_Behaviour>("PlayerEndBarrier_Behaviour");
  // Has statics too, as do Guns_Behaviour, HitsCounter_Counter and Player01Behaviour above.
  // WP_Manager, from the same folder, has statics but no line here, so this list gives files no
  // name for it.
  registry.add<Player_Manager>("Player_Manager");
  registry.add<Rewards_Behaviour>("Rewards_Behaviour");
  registry.add<Shot>("Shot");
  registry.add<AUD_Manager>("AUD_Manager");
  registry.add<RS_Manager>("RS_Manager");
  // The five shell classes from here to Tarvo_GameManager all have a line in
  // register_game_statics() as well, so removing one of them means editing both lists.
  registry.add<Advertisements_Manager>("Advertisements_Manager");
  registry.add<Analytics_Manager>("Analytics_Manager");
  // Game_Manager and Tarvo_GameManager are different classes with their own headers and their own
  // statics; boot_game calls the latter when a run starts in scenes 1 to 4.
  registry.add<Game_Manager>("Game_Manager");
  registry.add<MainScreen_Manager>("MainScreen_Manager");
  registry.add<Tarvo_GameManager>("Tarvo_GameManager");
  registry.add<BossPrelude_Trigger>("BossPrelude_Trigger");
  registry.add<CameraBlocker_Behaviour>("CameraBlocker_Behaviour");
  registry.add<Empty_Behaviour>("Empty_Behaviour");
  registry.add<ST_Manager>("ST_Manager");
  registry.add<StageClear_Trigger>("StageClear_Trigger");
  registry.add<ScreenController_Manager>("ScreenController_Manager");
  registry.add<TutorialStep_Behaviour>("TutorialStep_Behaviour");
  registry.add<BoomAnimation_Behaviour>("BoomAnimation_Behaviour");
  registry.add<PopUpMotion_Behaviour>("PopUpMotion_Behaviour");
  registry.add<RTScaleUpAndDown_Behaviour>("RTScaleUpAndDown_Behaviour");
  registry.add<ContinueScrollbar_Behaviour>("ContinueScrollbar_Behaviour");
  registry.add<StageTextInitialization>("StageTextInitialization");
  registry.add<UIFadeInImage_1_5sec>("UIFadeInImage_1_5sec");
  registry.add<UIFadeOut_Behaviour>("UIFadeOut_Behaviour");
  // The five UIFlashes classes share one header, UIFlashes.h, but an add call registers a single
  // class, so each has its own line. This name ends in a small "sec" and the other four in "Sec";
  // the strings keep that difference.
  registry.add<UIFlashes0_45sec>("UIFlashes0_45sec");
  registry.add<UIFlashes1_3Sec>("UIFlashes1_3Sec");
  registry.add<UIFlashes2Sec>("UIFlashes2Sec");
  registry.add<UIFlashes6Sec>("UIFlashes6Sec");
  registry.add<UIFlashes8Sec>("UIFlashes8Sec");
  registry.add<UI_Manager>("UI_Manager");
  registry.add<WaveWarning_Behaviour>("WaveWarning_Behaviour");
  // Hands the whole table to the caller; boot_game passes it straight to the new ResourceStore.
  return registry;
}

}  // namespace game
