#pragma once
// Burst shooting, shared by enemies, the boss and its children: numberOfShots shots
// intervalBetweenShots apart, then a pause of intervalBetweenBurst. The first burst after waking
// is full; every later one starts counting at 1 and so is one shot shorter, which makes a
// single-shot weapon fire steadily after one frame of pause. At most one shot per frame; both
// comparisons are strict.
#include <string_view>

#include "engine/object_id.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {

// The state of the pattern, carried by every shooter (Enemy_Behaviour, Boss_Behaviour,
// BossChild_Behaviour) under these names.
struct BurstShooting {
  int numberOfShots = 0;
  float intervalBetweenShots = 0.0f;  // seconds
  float intervalBetweenBurst = 0.0f;
  float repetitionTimer = 0.0f;  // since the last shot of the burst
  int repetitionCounter = 0;     // shots of the burst so far
  float intervalTimer = 0.0f;    // into the pause
  bool isShooting = false;       // awake: fires, takes hits, its bar follows it
  bool isFiring = false;         // inside a burst (false during the pause)

  // One frame of the pattern: shot_time is added to the shot timer (the boss scales it by its
  // turbo) and pause_time to the pause timer. True when a shot is due in this frame.
  bool burst_shot_due(float shot_time, float pause_time);
};

// One shot: the projectile and then the muzzle flash at the shot spawn (at the shooter itself
// when it has none), both under the stage's shots holder, and the shot's sound.
void fire_one_shot(engine::World& world, engine::ObjectId shot_spawn, const engine::SceneObject& shooter,
                   engine::ObjectId shot, engine::ObjectId flare, std::string_view sound, engine::ObjectId speaker);

}  // namespace game
