// The content checker over the game's own files, and over broken copies of them: each fixture in
// tests/fixtures/content_breaks edits one stage (or template) so that one rule the game code
// relies on no longer holds, and the checker must name the object and the rule.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/resources/resource_store.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/world.h"
#include "game/boot/game_components.h"
#include "tests/mirrored_resources.h"
#include "tools/contentcheck/content_checker.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::mirror_with;

const fs::path kResources = HEDGEROW_SOURCE_RESOURCES;
const fs::path kBreaks = fs::path(HEDGEROW_SOURCE_DIR) / "tests" / "fixtures" / "content_breaks";

json read_json(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

// The object at a path of names ("EnemiesAndObstaclesHolder/Enemy_Gate (1)"); "" is a
// template's root. A placed template is named after its file when it names itself nothing.
json* object_at(json& document, const std::string& path, json** parent_list = nullptr) {
  // The empty path returns before parent_list is written, so an edit that removes something must
  // name its object.
  if (path.empty()) return &document;
  // Scenes keep their top list under "objects", templates under "children"; below that level both
  // nest by "children".
  json* list = document.contains("objects") ? &document["objects"] : &document["children"];
  json* found = nullptr;
  std::stringstream names(path);
  std::string name;
  while (std::getline(names, name, '/')) {
    if (found) list = &(*found)["children"];
    found = nullptr;
    for (json& object : *list) {
      std::string own = object.value("name", "");
      // The template's last path part stands in for a missing name, so "prefabs/Enemy_Gate" would
      // be found as "Enemy_Gate".
      if (own.empty() && object.contains("template")) own = fs::path(object["template"].get<std::string>()).filename();
      // The loop runs on after a match, so among siblings of the same name the last one is taken.
      if (own == name) found = &object;
    }
    if (!found) return nullptr;
  }
  if (parent_list) *parent_list = list;
  return found;
}

// Carries out one edit of a fixture on the parsed document. The keys are independent and run in
// the order below, with removal last because it ends the life of the object the others change. The
// ASSERT macros return from this function only: the test is marked failed, but its caller goes on
// to the next edit.
void apply(json& document, const json& edit) {
  const std::string path = edit.value("object", edit.value("under", ""));
  json* list = nullptr;
  json* object = object_at(document, path, &list);
  ASSERT_TRUE(object) << "no object " << path;
  // The update is shallow: a key given in "set" replaces the old value whole, nested objects
  // included.
  if (edit.contains("set")) object->update(edit["set"]);
  // A missing "children" starts as null, which push_back turns into an array, so a leaf object can
  // take a child too.
  if (edit.contains("add")) (*object)["children"].push_back(edit["add"]);
  if (edit.contains("add_component")) (*object)["components"].push_back(edit["add_component"]);
  if (edit.contains("component")) {
    json& components = (*object)["components"];
    auto same_type = [&](const json& c) { return c["type"] == edit["component"]["type"]; };
    const auto at = std::find_if(components.begin(), components.end(), same_type);
    ASSERT_NE(at, components.end()) << path << ": no " << edit["component"]["type"];
    // Fields the edit does not mention keep their values, so a fixture states only what it breaks.
    at->update(edit["component"]);
  }
  if (edit.value("remove", false)) {
    list->erase(std::find(list->begin(), list->end(), *object));
  }
}

// A world with a resource store over the given root, ready for the checker. Members are destroyed
// in reverse order, so scope goes before the world it refers to.
class Checked {
 public:
  explicit Checked(const fs::path& root) {
    engine::add_standard_systems(world);
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
    auto added = std::make_unique<engine::ResourceStore>(root, world, game::game_components());
    // The raw pointer is taken before the move, since the world owns the store from then on.
    store = added.get();
    world.add_system(std::move(added));
  }
  // The services are not a member, so they are put back by hand; this runs while the world still
  // exists.
  ~Checked() { engine::PlatformServices::reset(); }

  content_check::Findings file(const std::string& path, bool scene) {
    return content_check::ContentChecker(*store).check_file(path, scene);
  }

  engine::World world;
  engine::WorldScope scope{world};
  engine::ResourceStore* store = nullptr;
};

std::string listed(const content_check::Findings& findings) {
  std::string text;
  for (const content_check::Finding& finding : findings) text += "\n  " + finding.text();
  return text;
}

TEST(ContentCheckTest, EverySceneAndTemplateOfTheGameKeepsTheRules) {
  Checked game(kResources);
  const content_check::Findings findings = content_check::ContentChecker(*game.store).check_everything();
  EXPECT_TRUE(findings.empty()) << listed(findings);
}

TEST(ContentCheckTest, AFileTheStoreCannotReadIsNamed) {
  const fs::path root = fs::temp_directory_path() / ("hedgerow_content_unreadable_" + std::to_string(getpid()));
  // This is well-formed JSON, so what fails is the "colour" key and not the parsing.
  mirror_with(kResources, root, "scenes/Stage2.scene.json", "{\"objects\": [{\"name\": \"A\", \"colour\": 1}]}");
  {
    Checked broken(root);
    const content_check::Findings findings = broken.file("scenes/Stage2", true);
    ASSERT_EQ(findings.size(), 1u) << listed(findings);
    EXPECT_EQ(findings[0].file, "scenes/Stage2");
    EXPECT_NE(findings[0].problem.find("colour"), std::string::npos) << findings[0].problem;
  }
  fs::remove_all(root);
}

class BrokenCopyTest : public ::testing::TestWithParam<std::string> {
 protected:
  // Every parameter in one process uses the same root, so it must be emptied before the next break
  // is mirrored there.
  void TearDown() override { fs::remove_all(root); }
  const fs::path root = fs::temp_directory_path() / ("hedgerow_content_break_" + std::to_string(getpid()));
};

TEST_P(BrokenCopyTest, TheCheckerNamesTheObjectAndTheRuleItBreaks) {
  const json fixture = read_json(kBreaks / (GetParam() + ".json"));
  const std::string path = fixture["file"];
  const bool scene = path.rfind("scenes/", 0) == 0;
  const fs::path file = path + (scene ? ".scene.json" : ".json");
  {
    // This instance has to end before the broken one is built, because its destructor resets the
    // services that both install.
    Checked game(kResources);
    EXPECT_TRUE(game.file(path, scene).empty()) << "the unbroken file already fails" << listed(game.file(path, scene));
  }
  json document = read_json(kResources / file);
  for (const json& edit : fixture["edits"]) apply(document, edit);
  mirror_with(kResources, root, file, document.dump(1));

  Checked broken(root);
  const content_check::Findings findings = broken.file(path, scene);
  const std::string object = fixture["expect"]["object"];
  const std::string problem = fixture["expect"]["problem"];
  // File and object must match exactly, the problem only in part; further findings are allowed, as
  // one edit may break several rules.
  const bool caught = std::any_of(findings.begin(), findings.end(), [&](const content_check::Finding& finding) {
    return finding.file == path && finding.object == object && finding.problem.find(problem) != std::string::npos;
  });
  EXPECT_TRUE(caught) << "expected " << object << ": " << problem << "; found:" << listed(findings);
}

// The stem of each file serves as parameter, as test name and as the way back to the file, so it
// may hold only letters, digits and underscores. Sorting is needed because directory order is
// unspecified.
std::vector<std::string> fixtures() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kBreaks)) names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(Rules, BrokenCopyTest, ::testing::ValuesIn(fixtures()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
