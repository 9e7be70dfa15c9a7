#pragma once
// Applies one component's settings from a data file through the component's reflect(): each
// declared field takes the setting of its name, if there is one, checked against the field's
// type (bool: true/false; int: a whole number; float: a number; string; vec2 [x, y];
// vec3 [x, y, z]; Color [r, g, b] or [r, g, b, a]; TemplateRef: a template's resource path,
// "" for none). A setting that no field declares is an error.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/fields.h"

namespace engine {

class ResourceStore;

class JsonFieldReader : public FieldVisitor {
 public:
  // settings: a JSON object of field name to value, which must outlive the reader; templates
  // are resolved through store. The keys in read_elsewhere belong to the caller: they are
  // neither fields nor unknown.
  JsonFieldReader(const nlohmann::json& settings, ResourceStore& store,
                  std::initializer_list<std::string_view> read_elsewhere = {});

  void field(std::string_view name, bool& value) override;
  void field(std::string_view name, int& value) override;
  void field(std::string_view name, float& value) override;
  void field(std::string_view name, std::string& value) override;
  void field(std::string_view name, glm::vec2& value) override;
  void field(std::string_view name, glm::vec3& value) override;
  void field(std::string_view name, Color& value) override;
  void field(std::string_view name, TemplateRef& value) override;
  void reject(std::string_view name, const std::string& problem) override { fail(name, problem); }

  // Call after reflect(): the first problem ("field \"radius\": expected a number, found a
  // string", "unknown field \"radiuss\""), or "" when every setting was taken.
  std::string finish() const;

 private:
  // The setting for a field, or nullptr; nullptr too once an error is recorded.
  const nlohmann::json* take(std::string_view name);
  bool is_read_elsewhere(std::string_view key) const;
  void fail(std::string_view name, const std::string& problem);
  // Reads an array of count numbers (count_max allows a shorter form down to count_min).
  bool read_numbers(std::string_view name, const nlohmann::json& value, std::size_t count_min, std::size_t count_max,
                    float* out, const char* shape);

  const nlohmann::json& settings_;
  ResourceStore& store_;
  std::vector<std::string_view> read_elsewhere_;
  std::vector<const nlohmann::json*> taken_;
  std::string error_;
};

}  // namespace engine
