#pragma once
// The components an engine system keeps track of: added when they join a live object, emptied
// when they leave it (which may happen while the system walks the list), closed up by
// compact(). Each component holds its place in the list, so adding and removing are O(1).
// T declares `friend class RegisteredList<T>;` and a `std::size_t list_index_ = kNotListed;`.
#include <cstddef>
#include <vector>

namespace engine {

inline constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

template <class T>
class RegisteredList {
 public:
  void add(T& item) {
    item.list_index_ = items_.size();
    items_.push_back(&item);
  }
  void remove(T& item) {
    // A copy of a component carries the original's index, so check the entry is this one.
    if (item.list_index_ < items_.size() && items_[item.list_index_] == &item) {
      items_[item.list_index_] = nullptr;
      ++gaps_;
    }
    item.list_index_ = kNotListed;
  }
  // Drops the emptied entries, keeping the order of the others.
  void compact() {
    if (gaps_ == 0) return;
    std::size_t kept = 0;
    for (T* item : items_) {
      if (!item) continue;
      item->list_index_ = kept;
      items_[kept++] = item;
    }
    items_.resize(kept);
    gaps_ = 0;
  }
  // In the order added; emptied entries are nullptr until the next compact().
  const std::vector<T*>& items() const { return items_; }
  std::size_t gaps() const { return gaps_; }

 private:
  std::vector<T*> items_;
  std::size_t gaps_ = 0;
};

}  // namespace engine
