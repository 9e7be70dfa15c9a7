#pragma once
// Loads every scene and template under a resource root through the engine's resource store,
// as the game loads them, and checks the content rules the game code relies on (see
// object_rules.h and stage_rules.h). A file the store cannot read is a finding of its own.
#include <string>

#include "engine/resources/resource_store.h"
#include "tools/contentcheck/finding.h"

namespace content_check {

class ContentChecker {
 public:
  explicit ContentChecker(engine::ResourceStore& store) : store_(store) {}

  // Every file under the store's root.
  Findings check_everything();
  // One scene or template file by its resource path.
  Findings check_file(const std::string& path, bool scene);

 private:
  void check_scene(const std::string& path, Findings& findings);
  void check_template(const std::string& path, Findings& findings);

  engine::ResourceStore& store_;
};

}  // namespace content_check
