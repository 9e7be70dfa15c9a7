#pragma once
// An enum's values with the names data files use for them ("Box", "Sphere", ...), and a
// component setting read and written by those names.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/fields.h"

namespace engine {

template <class E, std::size_t N>
using EnumNames = std::array<std::pair<E, const char*>, N>;

// The value's name; the first name when the table lacks the value.
template <class E, std::size_t N>
const char* enum_name(const EnumNames<E, N>& names, E value) {
  for (const auto& [entry, name] : names) {
    if (entry == value) return name;
  }
  return names.front().second;
}

// The value of that name into out; false, with out untouched, for a name not in the table.
template <class E, std::size_t N>
bool enum_from_name(const EnumNames<E, N>& names, std::string_view name, E& out) {
  for (const auto& [entry, entry_name] : names) {
    if (name == entry_name) {
      out = entry;
      return true;
    }
  }
  return false;
}

// The setting named field, as the name of value. A name not in the table is rejected as
// "unknown <field> \"X\" (A, B or C)" and leaves value as it was.
template <class E, std::size_t N>
void enum_field(FieldVisitor& fields, std::string_view field, const EnumNames<E, N>& names, E& value) {
  std::string name = enum_name(names, value);
  fields.field(field, name);
  if (enum_from_name(names, name, value)) return;
  std::string choices;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) choices += i + 1 == N ? " or " : ", ";
    choices += names[i].second;
  }
  fields.reject(field, "unknown " + std::string(field) + " \"" + name + "\" (" + choices + ")");
}

}  // namespace engine
