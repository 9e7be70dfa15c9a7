/*
 * Loads scene and template files through the resource store and gathers the rules they break. Both
 * kinds are flattened by place_objects and go through check_objects; stage scenes then get the
 * stage rules, with the soldier's template loaded beside them, and templates in the panel folders
 * get the panel rules. A file that fails to load yields one finding and no further checks.
 */
#include "tools/contentcheck/content_checker.h"

#include <algorithm>

#include "engine/resources/resource_files.h"
#include "game/boot/scene_list.h"
#include "tools/contentcheck/object_rules.h"
#include "tools/contentcheck/placed_objects.h"
#include "tools/contentcheck/stage_rules.h"

namespace content_check {

namespace {

constexpr int kFirstStage = 1;
constexpr int kLastStage = 5;
constexpr const char* kSoldierTemplate = "scenario_gameprefabs/Player";
// The panels that open full-screen over the HUD.
constexpr const char* kPanelFolders[] = {"04_UI_AND_DISPLAY/Menu_Prefabs/", "04_UI_AND_DISPLAY/Tutorial_Displays/"};

// Asks the game for each stage's path and compares; 0 stands for a scene that is no stage, for
// which check_scene skips the stage rules.
int stage_index_of(const std::string& scene_path) {
  for (int index = kFirstStage; index <= kLastStage; ++index) {
    if (game::scene_path(index) == scene_path) return index;
  }
  return 0;
}

}  // namespace

Findings ContentChecker::check_everything() {
  Findings findings;
  for (const auto& [path, scene] : engine::scene_and_template_paths(store_.root())) {
    const Findings of_file = check_file(path, scene);
    findings.insert(findings.end(), of_file.begin(), of_file.end());
  }
  return findings;
}

Findings ContentChecker::check_file(const std::string& path, bool scene) {
  Findings findings;
  if (scene) {
    check_scene(path, findings);
  } else {
    check_template(path, findings);
  }
  return findings;
}

void ContentChecker::check_scene(const std::string& path, Findings& findings) {
  const std::shared_ptr<const engine::SceneDescription> description = store_.scene(path);
  if (!description) {
    findings.push_back({path, "(file)", store_.why_missing(path, engine::ResourceKind::Scene)});
    return;
  }
  // The placed objects point at nodes inside the description, so the shared pointer has to be held
  // until the checks are done.
  StageScene scene{path, stage_index_of(path), place_objects(description->objects), nullptr};
  check_objects(path, scene.objects, findings);
  if (scene.index == 0) return;
  std::string problem;
  const engine::ResourceStore::LoadedTemplate* soldier = store_.template_for_data_file(kSoldierTemplate, problem);
  if (soldier && soldier->node) scene.soldier = soldier->node.get();
  // The stage is still checked without a soldier: the rules that need his volume skip themselves
  // on null.
  if (!scene.soldier) findings.push_back({path, kSoldierTemplate, problem});
  check_stage(scene, findings);
}

void ContentChecker::check_template(const std::string& path, Findings& findings) {
  std::string problem;
  const engine::ResourceStore::LoadedTemplate* loaded = store_.template_for_data_file(path, problem);
  if (!loaded || !loaded->node) {
    findings.push_back({path, "(file)", problem});
    return;
  }
  const std::vector<PlacedObject> objects = place_objects(*loaded->node);
  check_objects(path, objects, findings);
  for (const char* folder : kPanelFolders) {
    // A search from position 0 backwards can match only at the start, so this tests a prefix. The
    // first placed object is the template's root.
    if (path.rfind(folder, 0) == 0) check_panel(path, objects.front(), findings);
  }
}

}  // namespace content_check
