#include "app/autoplay/grenade_choice.h"

#include <cmath>

namespace app::autoplay {

namespace {

constexpr float kThrowRange = 90.0f;
constexpr float kInLine = 3.0f;     // across the lane, from the soldier to what the grenade meets
constexpr float kGroupSpan = 8.0f;  // enemies this close to the first one share its blast
constexpr int kGroupSize = 3;

}  // namespace

bool worth_a_grenade(const BattlefieldView& view) {
  if (!view.soldier_on_stage) return false;
  for (const Enemy& enemy : view.enemies) {
    const float ahead = view.soldier.x - enemy.position.x;
    if (enemy.crate || ahead < 0.0f || ahead > kThrowRange || std::fabs(enemy.position.z - view.soldier.z) > kInLine)
      continue;
    if (enemy.gate || enemy.boss) return true;
    int group = 0;
    for (const Enemy& other : view.enemies) {
      const glm::vec3 apart = other.position - enemy.position;
      if (!other.crate && std::fabs(apart.x) < kGroupSpan && std::fabs(apart.z) < kGroupSpan) ++group;
    }
    if (group >= kGroupSize) return true;
  }
  return false;
}

}  // namespace app::autoplay
