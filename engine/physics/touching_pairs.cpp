#include "engine/physics/touching_pairs.h"

#include <utility>

namespace engine {
namespace {

constexpr std::size_t kFirstCapacity = 256;  // a power of two

}  // namespace

std::size_t TouchingPairs::home(const ObjectPair& pair) const {
  // Slot indices and generations mixed by odd multipliers; the table size is a power of two.
  std::uint64_t hash = pair.first.index * 0x9E3779B97F4A7C15ull;
  hash ^= pair.second.index * 0xC2B2AE3D27D4EB4Full;
  hash ^= (static_cast<std::uint64_t>(pair.first.generation) << 32 | pair.second.generation) * 0x165667B19E3779F9ull;
  hash ^= hash >> 29;
  return static_cast<std::size_t>(hash) & (slots_.size() - 1);
}

void TouchingPairs::next_step() { ++step_; }

bool TouchingPairs::begins_touching(const ObjectPair& pair) {
  if ((taken_ + 1) * 2 > slots_.size()) rebuild();
  // A slot whose entry is gone is taken again, but only once the pair is known not to sit
  // further along: its entry may have been put there while this slot was live.
  Slot* gone = nullptr;
  for (std::size_t at = home(pair);; at = (at + 1) & (slots_.size() - 1)) {
    Slot& slot = slots_[at];
    if (slot.step == 0) {
      if (!gone) {
        gone = &slot;
        ++taken_;
      }
      *gone = {pair, step_};
      return true;
    }
    if (slot.pair == pair) {
      if (slot.step == step_) return false;
      const bool went_on = slot.step + 1 == step_;
      slot.step = step_;
      return !went_on;
    }
    if (!gone && !live(slot)) gone = &slot;
  }
}

void TouchingPairs::rebuild() {
  std::vector<Slot> old = std::move(slots_);
  std::size_t live_count = 0;
  for (const Slot& slot : old) live_count += live(slot);
  std::size_t capacity = kFirstCapacity;
  while (capacity < 4 * (live_count + 1)) capacity *= 2;
  slots_.assign(capacity, Slot{});
  taken_ = 0;
  for (const Slot& slot : old) {
    if (!live(slot)) continue;
    for (std::size_t at = home(slot.pair);; at = (at + 1) & (capacity - 1)) {
      if (slots_[at].step != 0) continue;
      slots_[at] = slot;
      ++taken_;
      break;
    }
  }
}

}  // namespace engine
