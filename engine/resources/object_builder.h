#pragma once
// Builds world objects from checked object descriptions: a template root (kept for
// instantiation, never runs) or the root objects of the scene being built.
#include "engine/resources/object_node.h"

namespace engine {

class SceneObject;
class World;

SceneObject& build_template(World& world, const ObjectNode& root);
// Each root object goes into the scene the world is building (or the active one).
void build_scene_objects(World& world, const SceneDescription& scene);

}  // namespace engine
