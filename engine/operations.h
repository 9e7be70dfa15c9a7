#pragma once
// Operations callable by name (delayed calls), declared one line per operation:
//
//   const engine::Operations& operations() const override {
//     static const auto table = engine::Operations::of<Grenade_Behaviour>({
//         {"GrenadeExplodes", &Grenade_Behaviour::GrenadeExplodes},
//     });
//     return table;
//   }
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;

class Operations {
 public:
  template <class T>
  static Operations of(std::initializer_list<std::pair<const char*, void (T::*)()>> list) {
    Operations table;
    for (const auto& entry : list) {
      // A plain copy: clang before 16 cannot capture a structured binding.
      void (T::*member)() = entry.second;
      table.entries_.emplace_back(entry.first, [member](Behaviour& target) { (static_cast<T&>(target).*member)(); });
    }
    return table;
  }

  bool has(std::string_view name) const {
    for (const auto& entry : entries_) {
      if (entry.first == name) return true;
    }
    return false;
  }

  // Runs the named operation on target; false when there is none of that name.
  bool call(Behaviour& target, std::string_view name) const {
    for (const auto& [entry_name, function] : entries_) {
      if (entry_name == name) {
        function(target);
        return true;
      }
    }
    return false;
  }

 private:
  std::vector<std::pair<std::string, std::function<void(Behaviour&)>>> entries_;
};

}  // namespace engine
