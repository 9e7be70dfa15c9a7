/*
 * Keeps one registry of visit and reset callbacks by class name, shared by the whole process. A
 * visit wraps the caller's visitor in one that prefixes field names, so values are still read or
 * changed in place through references.
 */
#include "engine/static_state.h"

#include <map>

namespace engine {

namespace {

// Either callback may be empty; the loops below skip it.
struct Entry {
  StaticState::Visit visit;
  StaticState::Reset reset;
};

// Built on first use, so a registration made during another file's static initialization finds a
// live map.
std::map<std::string, Entry>& entries() {
  static std::map<std::string, Entry> registry;
  return registry;
}

// Forwards fields with the class name in front.
class PrefixedVisitor : public FieldVisitor {
 public:
  PrefixedVisitor(const std::string& prefix, FieldVisitor& inner) : prefix_(prefix), inner_(inner) {}
  void field(std::string_view name, bool& v) override { inner_.field(key(name), v); }
  void field(std::string_view name, int& v) override { inner_.field(key(name), v); }
  void field(std::string_view name, float& v) override { inner_.field(key(name), v); }
  void field(std::string_view name, std::string& v) override { inner_.field(key(name), v); }
  void field(std::string_view name, glm::vec2& v) override { inner_.field(key(name), v); }
  void field(std::string_view name, glm::vec3& v) override { inner_.field(key(name), v); }
  void field(std::string_view name, Color& v) override { inner_.field(key(name), v); }
  void field(std::string_view name, TemplateRef& v) override { inner_.field(key(name), v); }

 private:
  // "ST_Manager" and "CameraNormalSpeed" give "ST_Manager.CameraNormalSpeed". The returned copy
  // lasts only until the forwarded call ends, so an inner visitor that keeps the name must copy
  // it.
  std::string key(std::string_view name) {
    key_.assign(prefix_).append(".").append(name);
    return key_;
  }
  const std::string& prefix_;
  FieldVisitor& inner_;
  std::string key_;
};

}  // namespace

void StaticState::add(std::string class_name, Visit visit, Reset reset) {
  entries()[std::move(class_name)] = Entry{std::move(visit), std::move(reset)};
}

void StaticState::reset_all() {
  for (auto& [name, entry] : entries()) {
    if (entry.reset) entry.reset();
  }
}

void StaticState::visit_all(FieldVisitor& visitor) {
  for (auto& [name, entry] : entries()) {
    if (!entry.visit) continue;
    PrefixedVisitor prefixed(name, visitor);
    entry.visit(prefixed);
  }
}

}  // namespace engine
