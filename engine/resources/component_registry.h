#pragma once
// Component types by the names data files use ("TriggerVolume", "Enemy_Behaviour", ...).
// Every module registers its types once; the template and scene loader creates them by name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  template <class T>
  void add(std::string type_name) {
    factories_[std::move(type_name)] = [] { return std::make_unique<T>(); };
  }
  // A new component of that type, or nullptr when no type has the name.
  std::unique_ptr<Component> create(std::string_view type_name) const {
    auto found = factories_.find(type_name);
    return found == factories_.end() ? nullptr : found->second();
  }
  bool has(std::string_view type_name) const { return factories_.find(type_name) != factories_.end(); }
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& [name, factory] : factories_) all.push_back(name);
    return all;
  }

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
