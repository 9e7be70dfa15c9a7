#pragma once
// An animation controller reduced to what the game drives: named boolean parameters.
// Which pose a parameter shows is up to the renderer (enemy soldiers run, idle or fall).
#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/fields.h"

namespace engine {

class Animator : public ComponentOf<Animator> {
 public:
  void set_bool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
  bool get_bool(std::string_view name) const {
    auto found = bools_.find(name);
    return found != bools_.end() && found->second;
  }
  const std::map<std::string, bool, std::less<>>& bools() const { return bools_; }

  // Parameters are declared in data as a comma-separated list of names, all false.
  std::string parameters;
  void reflect(FieldVisitor& fields) override;
  void on_attach() override;

 private:
  std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
