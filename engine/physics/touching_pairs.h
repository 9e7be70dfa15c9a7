#pragma once
// The pairs of objects that touch, step by step, for telling a new touch from one that goes on:
// one open-addressed table whose entries carry the step they were last seen in. Noting a pair
// looks it up once, and the table keeps its storage from step to step, so that a step allocates
// nothing once it has grown; entries not seen for a step count as gone and their slots are taken
// again.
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

class TouchingPairs {
 public:
  // Ends the step: what was noted in it becomes the previous step's.
  void next_step();
  // Notes that the pair touches in this step; true when that is a new touch: it was noted neither
  // earlier in this step nor in the previous one.
  bool begins_touching(const ObjectPair& pair);

 private:
  struct Slot {
    ObjectPair pair;
    std::uint64_t step = 0;  // 0: never taken
  };

  std::size_t home(const ObjectPair& pair) const;
  bool live(const Slot& slot) const { return slot.step != 0 && slot.step + 1 >= step_; }
  // A table with room for the live entries, the others dropped.
  void rebuild();

  std::vector<Slot> slots_;
  std::uint64_t step_ = 2;  // the previous step is step_ - 1, never 0
  std::size_t taken_ = 0;   // slots that hold an entry, live or not
};

}  // namespace engine
