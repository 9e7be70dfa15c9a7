#include "engine/resources/object_builder.h"

#include "engine/world.h"

namespace engine {
namespace {

// Settings and placement first, then the active flag, so that components attach to an object
// that already is where and what the file says; children follow their parent.
void fill(World& world, SceneObject& object, const ObjectNode& node) {
  object.set_tag(node.tag);
  object.set_local_position(node.position);
  object.set_local_euler(node.rotation);
  object.set_local_scale(node.scale);
  object.set_active(node.active);
  const ObjectNode& body = node.body();
  for (const auto& component : body.components) object.add_component(component->clone());
  for (const ObjectNode& child : body.children) fill(world, world.create_object(child.name, &object), child);
}

}  // namespace

SceneObject& build_template(World& world, const ObjectNode& root) {
  SceneObject& object = world.create_template(root.name);
  fill(world, object, root);
  return object;
}

void build_scene_objects(World& world, const SceneDescription& scene) {
  for (const ObjectNode& root : scene.objects) fill(world, world.create_object(root.name), root);
}

}  // namespace engine
