/*
 * Splits the comma-separated parameter string into trimmed names when the component attaches, and
 * declares the new ones as false.
 */
#include "engine/render/animator.h"

namespace engine {

void Animator::reflect(FieldVisitor& fields) { fields.field("parameters", parameters); }

void Animator::on_attach() {
  std::string_view rest = parameters;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    std::string_view name = rest.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    // Names already present keep their value, so a set_bool made before attaching survives; empty
    // pieces are skipped.
    if (!name.empty() && bools_.find(name) == bools_.end()) bools_[std::string(name)] = false;
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
}

}  // namespace engine
