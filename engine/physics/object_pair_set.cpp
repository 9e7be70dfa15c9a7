/*
 * An open-addressed table probed linearly from a hashed home slot. It stays at most half full, so
 * a probe always reaches an empty slot and ends. Pairs compare in order, so callers must put the
 * lower index first.
 */
#include "engine/physics/object_pair_set.h"

#include <utility>

namespace engine {
namespace {

constexpr std::size_t kFirstCapacity = 256;  // a power of two

}  // namespace

std::size_t ObjectPairSet::home(const ObjectPair& pair) const {
  // Slot indices and generations mixed by odd multipliers; the table size is a power of two.
  std::uint64_t hash = pair.first.index * 0x9E3779B97F4A7C15ull;
  hash ^= pair.second.index * 0xC2B2AE3D27D4EB4Full;
  hash ^= (static_cast<std::uint64_t>(pair.first.generation) << 32 | pair.second.generation) * 0x165667B19E3779F9ull;
  // The mask keeps only low bits, so high ones are folded in first.
  hash ^= hash >> 29;
  return static_cast<std::size_t>(hash) & (slots_.size() - 1);
}

bool ObjectPairSet::insert(const ObjectPair& pair) {
  // With 256 slots, 128 pairs fit and the 129th doubles the table. It also makes the first slots
  // before home needs them.
  if ((size_ + 1) * 2 > slots_.size()) grow();
  for (std::size_t at = home(pair);; at = (at + 1) & (slots_.size() - 1)) {
    Slot& slot = slots_[at];
    if (slot.mark != mark_) {
      slot = {pair, mark_};
      ++size_;
      return true;
    }
    if (slot.pair == pair) return false;
  }
}

bool ObjectPairSet::contains(const ObjectPair& pair) const {
  if (size_ == 0) return false;
  for (std::size_t at = home(pair);; at = (at + 1) & (slots_.size() - 1)) {
    const Slot& slot = slots_[at];
    if (slot.mark != mark_) return false;
    if (slot.pair == pair) return true;
  }
}

void ObjectPairSet::clear() {
  size_ = 0;
  if (++mark_ != 0) return;
  // The mark went round: forget every old one.
  for (Slot& slot : slots_) slot.mark = 0;
  // Zero stays reserved for slots never filled.
  mark_ = 1;
}

void ObjectPairSet::grow() {
  std::vector<Slot> old = std::move(slots_);
  const std::uint32_t old_mark = mark_;
  slots_.assign(old.empty() ? kFirstCapacity : old.size() * 2, Slot{});
  mark_ = 1;
  size_ = 0;
  for (const Slot& slot : old) {
    // Rehashed, since the mask changed; the doubled table cannot grow again here.
    if (slot.mark == old_mark) insert(slot.pair);
  }
}

}  // namespace engine
