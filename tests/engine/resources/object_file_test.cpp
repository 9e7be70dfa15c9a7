/*
 * Feeds JSON text and files to the template and scene readers and checks the objects that come
 * out, or the message when a text is refused. Most error tests hand text straight to
 * read_template_file or read_scene_file under a fixed file name; the others load through a
 * ResourceStore, on the fixture folder or on a scratch folder the test fills itself. Built objects
 * are compared with the library's own reading of their file by dumping reflected fields back to
 * JSON. The last tests run check_resources over a store and rewrite files between steps, so the
 * order of writes, checks and builds is part of what they prove.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/resources/object_file_reader.h"
#include "engine/resources/resource_check.h"
#include "platform/scratch_folder.h"
#include "resources_test_support.h"

namespace {

using nlohmann::json;
using resources_test::Finder;
using resources_test::Probe;
using resources_test::ResourceWorld;

// Only a label: the text is passed in directly and nothing is opened under this name. It has to
// turn up at the front of the messages.
const std::string kFile = "assets/resources/X.json";

// Reads the text as the template Enemy_Tank, expects no object, and returns the message. That name
// is the root of the object paths in the expected errors, unless the text gives its root a name of
// its own.
std::string template_error(engine::ResourceStore& store, const std::string& text) {
  std::string error;
  // EXPECT rather than ASSERT: gtest's fatal macros return without a value, which does not compile
  // in a function that returns a string.
  EXPECT_EQ(engine::read_template_file(text, kFile, "Enemy_Tank", store, error), nullptr) << text;
  return error;
}

TEST(ObjectFile, ErrorsNameTheFileTheObjectPathAndTheField) {
  ResourceWorld fixture;
  struct Case {
    std::string text;
    std::string error;  // after "assets/resources/X.json: "
  };
  // The opening of a file whose child Weapon holds a Probe. A case adds one field and closes the
  // five open brackets with }]}]}, so the object path in its message is Enemy_Tank/Weapon.
  const std::string weapon = R"({"children": [{"name": "Weapon", "components": [{"type": "Probe", )";
  // Children and components without a usable name are counted from 1, elements of a value from 0:
  // the string in [1, 2, "3"] is element 2. 3000000000 is whole but past the 2147483647 of a
  // 32-bit int, and 1e39 is past the largest float, about 3.4e38. Messages that contain a closing
  // parenthesis followed by a quote need the ~ delimiter, since that pair would end a plain raw
  // string.
  const Case cases[] = {
      {weapon + R"("radiuss": 2}]}]})", R"(object "Enemy_Tank/Weapon": component "Probe": unknown field "radiuss")"},
      {weapon + R"("flag": "yes"}]}]})",
       R"(object "Enemy_Tank/Weapon": component "Probe": field "flag": expected true or false, found a string)"},
      {weapon + R"("count": 1.5}]}]})",
       R"(object "Enemy_Tank/Weapon": component "Probe": field "count": expected a whole number, found a number with a fraction)"},
      {weapon + R"("count": 3000000000}]}]})",
       R"(object "Enemy_Tank/Weapon": component "Probe": field "count": the number is out of range)"},
      {weapon + R"("speed": "fast"}]}]})",
       R"(object "Enemy_Tank/Weapon": component "Probe": field "speed": expected a number, found a string)"},
      {weapon + R"("speed": 1e39}]}]})",
       R"(object "Enemy_Tank/Weapon": component "Probe": field "speed": the number is out of range)"},
      {weapon + R"("label": 3}]}]})",
       R"(object "Enemy_Tank/Weapon": component "Probe": field "label": expected a string, found a whole number)"},
      {weapon + R"("offset": [1]}]}]})",
       R"(object "Enemy_Tank/Weapon": component "Probe": field "offset": expected [x, y], found an array of 1)"},
      {weapon + R"("direction": [1, 2, "3"]}]}]})",
       R"(object "Enemy_Tank/Weapon": component "Probe": field "direction": element 2: expected a number in range, found a string)"},
      {weapon + R"("tint": {"r": 1}}]}]})",
       R"(object "Enemy_Tank/Weapon": component "Probe": field "tint": expected [r, g, b, a], found an object)"},
      {weapon + R"("shot": 5}]}]})",
       R"(object "Enemy_Tank/Weapon": component "Probe": field "shot": expected a template's resource path, found a whole number)"},
      {weapon + R"("shot": "prefabs/None"}]}]})",
       R"(object "Enemy_Tank/Weapon": component "Probe": field "shot": no template "prefabs/None")"},
      {weapon + R"("enabled": 0}]}]})",
       R"(object "Enemy_Tank/Weapon": component "Probe": field "enabled": expected true or false, found a whole number)"},
      {R"({"components": [{"type": "TriggerVolum"}]})",
       R"(object "Enemy_Tank": unknown component type "TriggerVolum")"},
      {R"({"components": [{"radius": 1}]})", R"(object "Enemy_Tank": component 1: "type" must name a component type)"},
      {R"({"components": [{"type": "Camera"}, 7]})",
       R"(object "Enemy_Tank": component 2: expected an object, found a whole number)"},
      {R"({"components": {"type": "Camera"}})",
       R"(object "Enemy_Tank": "components": expected an array, found an object)"},
      {R"({"components": [{"type": "MeshRenderer", "primitive": "Cube"}]})",
       R"(object "Enemy_Tank": component "MeshRenderer": field "primitive": unknown primitive "Cube" (Box, Cylinder, Sphere, Capsule, Plane or Dome))"},
      {R"({"components": [{"type": "TriggerVolume", "shape": "Cone"}]})",
       R"(object "Enemy_Tank": component "TriggerVolume": field "shape": unknown shape "Cone" (Box, Sphere or Capsule))"},
      {R"({"components": [{"type": "MeshRenderer", "main_texture": "textures/None"}]})",
       R"(object "Enemy_Tank": component "MeshRenderer": field "main_texture": no texture "textures/None")"},
      {R"({"positon": [1, 2, 3]})", R"(object "Enemy_Tank": unknown field "positon")"},
      {R"({"active": 1})", R"(object "Enemy_Tank": field "active": expected true or false, found a whole number)"},
      {R"({"name": "Tank"})",
       R"(object "Tank": a template is named after its file: "name" must be "Enemy_Tank" or left out)"},
      {R"({"children": [{"name": "A"}, {"tag": "Enemy"}]})",
       R"~(object "Enemy_Tank/(child 2)": "name" is missing or empty)~"},
      {R"({"children": [{"name": "A", "children": [3]}]})",
       R"~(object "Enemy_Tank/A/(child 1)": expected an object, found a whole number)~"},
      {R"({"children": {}})", R"(object "Enemy_Tank": "children": expected an array, found an object)"},
      {R"({"children": [{"template": "prefabs/None"}]})",
       R"~(object "Enemy_Tank/(child 1)": "template": no template "prefabs/None")~"},
      {R"({"children": [{"template": "prefabs/Shot", "components": []}]})",
       R"(object "Enemy_Tank/Shot": a placed template takes no "components" or "children" of its own)"},
      {"[]", R"(object "Enemy_Tank": expected an object, found an array)"},
      {R"({"name": "Enemy_Tank",)",
       "parse error at line 1, column 23: syntax error while parsing object key - "
       "unexpected end of input; expected string literal"},
  };
  // Whole messages are compared, so a change of wording in the reader has to be made here too. The
  // last text is 22 characters long, which is why the parser reports the end of input at column
  // 23.
  for (const Case& c : cases) EXPECT_EQ(template_error(*fixture.store, c.text), kFile + ": " + c.error);
}

// A problem in a referenced file is reported inside the field that refers to it: first the outer
// component and field, then the inner file's own path and its problem.
TEST(ObjectFile, ErrorsOfReferencedFilesCarryTheirOwnFileName) {
  ResourceWorld fixture;
  // The store reads referenced files from disk, so their names begin with its root folder, while
  // the outer text goes by the label kFile.
  const std::string root = fixture.store->root().string();
  struct Case {
    std::string text;
    std::string contains;
  };
  const Case cases[] = {
      {R"({"components": [{"type": "AudioSource", "clip": "audio/Truncated_S"}]})",
       R"(component "AudioSource": field "clip": )" + root + R"(/audio/Truncated_S.wav: truncated)"},
      {R"({"components": [{"type": "Probe", "shot": "prefabs/Unknown_Field"}]})",
       R"(field "shot": )" + root + R"(/prefabs/Unknown_Field.json: object "Unknown_Field/Weapon")"},
  };
  for (const Case& c : cases) {
    // A part of the message is enough here: the outer prefix is covered by the test above, and the
    // second case stops before the inner file's exact problem.
    const std::string error = template_error(*fixture.store, c.text);
    EXPECT_NE(error.find(c.contains), std::string::npos) << error;
  }
}

// The first load starts at Cycle_A, follows it to Cycle_B and is led back to Cycle_A, which is
// therefore the template the message names.
TEST(ObjectFile, TemplatesThatNameEachOtherInACircleAreErrors) {
  ResourceWorld fixture;
  EXPECT_EQ(fixture.store->object_template("prefabs/Cycle_A"), nullptr);
  EXPECT_EQ(fixture.store->object_template("prefabs/Cycle_B"), nullptr);
  // Both paths are expected to name Cycle_A, although Cycle_B was also asked for by itself: its
  // failure dates from the load that began at Cycle_A.
  for (const char* path : {"prefabs/Cycle_A", "prefabs/Cycle_B"}) {
    const std::string error = fixture.store->why_missing(path, engine::ResourceKind::Template);
    EXPECT_NE(error.find(R"(template "prefabs/Cycle_A" names itself through its own references)"), std::string::npos)
        << error;
  }
}

TEST(ObjectFile, ObjectsNestAsDeepAsTheLimitAndNoDeeper) {
  ResourceWorld fixture;
  // Builds a chain of exactly the given number of objects, root included. For 3 levels the text
  // starts as one C, the loop wraps it once, and the return adds the root. The root is left
  // without a name, because a template called anything but its file's name is refused for that
  // reason first.
  auto nested = [](int levels) {
    std::string text = R"({"name": "C"})";
    for (int level = 2; level < levels; ++level) text = R"({"name": "C", "children": [)" + text + "]}";
    return R"({"children": [)" + text + "]}";
  };
  std::string error;
  EXPECT_NE(engine::read_template_file(nested(engine::kMaxObjectDepth), kFile, "Deep", *fixture.store, error), nullptr)
      << error;
  // 65 objects with 64 "children" arrays between them nest 129 deep as JSON, below the parser's
  // limit of 200, so it is the limit on objects that answers here.
  EXPECT_NE(
      template_error(*fixture.store, nested(engine::kMaxObjectDepth + 1)).find("objects nest deeper than 64 levels"),
      std::string::npos);
}

// Files far deeper than any the game ships, in objects or in one value, are refused as they are
// parsed, before anything copies, prints or walks them.
TEST(ObjectFile, DeepNestingIsRefusedWhileTheFileIsParsed) {
  ResourceWorld fixture;
  // Each level opens an object and an array, so 3000 levels nest 6000 deep before the innermost
  // object. The root is called C, which a template may not be, but parsing fails before names are
  // looked at.
  const auto objects = [](int levels) {
    std::string text;
    for (int level = 0; level < levels; ++level) text += R"({"name": "C", "children": [)";
    text += R"({"name": "C"})";
    for (int level = 0; level < levels; ++level) text += "]}";
    return text;
  };
  // 100000 arrays inside one another, with no object among them: counting child objects alone
  // would not notice this depth.
  const std::string value = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    std::string text;
    bool scene;
  };
  // The same depth is tried as child objects, as a field of an object, as a field of a component
  // and inside a scene, which has a reader of its own.
  const Case cases[] = {
      {objects(3000), false},
      {R"({"scale": )" + value + "}", false},
      {R"({"components": [{"type": "Probe", "offset": )" + value + "}]}", false},
      {R"({"objects": [)" + objects(3000) + "]}", true},
  };
  for (const Case& c : cases) {
    std::string error;
    // Scenes go through read_scene_file directly, since template_error only knows the template
    // reader.
    if (c.scene) {
      EXPECT_EQ(engine::read_scene_file(c.text, kFile, *fixture.store, error), nullptr);
    } else {
      error = template_error(*fixture.store, c.text);
    }
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the file name.
    EXPECT_EQ(error.rfind(kFile + ": ", 0), 0u) << error;
    // The wording tells the two limits apart: the parser says "nests deeper than", the limit on
    // objects says "objects nest deeper than", which does not contain this text.
    EXPECT_NE(error.find("nests deeper than"), std::string::npos) << error;
  }
}

// Here the depth lies in references between files, not inside a file: T0 places T1, T1 places T2,
// and so on to T99.
TEST(ObjectFile, AChainOfTemplatesLongerThanTheLimitIsAnError) {
  ScratchFolder root;
  std::filesystem::create_directories(root.path("chain"));
  constexpr int kFiles = 100;
  for (int i = 0; i < kFiles; ++i) {
    // The last file places nothing, which ends the chain. The tag is written in each file so that
    // this part can begin with a comma and still leave valid JSON when it is empty.
    const std::string next =
        i + 1 < kFiles ? R"(, "children": [{"template": "chain/T)" + std::to_string(i + 1) + "\"}]" : "";
    root.write("chain/T" + std::to_string(i) + ".json", "{\"tag\": \"Untagged\"" + next + "}");
  }
  // T40 to T99 are 60 templates, within the limit of 64. This load gets a world of its own, gone
  // by the end of the statement, because a store keeps what it has loaded: with T40 already there,
  // the chain from T0 would have only 40 files left to read.
  EXPECT_NE(ResourceWorld(root.path()).store->object_template("chain/T40"), nullptr) << "a chain of 60 is fine";
  // A new store starts with nothing loaded, so T0 has to follow the chain from its beginning and
  // runs past 64.
  ResourceWorld fixture(root.path());
  EXPECT_EQ(fixture.store->object_template("chain/T0"), nullptr);
  const std::string error = fixture.store->why_missing("chain/T0", engine::ResourceKind::Template);
  EXPECT_NE(error.find("more than 64 deep"), std::string::npos) << error;
}

// Three numbers are accepted for a colour and the alpha becomes 1. The blue of 2 must come through
// as it is, not cut to 1.
TEST(ObjectFile, AColourMayLeaveOutItsAlpha) {
  ResourceWorld fixture;
  std::string error;
  const auto node = engine::read_template_file(R"({"components": [{"type": "Probe", "tint": [0.5, 0.25, 2]}]})", kFile,
                                               "Tinted", *fixture.store, error);
  ASSERT_NE(node, nullptr) << error;
  // The cast holds because the text lists a Probe as its one component. The numbers are exact in
  // binary, so comparing floats with == is sound.
  EXPECT_EQ(static_cast<const Probe&>(*node->components[0]).tint, (engine::Color{0.5f, 0.25f, 2.0f, 1.0f}));
}

// Writes a component's fields as JSON, the way a data file would set them.
class FieldDump : public engine::FieldVisitor {
 public:
  // Starts as an object, not null, so a component that reflects no fields still dumps as {}.
  json values = json::object();
  // The references are writable, but this visitor only reads through them, so a dump leaves the
  // component as it was.
  void field(std::string_view name, bool& value) override { values[std::string(name)] = value; }
  void field(std::string_view name, int& value) override { values[std::string(name)] = value; }
  void field(std::string_view name, float& value) override { values[std::string(name)] = value; }
  void field(std::string_view name, std::string& value) override { values[std::string(name)] = value; }
  // A braced list of numbers becomes a JSON array, which is the form [x, y] that data files use
  // for a vector.
  void field(std::string_view name, glm::vec2& value) override { values[std::string(name)] = {value.x, value.y}; }
  void field(std::string_view name, glm::vec3& value) override {
    values[std::string(name)] = {value.x, value.y, value.z};
  }
  void field(std::string_view name, engine::Color& value) override {
    values[std::string(name)] = {value.r, value.g, value.b, value.a};
  }
  // A data file holds the template's path, so the path is dumped and not the object it was linked
  // to.
  void field(std::string_view name, engine::TemplateRef& value) override { values[std::string(name)] = value.path; }
};

// Numbers at float precision, as the components hold them.
json as_floats(const json& value) {
  // The file's 0.1 is parsed as a double, while a component holds the nearest float, which widens
  // to about 0.10000000149. Sending the file's number through float and back gives that same
  // double, so the two can be compared exactly.
  if (value.is_number()) return static_cast<double>(static_cast<float>(value.get<double>()));
  // Strings, booleans, null and objects pass unchanged; arrays are converted element by element,
  // nested ones included.
  if (!value.is_array()) return value;
  json copy = json::array();
  for (const json& element : value) copy.push_back(as_floats(element));
  return copy;
}

json vector_json(const glm::vec3& v) { return as_floats(json{v.x, v.y, v.z}); }

// Compares an object built from a file with the file's description of it, field by field.
void expect_matches_file(const engine::SceneObject& object, const json& node, const std::string& path) {
  // Traces pile up through the recursion, so a failure deep in the tree is printed with the paths
  // of the objects above it.
  SCOPED_TRACE(path);
  // The fallbacks are part of the check: a key the file leaves out must give "Untagged", active,
  // position and rotation 0, and scale 1.
  EXPECT_EQ(object.tag(), node.value("tag", "Untagged"));
  EXPECT_EQ(object.active_self(), node.value("active", true));
  EXPECT_EQ(vector_json(object.local_position()), as_floats(node.value("position", json{0, 0, 0})));
  EXPECT_EQ(vector_json(object.local_euler()), as_floats(node.value("rotation", json{0, 0, 0})));
  EXPECT_EQ(vector_json(object.local_scale()), as_floats(node.value("scale", json{1, 1, 1})));
  const json components = node.value("components", json::array());
  // The sizes must agree before the loop indexes both lists. A failed ASSERT leaves only this
  // call, so the caller still goes on to the object's siblings.
  ASSERT_EQ(object.components().size(), components.size());
  for (std::size_t i = 0; i < components.size(); ++i) {
    FieldDump dump;
    object.components()[i]->reflect(dump);
    EXPECT_EQ(object.components()[i]->enabled(), components[i].value("enabled", true));
    // Walks the keys the file sets; fields it leaves at their defaults are not compared.
    for (const auto& [key, value] : components[i].items()) {
      // "type" says which component to make and "enabled" was compared just above, so neither is
      // looked up in the dump.
      if (key == "type" || key == "enabled") continue;
      // Indexing adds a null for a key the component did not reflect, so a field that exists only
      // in the file shows up as a difference.
      EXPECT_EQ(as_floats(dump.values[key]), as_floats(value)) << components[i]["type"] << "." << key;
    }
  }
  const json children = node.value("children", json::array());
  ASSERT_EQ(object.children().size(), children.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    // The parent compares the name, not the call for the child, because the root of an
    // instantiated copy is called Gun(Clone) and would not match. Reading "name" from a const
    // value requires the key to exist, so this helper is for files that name each child.
    EXPECT_EQ(object.children()[i]->name(), children[i]["name"]);
    expect_matches_file(*object.children()[i], children[i], path + "/" + children[i]["name"].get<std::string>());
  }
}

TEST(ObjectFile, ADeepTemplateInstantiatesWithEveryFieldOfItsFile) {
  ResourceWorld fixture;
  engine::SceneObject* gun = fixture.store->object_template("prefabs/Gun");
  ASSERT_NE(gun, nullptr) << fixture.store->why_missing("prefabs/Gun", engine::ResourceKind::Template);
  // The file is parsed by the library alone, so the expected values do not pass through the reader
  // under test.
  std::ifstream file(fixture.store->file_of("prefabs/Gun", engine::ResourceKind::Template));
  const json described = json::parse(file);

  engine::SceneObject& copy = fixture.world.instantiate(*gun);
  EXPECT_EQ(copy.name(), "Gun(Clone)");
  expect_matches_file(copy, described, "Gun");

  // Assets and templates the fields name are linked, and shared with the store's own loads.
  const engine::SceneObject* spawn = copy.child("Weapon/ShotSpawn");
  ASSERT_NE(spawn, nullptr);
  // Pointers are compared: the clip must be the very object the store hands out, not an equal
  // copy.
  EXPECT_EQ(spawn->get<engine::AudioSource>()->clip, fixture.store->audio_clip("audio/Beep_S"));
  EXPECT_EQ(copy.get<Probe>()->shot.object, fixture.store->object_template("prefabs/Shot"));
  EXPECT_FALSE(spawn->active_in_hierarchy());
}

TEST(ObjectFile, ASceneBuildsItsObjectsAndPlacedTemplatesAtEveryLoad) {
  ResourceWorld fixture;
  // The catalog holds a builder rather than finished objects, so each load of scene 0 builds anew.
  fixture.world.set_scene_catalog({{"STAGE", fixture.store->scene_builder("scenes/Stage")}});
  // The second pass must find the same world as the first. Objects left over would raise the
  // count, and a template changed by the first build would show in the guns' values.
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    fixture.world.load_scene_now(0);
    EXPECT_EQ(fixture.world.all_objects().size(), 11u);  // camera, soldier, speaker and two guns of four objects

    const engine::SceneObject* camera = fixture.world.find("MAIN_CAMERA");
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->get<engine::Camera>()->orthographic_size, 30.0f);
    EXPECT_FLOAT_EQ(camera->get<engine::DirectionalLight>()->intensity, 0.8f);
    // Settings are in place before a component joins its object: the animator declares its
    // parameters from them when it attaches.
    const engine::SceneObject* soldier = fixture.world.find("Enemy_Soldier");
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->get<engine::Animator>()->bools().size(), 2u);

    // Two placements of one template, at different positions but with the same tag, rotation and
    // children, so moving one must not touch the other. Their names carry no "(Clone)", unlike
    // those of instantiated copies.
    const engine::SceneObject* moved = fixture.world.find("Gun (1)");
    const engine::SceneObject* plain = fixture.world.find("Gun");
    ASSERT_NE(moved, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(moved->local_position(), glm::vec3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(plain->local_position(), glm::vec3(1.0f, 2.0f, 3.0f));
    for (const engine::SceneObject* gun : {moved, plain}) {
      EXPECT_EQ(gun->tag(), "PlayerGun");
      EXPECT_EQ(gun->local_euler(), glm::vec3(0.0f, 90.0f, 0.0f));
      EXPECT_NE(gun->child("Weapon/ShotSpawn"), nullptr);
      // Creation steps run once the whole scene exists, the speaker after the guns included.
      EXPECT_TRUE(gun->get<Finder>()->found);
    }
    const engine::SceneObject* speaker = fixture.world.find("AudioBackGround_Speaker");
    ASSERT_NE(speaker, nullptr);
    // No frame is run after the load, so the sound must have been started by the load itself.
    EXPECT_TRUE(speaker->get<engine::AudioSource>()->is_playing());
  }
}

TEST(ObjectFile, ABrokenSceneBuildsNothingAndSaysWhy) {
  ResourceWorld fixture;
  fixture.world.set_scene_catalog({{"BROKEN", fixture.store->scene_builder("scenes/Broken")}});
  fixture.world.load_scene_now(0);
  // The error is in the second object, yet the first must not appear either: a scene is built
  // whole or not at all.
  EXPECT_TRUE(fixture.world.all_objects().empty());
  ASSERT_EQ(fixture.log.size(), 2u);  // the file's error once, then the refused build
  // Objects in a scene are counted from 1, as children and components are.
  const std::string error = fixture.store->root().string() +
                            "/scenes/Broken.scene.json: object \"(object 2)\": " + "\"name\" is missing or empty";
  EXPECT_EQ(fixture.log[0], error);
  EXPECT_EQ(fixture.log[1], "Scene \"scenes/Broken\" cannot be built: " + error);
}

// A scene has no root object of its own, so the path in an object's error starts at that object:
// "A", with no file name before it.
TEST(ObjectFile, SceneFilesHoldOnlyAListOfObjects) {
  ResourceWorld fixture;
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"[]", "expected {\"objects\": [...]}, found an array"},
      {R"({"objects": [], "name": "x"})", "unknown key \"name\" (a scene file holds \"objects\")"},
      {R"({"objects": {}})", "\"objects\" must be an array of objects"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "object \"A\": unknown component type \"Nope\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(engine::read_scene_file(c.text, kFile, *fixture.store, error), nullptr);
    EXPECT_EQ(error, kFile + ": " + c.error);
  }
}

TEST(ResourceCheck, ReportsTheFirstErrorOfEveryBrokenFileInPathOrder) {
  ResourceWorld fixture;
  const std::string root = fixture.store->root().string() + "/";
  const std::vector<std::string> errors = engine::check_resources(*fixture.store);
  // Sorted by path. Both files of the circle are listed, as neither can be loaded.
  const char* broken[] = {"audio/Truncated_S.wav",      "prefabs/Cycle_A.json",     "prefabs/Cycle_B.json",
                          "prefabs/Unknown_Field.json", "scenes/Broken.scene.json", "textures/Broken.png"};
  // The loop uses the same index for both lists, so their sizes must agree first.
  ASSERT_EQ(errors.size(), std::size(broken));
  for (std::size_t i = 0; i < errors.size(); ++i) {
    EXPECT_EQ(errors[i].rfind(root + broken[i] + ": ", 0), 0u) << errors[i];
  }
  // A folder that does not exist counts as having no files, not as an error. The temporary world
  // lives until the statement ends, so its store is still there during the check.
  EXPECT_TRUE(engine::check_resources(*ResourceWorld(root + "no_such_folder").store).empty());
}

// The check keeps no scene it read: the first load reads the file again, and keeps what it read
// for the loads after it.
TEST(ResourceCheck, KeepsNoSceneAndTheFirstLoadReadsItsFileAgain) {
  const ScratchFolder scratch;
  std::filesystem::create_directories(scratch.path("scenes"));
  // Rewrites the one scene file with a single object, whose name records which version of the file
  // a build has read.
  const auto scene_of = [&](const std::string& name) {
    scratch.write("scenes/Only.scene.json", "{\"objects\": [{\"name\": \"" + name + "\"}]}");
  };
  scene_of("Checked");
  ResourceWorld fixture(scratch.path());
  EXPECT_TRUE(engine::check_resources(*fixture.store).empty());

  scene_of("Loaded");
  ASSERT_TRUE(fixture.store->build_scene("scenes/Only", fixture.world));
  // The file changes again after the first build; the second build must not notice.
  scene_of("Changed later");
  ASSERT_TRUE(fixture.store->build_scene("scenes/Only", fixture.world));
  // "Checked" in the world would mean the check had kept its reading, and "Changed later" that the
  // second build had gone back to the file.
  EXPECT_EQ(fixture.world.find("Checked"), nullptr);
  EXPECT_EQ(fixture.world.find("Changed later"), nullptr);
  EXPECT_NE(fixture.world.find("Loaded"), nullptr);
}

// A scene the caller builds next is kept as the check read it: the load after the check reads no
// file, and the other scenes are still only checked.
TEST(ResourceCheck, KeepsTheScenesItIsToldTheCallerBuildsNext) {
  const ScratchFolder scratch;
  std::filesystem::create_directories(scratch.path("scenes"));
  const auto write_scene = [&](const std::string& file, const std::string& name) {
    scratch.write("scenes/" + file + ".scene.json", "{\"objects\": [{\"name\": \"" + name + "\"}]}");
  };
  write_scene("Next", "Next as checked");
  write_scene("Other", "Other as checked");
  ResourceWorld fixture(scratch.path());
  // The second argument lists scenes by resource path, without the root folder or the .scene.json
  // ending.
  EXPECT_TRUE(engine::check_resources(*fixture.store, {"scenes/Next"}).empty());

  // Both files change after the check, so the name an object carries tells whether its scene came
  // from memory or from disk.
  write_scene("Next", "Next changed later");
  write_scene("Other", "Other changed later");
  ASSERT_TRUE(fixture.store->build_scene("scenes/Next", fixture.world));
  ASSERT_TRUE(fixture.store->build_scene("scenes/Other", fixture.world));
  // Both scenes can be looked up at the end because build_scene adds to the world and leaves the
  // objects of the build before it.
  EXPECT_NE(fixture.world.find("Next as checked"), nullptr);
  EXPECT_EQ(fixture.world.find("Next changed later"), nullptr);
  EXPECT_NE(fixture.world.find("Other changed later"), nullptr);
}

}  // namespace
