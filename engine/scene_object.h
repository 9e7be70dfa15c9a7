#pragma once
// A scene object: name, tag, active flag, transform, parent and children, and the components
// attached to it. Objects live in a World, which owns them; hold an ObjectId, not a pointer,
// across frames.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/object_id.h"

namespace engine {

// Scene index of objects that survive scene loads.
inline constexpr int kPersistentScene = -1;
// Scene index of object templates, which never run.
inline constexpr int kTemplateScene = -2;

// An object's world position, rotation and scale, each parent taken as a position, rotation and
// scale (the skew that a non-uniform scale above a turned child would give is left out). The
// physics step places every volume by it.
struct WorldPlacement {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

class SceneObject {
 public:
  SceneObject(World& world, ObjectId id, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  ObjectId id() const { return id_; }
  World& world() const { return *world_; }

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }

  // Active flag of the object itself, and whether it and every parent are active.
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  // Deactivating ends the routines of every behaviour under the object.
  void set_active(bool active);

  bool is_template() const { return scene_ == kTemplateScene; }
  bool pending_removal() const { return pending_removal_; }
  // Grows with each object made: an older object has a smaller number.
  std::uint64_t creation_order() const { return sequence_; }
  int scene_index() const { return scene_; }

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  // Direct child by name, or a path of them ("Weapon/ShotSpawn"); inactive children count.
  SceneObject* child(std::string_view path) const;
  // Changes the parent (nullptr: root). keep_world keeps the world placement; otherwise the
  // local placement stays and the world one follows the new parent.
  void set_parent(SceneObject* parent, bool keep_world = true);
  bool is_under(const SceneObject& ancestor) const;

  // Transform: local values are relative to the parent; rotations are Euler angles in degrees,
  // applied about z, then x, then y. The world values are worked out when first asked for after
  // a change to the object or one of its parents, and kept until the next change.
  const glm::vec3& local_position() const { return local_position_; }
  void set_local_position(const glm::vec3& position) {
    local_position_ = position;
    position_changed();
  }
  const glm::vec3& local_euler() const { return local_euler_; }
  void set_local_euler(const glm::vec3& euler) {
    local_euler_ = euler;
    rotation_changed();
  }
  const glm::vec3& local_scale() const { return local_scale_; }
  void set_local_scale(const glm::vec3& scale) {
    local_scale_ = scale;
    transform_changed();
  }

  glm::vec3 position() const;
  void set_position(const glm::vec3& position);
  glm::quat rotation() const { return placement().rotation; }
  void set_rotation(const glm::quat& rotation);
  // World rotation as Euler angles in [0, 360).
  glm::vec3 euler() const;
  void set_euler(const glm::vec3& euler);
  glm::vec3 lossy_scale() const { return placement().scale; }
  // The kept values themselves, for the engine's per-frame walks: valid until the object or a
  // parent changes.
  const glm::mat4& world_matrix() const {
    if (matrix_stale_) update_matrix();
    return world_matrix_;
  }
  // Its inverse, kept as long as the matrix: children placed by a world position need it.
  const glm::mat4& inverse_world_matrix() const {
    if (inverse_stale_) {
      inverse_world_matrix_ = glm::inverse(world_matrix());
      inverse_stale_ = false;
    }
    return inverse_world_matrix_;
  }
  const WorldPlacement& placement() const {
    if (placement_stale_) update_placement();
    return placement_;
  }
  // Counts the times the placement was worked out anew: a system that keeps something placed by
  // it (the contact system's volumes) redoes that only when the count has moved.
  std::uint32_t placement_revision() const {
    if (placement_stale_) update_placement();
    return placement_revision_;
  }
  glm::vec3 forward() const;  // world +z of the object
  glm::vec3 right() const;    // world +x
  glm::vec3 up() const;       // world +y

  // Components.
  template <class T>
  T* get() const {
    for (const auto& component : components_) {
      if (component->removed()) continue;
      if (T* typed = as<T>(component.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_all() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (component->removed()) continue;
      if (T* typed = as<T>(component.get())) found.push_back(typed);
    }
    return found;
  }
  // On this object or the nearest parent that has one.
  template <class T>
  T* get_in_parents() const {
    for (const SceneObject* at = this; at; at = at->parent_) {
      if (T* found = at->get<T>()) return found;
    }
    return nullptr;
  }
  // On this object or the first descendant (depth first, in child order) that has one.
  template <class T>
  T* get_in_children() const {
    if (T* found = get<T>()) return found;
    for (const SceneObject* child : children_) {
      if (T* found = child->get_in_children<T>()) return found;
    }
    return nullptr;
  }
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    add_component(std::move(component));
    return ref;
  }
  Component& add_component(std::unique_ptr<Component> component);
  // Removes the component now: no further calls reach it; it is deleted at the end of frame.
  void remove_component(Component& component);
  // Removes the first component of type T; nothing happens when there is none.
  template <class T>
  void remove() {
    if (T* found = get<T>()) remove_component(*found);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  // The component as a T, or nullptr; a key comparison for classes ComponentOf made.
  template <class T>
  static T* as(Component* component) {
    if constexpr (KeyedComponent<T>) {
      return component->is_a(component_key<T>()) ? static_cast<T*>(component) : nullptr;
    } else {
      return dynamic_cast<T*>(component);
    }
  }
  void refresh_active_in_hierarchy(bool parent_active);
  void sync_component_flags();
  // Marks the world values of this object and everything under it out of date. Under an object
  // marked so, everything is marked too, so a second change stops at once.
  void transform_changed();
  // The same after a move alone: the world rotations and scales of the object and everything
  // under it still hold, and only the positions are worked out anew (a flying shot, a walker).
  void position_changed();
  // The same, after a change of the local rotation, which is then worked out anew too.
  void rotation_changed();
  const glm::quat& local_rotation() const;
  void update_matrix() const;
  void update_placement() const;

  // The flags the frame loop reads for every behaviour come first, in the object's first cache line.
  World* world_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool pending_removal_ = false;
  bool removal_done_ = false;
  ObjectId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  int scene_ = 0;
  std::uint64_t sequence_ = 0;  // creation order, oldest first in finds

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;

  glm::vec3 local_position_{0.0f};
  glm::vec3 local_euler_{0.0f};
  glm::vec3 local_scale_{1.0f};
  mutable bool rotation_stale_ = true;
  mutable bool matrix_stale_ = true;
  mutable bool inverse_stale_ = true;  // stale whenever the matrix is
  mutable bool placement_stale_ = true;
  mutable bool turn_stale_ = true;  // the placement's rotation and scale too, not only its position
  mutable std::uint32_t placement_revision_ = 0;
  mutable glm::quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::mat4 world_matrix_{1.0f};
  mutable glm::mat4 inverse_world_matrix_{1.0f};
  mutable WorldPlacement placement_;

  std::vector<std::unique_ptr<Component>> components_;
};

// Euler angles (degrees, applied z, x, y) to a rotation and back; angles come back in [0, 360).
glm::quat quat_from_euler(const glm::vec3& euler_degrees);
glm::vec3 euler_from_quat(const glm::quat& rotation);

}  // namespace engine
