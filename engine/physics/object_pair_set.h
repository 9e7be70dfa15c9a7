#pragma once
// A set of unordered pairs of objects, for the pairs that touch at one physics step. It keeps its
// storage from step to step, so that filling it anew allocates nothing once it has grown: an
// open-addressed table whose entries count as empty unless they carry the current fill's mark.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/object_id.h"

namespace engine {

struct ObjectPair {
  ObjectId first;  // the one with the lower slot index
  ObjectId second;
  friend bool operator==(const ObjectPair&, const ObjectPair&) = default;
};

class ObjectPairSet {
 public:
  // Adds the pair; false when it was already there.
  bool insert(const ObjectPair& pair);
  bool contains(const ObjectPair& pair) const;
  // Empties the set in constant time.
  void clear();
  std::size_t size() const { return size_; }

 private:
  struct Slot {
    ObjectPair pair;
    std::uint32_t mark = 0;  // holds a pair of this fill when equal to mark_
  };

  std::size_t home(const ObjectPair& pair) const;
  void grow();

  std::vector<Slot> slots_;
  std::uint32_t mark_ = 1;
  std::size_t size_ = 0;
};

}  // namespace engine
