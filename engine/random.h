#pragma once
// Seeded random numbers with the ranges the game expects: float ranges include both ends,
// integer ranges include the lower end and exclude the upper one. The formulas are our own
// (not the standard distributions) so one seed gives the same run with every standard library.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
  void reseed(std::uint32_t seed) { engine_.seed(seed); }

  // Uniform in [low, high], both ends included.
  float range(float low, float high);
  // Uniform in [low, high); returns low when high <= low.
  int range(int low, int high);
  // Uniform in [0, 1].
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937 engine_;
};

}  // namespace engine
