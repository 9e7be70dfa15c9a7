#pragma once
// Field reflection: a component lists its settings once, one line per field, in reflect().
// Loaders, tools and tests walk them with a FieldVisitor.
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/color.h"

namespace engine {

class SceneObject;

// A reference to an object template (a stored object tree), set from a resource path.
struct TemplateRef {
  std::string path;
  const SceneObject* object = nullptr;
  explicit operator bool() const { return object != nullptr; }
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void field(std::string_view name, bool& value) = 0;
  virtual void field(std::string_view name, int& value) = 0;
  virtual void field(std::string_view name, float& value) = 0;
  virtual void field(std::string_view name, std::string& value) = 0;
  virtual void field(std::string_view name, glm::vec2& value) = 0;
  virtual void field(std::string_view name, glm::vec3& value) = 0;
  virtual void field(std::string_view name, Color& value) = 0;
  virtual void field(std::string_view name, TemplateRef& value) = 0;
  // A component calls this after a field when the value it was given means nothing to it
  // (an unknown shape name): a file reader reports it as the file's error; others ignore it.
  virtual void reject(std::string_view /*name*/, const std::string& /*problem*/) {}
};

}  // namespace engine
