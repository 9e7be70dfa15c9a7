#pragma once
// Game managers keep process-wide static state. Each manager registers its statics here once:
// a visitor over its plain fields (for the state dump) and a reset to the defaults (so each
// test and each new run starts clean).
//
//   StaticState::add("ST_Manager", [](FieldVisitor& f) { f.field("CameraNormalSpeed", ...); },
//                    [] { ... = defaults; });
#include <functional>
#include <string>

#include "engine/fields.h"

namespace engine {

class StaticState {
 public:
  using Visit = std::function<void(FieldVisitor&)>;
  using Reset = std::function<void()>;

  // Registering a class name twice replaces the earlier entry.
  static void add(std::string class_name, Visit visit, Reset reset);
  static void reset_all();
  // Visits every registered field; names arrive as "Class.Field", classes in name order.
  static void visit_all(FieldVisitor& visitor);
};

}  // namespace engine
