#pragma once
// What the autoplay bot sees of a stage in one frame, as a player's eyes would: where the
// soldier stands, what is flying at him and how fast, the blasts on the ground, the awake
// enemies he can shoot, the rewards lying ahead and the obstacles that stop bullets. Read from
// the world, never written to it.
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class World;
}

namespace app::autoplay {

// The lane across which the soldier moves (world z), and the pad fraction that puts him at a
// lane position: the soldier's target is 83.19 a - 48.35 for a pad at screen fraction a.
inline constexpr float kLaneLeft = -23.35f;
inline constexpr float kLaneRight = 9.84f;
inline float pad_fraction_for_lane(float z) { return (z + 48.35f) / 83.19f; }

struct Projectile {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  bool shell = false;  // bursts where it reaches the soldier's line, with a wide blast
};

struct Enemy {
  glm::vec3 position{0.0f};
  bool gate = false;   // a gate holds the run until it falls
  bool boss = false;   // the boss or one of its guns
  bool crate = false;  // a crate or drum, worth shooting only for what it holds
};

struct BattlefieldView {
  bool soldier_on_stage = false;
  glm::vec3 soldier{0.0f};
  float soldier_speed = 0.0f;  // how fast the camera carries him ahead (towards lower x)
  std::vector<Projectile> projectiles;
  std::vector<glm::vec3> blasts;  // shell blasts still burning on the ground
  std::vector<Enemy> enemies;     // awake, so they can be hit
  std::vector<glm::vec3> rewards;
  std::vector<glm::vec3> obstacles;  // stop the soldier's bullets
};

BattlefieldView look_at(const engine::World& world);

}  // namespace app::autoplay
