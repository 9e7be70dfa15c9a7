/*
 * Turns JSON text into an object tree or a scene description, checking each part as it is read.
 * Both entry points go through read_file, which parses the text, hands the root to a callback, and
 * returns either the finished tree or null with an error. Reading recurses from read_object
 * through read_children and back, and the first failure unwinds as false through every level, so
 * its message is the one reported. Template sources, component types and asset links are looked up
 * in the store on the way.
 */
#include "engine/resources/object_file_reader.h"

#include <nlohmann/json.hpp>

#include "engine/resources/asset_linker.h"
#include "engine/resources/json_field_reader.h"
#include "engine/resources/json_text.h"
#include "engine/resources/resource_store.h"

namespace engine {
namespace {

using nlohmann::json;

class ObjectFileReader {
 public:
  ObjectFileReader(const std::string& file, ResourceStore& store) : file_(file), store_(store) {}

  // Reads one object; unnamed is how messages call it until its name is known, and
  // template_name (for a template's root) is the name it must have.
  bool read_object(const json& value, const std::string& parent_path, const std::string& unnamed, int depth,
                   std::string_view template_name, ObjectNode& node);
  // Both fail functions return false in every case, so a caller can record the message and leave
  // in one return statement.
  bool fail(std::string_view problem);
  bool fail_at(const std::string& object_path, std::string_view problem);

  // Set by the failing step; read_file hands it to the caller once the read has returned false.
  std::string error;

 private:
  bool place_template(const json& path, const std::string& unnamed, ObjectNode& node);
  bool read_component(const json& entry, const std::string& object_path, std::size_t index, ObjectNode& node);
  bool read_children(const json& value, const std::string& object_path, int depth, ObjectNode& node);

  // A reference, so the string must outlive the reader. read_file keeps to this by making the
  // reader a local variable.
  const std::string& file_;
  ResourceStore& store_;
};

bool ObjectFileReader::fail(std::string_view problem) {
  error = file_ + ": " + std::string(problem);
  return false;
}

bool ObjectFileReader::fail_at(const std::string& object_path, std::string_view problem) {
  return fail("object \"" + object_path + "\": " + std::string(problem));
}

// The order matters: a placed template fills the node first, the object's own header fields then
// overwrite what it gave, and only after the name is settled are components and children read,
// since their messages need the full path.
bool ObjectFileReader::read_object(const json& value, const std::string& parent_path, const std::string& unnamed,
                                   int depth, std::string_view template_name, ObjectNode& node) {
  // A root has depth 1 and each level of children adds one, so level 64 is accepted and level 65
  // refused. This comes before any other work and bounds the recursion. The inside of a placed
  // template is not walked here, so it does not count.
  if (depth > kMaxObjectDepth) {
    return fail_at(unnamed, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  }
  if (!value.is_object()) return fail_at(unnamed, "expected an object, found " + json_type_phrase(value));
  const auto placed = value.find("template");
  if (placed != value.end() && !place_template(*placed, unnamed, node)) return false;

  // A template's root starts with the name it must have, so leaving "name" out passes the
  // comparison below. Other objects start with the placed template's name, or with an empty one
  // that is refused further down.
  std::string name = template_name.empty() ? node.name : std::string(template_name);
  // The three keys listed are handled by this function itself, not through field().
  JsonFieldReader header(value, store_, {"children", "components", "template"});
  header.field("name", name);
  header.field("tag", node.tag);
  header.field("active", node.active);
  header.field("position", node.position);
  header.field("rotation", node.rotation);
  header.field("scale", node.scale);
  const std::string problem = header.finish();
  const std::string shown = name.empty() ? unnamed : parent_path.empty() ? name : parent_path + "/" + name;
  if (!problem.empty()) return fail_at(shown, problem);
  if (name.empty()) return fail_at(shown, "\"name\" is missing or empty");
  if (!template_name.empty() && name != template_name) {
    return fail_at(shown, "a template is named after its file: \"name\" must be \"" + std::string(template_name) +
                              "\" or left out");
  }
  node.name = name;

  const auto components = value.find("components");
  const auto children = value.find("children");
  // ObjectNode::body() takes both lists from the template once placed_template is set, so anything
  // listed here would never be built. An empty array is refused too, because the test is for the
  // key.
  if (node.placed_template && (components != value.end() || children != value.end())) {
    return fail_at(shown, "a placed template takes no \"components\" or \"children\" of its own");
  }
  if (components != value.end()) {
    if (!components->is_array()) {
      return fail_at(shown, "\"components\": expected an array, found " + json_type_phrase(*components));
    }
    for (std::size_t i = 0; i < components->size(); ++i) {
      if (!read_component((*components)[i], shown, i, node)) return false;
    }
  }
  // A missing "children" key is a success and leaves the list empty.
  return children == value.end() || read_children(*children, shown, depth, node);
}

// Copies the header values one by one and shares the rest by pointer. The node cannot be copied
// whole, because it owns its components through unique_ptr.
bool ObjectFileReader::place_template(const json& path, const std::string& unnamed, ObjectNode& node) {
  if (!path.is_string()) {
    return fail_at(unnamed, "\"template\": expected a template's resource path, found " + json_type_phrase(path));
  }
  std::string problem;
  const ResourceStore::LoadedTemplate* loaded = store_.template_for_data_file(path.get<std::string>(), problem);
  if (!loaded) return fail_at(unnamed, "\"template\": " + problem);
  const ObjectNode& source = *loaded->node;
  node.name = source.name;
  node.tag = source.tag;
  node.active = source.active;
  node.position = source.position;
  node.rotation = source.rotation;
  node.scale = source.scale;
  // Shared ownership keeps the template's tree alive for as long as this node refers to it.
  node.placed_template = loaded->node;
  return true;
}

// The component joins the node only after its settings and its assets have both passed; on an
// earlier return the unique_ptr destroys it.
bool ObjectFileReader::read_component(const json& entry, const std::string& object_path, std::size_t index,
                                      ObjectNode& node) {
  // Messages are worded only when there is one to give: this runs for every component.
  const auto numbered = [index] { return "component " + std::to_string(index + 1) + ": "; };
  if (!entry.is_object())
    return fail_at(object_path, numbered() + "expected an object, found " + json_type_phrase(entry));
  const auto type = entry.find("type");
  if (type == entry.end() || !type->is_string()) {
    return fail_at(object_path, numbered() + "\"type\" must name a component type");
  }
  const std::string type_name = type->get<std::string>();
  std::unique_ptr<Component> component = store_.components().create(type_name);
  if (!component) return fail_at(object_path, "unknown component type \"" + type_name + "\"");

  const auto named = [&type_name] { return "component \"" + type_name + "\": "; };
  JsonFieldReader fields(entry, store_, {"type"});
  bool enabled = true;
  fields.field("enabled", enabled);
  // The component's own settings go through the same field reader as "enabled", so the one
  // finish() below covers both.
  component->reflect(fields);
  const std::string problem = fields.finish();
  if (!problem.empty()) return fail_at(object_path, named() + problem);
  component->set_enabled(enabled);

  // Linking waits until the settings are in place. Its outcome is read from assets.error(), where
  // an empty text means success.
  AssetLinker assets(store_);
  store_.components().link(type_name, *component, assets);
  if (!assets.error().empty()) return fail_at(object_path, named() + assets.error());
  node.components.push_back(std::move(component));
  return true;
}

bool ObjectFileReader::read_children(const json& value, const std::string& object_path, int depth, ObjectNode& node) {
  if (!value.is_array())
    return fail_at(object_path, "\"children\": expected an array, found " + json_type_phrase(value));
  // The final count is known, so the nodes are not moved again and again while the list grows.
  node.children.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    ObjectNode child;
    // Counts from one: the second child of "Tank" is "Tank/(child 2)" in messages until its name
    // has been read.
    const std::string unnamed = object_path + "/(child " + std::to_string(i + 1) + ")";
    // The empty template name lets a child carry any name that is not empty.
    if (!read_object(value[i], object_path, unnamed, depth + 1, {}, child)) return false;
    node.children.push_back(std::move(child));
  }
  return true;
}

// Parses text and reads it into a new T with read(reader, root, out), turning any exception of
// the JSON library into an error of the file.
template <class T, class Read>
std::shared_ptr<const T> read_file(std::string_view text, const std::string& file, ResourceStore& store,
                                   std::string& error, Read read) {
  ObjectFileReader reader(file, store);
  auto out = std::make_shared<T>();
  // The callback runs inside the try as well, since JSON access can throw after a successful
  // parse. Exceptions of other types still reach the caller.
  try {
    json root;
    std::string problem;
    if (!parse_json(text, root, problem)) {
      reader.fail(problem);
    } else if (read(reader, root, *out)) {
      // From here on the tree is shared as const. On a failure the half-filled one is dropped with
      // this function's locals, and error is written only then.
      return out;
    }
  } catch (const json::exception& problem) {
    reader.error = file + ": unreadable data (" + problem.what() + ")";
  }
  error = reader.error;
  return nullptr;
}

}  // namespace

std::shared_ptr<const ObjectNode> read_template_file(std::string_view text, const std::string& file,
                                                     std::string_view template_name, ResourceStore& store,
                                                     std::string& error) {
  return read_file<ObjectNode>(
      text, file, store, error, [&](ObjectFileReader& reader, const json& root, ObjectNode& node) {
        // The file's template name serves twice: as the label in early messages and as the name
        // the root must have.
        return reader.read_object(root, "", std::string(template_name), 1, template_name, node);
      });
}

std::shared_ptr<const SceneDescription> read_scene_file(std::string_view text, const std::string& file,
                                                        ResourceStore& store, std::string& error) {
  return read_file<SceneDescription>(
      text, file, store, error, [](ObjectFileReader& reader, const json& root, SceneDescription& scene) {
        if (!root.is_object()) return reader.fail("expected {\"objects\": [...]}, found " + json_type_phrase(root));
        // Looking at the keys first gives a misspelt one its own message: {"object": []} reports
        // the unknown key "object", while an empty {} passes this loop and fails on the missing
        // array below.
        for (const auto& [key, value] : root.items()) {
          if (key != "objects") return reader.fail("unknown key \"" + key + "\" (a scene file holds \"objects\")");
        }
        const auto objects = root.find("objects");
        if (objects == root.end() || !objects->is_array())
          return reader.fail("\"objects\" must be an array of objects");
        // All nodes are made up front and filled in place, in file order. An empty array is a
        // valid scene without objects.
        scene.objects.resize(objects->size());
        for (std::size_t i = 0; i < objects->size(); ++i) {
          const std::string unnamed = "(object " + std::to_string(i + 1) + ")";
          if (!reader.read_object((*objects)[i], "", unnamed, 1, {}, scene.objects[i])) return false;
        }
        return true;
      });
}

}  // namespace engine
