#pragma once
// Stored settings: the player's persistent 32-bit integers by text key. A key never written
// reads 0. Every set is kept at once (a platform store makes it durable before returning), so
// the game never asks for a flush.
#include <cstdint>
#include <string_view>

namespace engine {

class StoredSettings {
 public:
  virtual ~StoredSettings() = default;
  virtual std::int32_t get(std::string_view key) const = 0;
  virtual void set(std::string_view key, std::int32_t value) = 0;
};

}  // namespace engine
