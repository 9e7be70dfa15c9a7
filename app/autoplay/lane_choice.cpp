#include "app/autoplay/lane_choice.h"

#include <cmath>
#include <limits>

namespace app::autoplay {

namespace {

constexpr float kCandidateStep = 0.5f;
// Half-widths across the lane within which a hit lands on the soldier (his own 1.2 included,
// with a margin for the step between frames).
constexpr float kBulletReach = 2.6f;
constexpr float kShellBlastReach = 5.6f;
// Only what arrives this soon matters; the rest is dodged when it comes closer.
constexpr float kLookAheadSeconds = 1.5f;
// A blast this near along the lane can still catch him as he passes.
constexpr float kBlastLaneDepth = 5.0f;
constexpr float kRewardLookAhead = 45.0f;
constexpr float kEnemyLookAhead = 130.0f;
// An obstacle this near the line of fire stops the bullets.
constexpr float kObstacleShadow = 2.0f;
// Within this of an enemy's middle the bullets still hit it.
constexpr float kAimTolerance = 1.5f;

constexpr float kDangerWeight = 100.0f;
constexpr float kBlockedWeight = 8.0f;
constexpr float kMoveWeight = 0.05f;

// How much the projectile threatens lane position z: 0 when it will miss or is far off.
float projectile_danger(const Projectile& shot, const BattlefieldView& view, float z) {
  const float ahead = view.soldier.x - shot.position.x;  // > 0 while it is still coming
  if (ahead < -1.0f) return 0.0f;
  const float closing = shot.velocity.x + view.soldier_speed;
  float seconds = 0.0f;
  if (ahead > 0.0f) {
    if (closing <= 0.1f) return 0.0f;
    seconds = ahead / closing;
  }
  if (seconds > kLookAheadSeconds) return 0.0f;
  const float lands_at = shot.position.z + shot.velocity.z * seconds;
  const float reach = shot.shell ? kShellBlastReach : kBulletReach;
  if (std::fabs(z - lands_at) >= reach) return 0.0f;
  const float cost = shot.shell ? 5.0f : 1.0f;
  return cost * (1.0f + kLookAheadSeconds - seconds);
}

float danger_at(const BattlefieldView& view, float z) {
  float danger = 0.0f;
  for (const Projectile& shot : view.projectiles) danger += projectile_danger(shot, view, z);
  for (const glm::vec3& blast : view.blasts) {
    if (std::fabs(blast.x - view.soldier.x) < kBlastLaneDepth && std::fabs(blast.z - z) < kShellBlastReach)
      danger += 5.0f;
  }
  return danger;
}

bool line_of_fire_blocked(const BattlefieldView& view, const Enemy& enemy, float z) {
  for (const glm::vec3& obstacle : view.obstacles) {
    const bool between = obstacle.x < view.soldier.x && obstacle.x > enemy.position.x;
    if (between && std::fabs(obstacle.z - z) < kObstacleShadow) return true;
  }
  return false;
}

std::optional<glm::vec3> nearest_reward_ahead(const BattlefieldView& view) {
  std::optional<glm::vec3> nearest;
  for (const glm::vec3& reward : view.rewards) {
    const float ahead = view.soldier.x - reward.x;
    if (ahead < -1.0f || ahead > kRewardLookAhead) continue;
    if (!nearest || reward.x > nearest->x) nearest = reward;
  }
  return nearest;
}

}  // namespace

std::optional<Enemy> target_enemy(const BattlefieldView& view) {
  std::optional<Enemy> best;
  const auto rank = [](const Enemy& enemy) { return enemy.crate ? 0 : 1; };
  for (const Enemy& enemy : view.enemies) {
    const float ahead = view.soldier.x - enemy.position.x;
    if (ahead < 0.0f || ahead > kEnemyLookAhead) continue;
    const bool better =
        !best || rank(enemy) > rank(*best) || (rank(enemy) == rank(*best) && enemy.position.x > best->position.x);
    if (better) best = enemy;
  }
  return best;
}

float choose_lane(const BattlefieldView& view, float current_z) {
  // A reward waits; an enemy left standing costs adrenaline when the line passes it. So the
  // reward only when it lies nearer than the enemy.
  std::optional<glm::vec3> reward = nearest_reward_ahead(view);
  std::optional<Enemy> enemy = target_enemy(view);
  if (reward && enemy) {
    if (reward->x > enemy->position.x) {
      enemy.reset();
    } else {
      reward.reset();
    }
  }
  float best_z = current_z;
  float best_cost = std::numeric_limits<float>::max();
  for (float z = kLaneLeft; z <= kLaneRight + 0.01f; z += kCandidateStep) {
    float cost = kDangerWeight * danger_at(view, z) + kMoveWeight * std::fabs(z - current_z);
    if (reward) cost += std::fabs(z - reward->z);
    if (enemy) {
      cost += std::fmax(0.0f, std::fabs(z - enemy->position.z) - kAimTolerance);
      if (line_of_fire_blocked(view, *enemy, z)) cost += kBlockedWeight;
    }
    if (cost < best_cost) {
      best_cost = cost;
      best_z = z;
    }
  }
  return best_z;
}

}  // namespace app::autoplay
