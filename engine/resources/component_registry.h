#pragma once
// Component types by the names data files use ("TriggerVolume", "Enemy_Behaviour", ...).
// Every module registers its types once; the template and scene loader creates them by name.
// A type whose settings name assets (texture or clip paths) registers a link step too, which
// the loader runs after the settings are applied:
//   registry.add<AudioSource>("AudioSource", [](AudioSource& s, AssetLinker& assets) {
//     s.clip = assets.audio_clip("clip", s.clip_path);
//   });
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

class AssetLinker;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using Link = std::function<void(Component&, AssetLinker&)>;

  template <class T>
  void add(std::string type_name) {
    types_[std::move(type_name)] = {[] { return std::make_unique<T>(); }, nullptr};
  }
  template <class T>
  void add(std::string type_name, void (*link)(T&, AssetLinker&)) {
    types_[std::move(type_name)] = {
        [] { return std::make_unique<T>(); },
        [link](Component& component, AssetLinker& assets) { link(static_cast<T&>(component), assets); }};
  }
  // A new component of that type, or nullptr when no type has the name.
  std::unique_ptr<Component> create(std::string_view type_name) const {
    auto found = types_.find(type_name);
    return found == types_.end() ? nullptr : found->second.factory();
  }
  // Runs the link step of the type, if it has one, on a component it created.
  void link(std::string_view type_name, Component& component, AssetLinker& assets) const {
    auto found = types_.find(type_name);
    if (found != types_.end() && found->second.link) found->second.link(component, assets);
  }
  bool has(std::string_view type_name) const { return types_.find(type_name) != types_.end(); }
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& [name, type] : types_) all.push_back(name);
    return all;
  }

 private:
  struct Type {
    Factory factory;
    Link link;
  };
  std::map<std::string, Type, std::less<>> types_;
};

}  // namespace engine
