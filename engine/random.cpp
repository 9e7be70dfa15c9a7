/*
 * Scales 32-bit draws from one engine onto float and integer ranges; both overloads advance the
 * same sequence, so call order shapes later results.
 */
#include "engine/random.h"

namespace engine {

float Random::range(float low, float high) {
  const double unit = static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(low + (static_cast<double>(high) - low) * unit);
}

int Random::range(int low, int high) {
  if (high <= low) return low;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  // For span 10 the limit is 4294967290, so the top 6 values are redrawn.
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(low + static_cast<std::int64_t>(draw % span));
}

}  // namespace engine
