#pragma once
// Whether two plain values (floats, vectors, quaternions) are the same bit for bit: unlike ==,
// 0.0 and -0.0 differ and a NaN equals itself. What a kept result is checked against, so that
// reusing it gives exactly the floats that working it out again would.
#include <cstring>
#include <type_traits>

namespace engine {

template <typename T>
bool same_bits(const T& first, const T& second) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&first, &second, sizeof(T)) == 0;
}

}  // namespace engine
