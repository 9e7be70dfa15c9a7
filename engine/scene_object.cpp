/*
 * Keeps an object's place in the tree, its transform, its active state and its components. Local
 * position, Euler angles and scale are the source; the local quaternion, the world matrix and the
 * world placement are worked out from them when needed. Setters only mark these results stale,
 * down through the children, and the update methods rebuild them from the parent downward. Active
 * state is passed down in the same way and copied into the components as a flag. Changes that
 * concern routines, invokes or components are also reported to the world.
 */
#include "engine/scene_object.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assert.h"
#include "engine/world.h"

namespace engine {
namespace {

float wrap_degrees(float degrees) {
  // fmod is exact and gives back any angle of less than a whole turn as it is: those, which are
  // nearly all of them, skip the library call.
  float wrapped = degrees > -360.0f && degrees < 360.0f ? degrees : std::fmod(degrees, 360.0f);
  // fmod keeps the sign, so -450 arrives here as -90 and becomes 270.
  if (wrapped < 0.0f) wrapped += 360.0f;
  // Adding 360 to a tiny negative angle can round up to 360 itself; values this close to a whole
  // turn count as 0.
  if (wrapped >= 360.0f - 1e-4f) wrapped = 0.0f;
  return wrapped;
}

// glm::angleAxis: the cosine and sine of the half angle. A zero angle (of either sign), about
// which most objects turn on two of their three axes, has them exactly as 1 and the half angle
// itself, which the library's trigonometry would give too.
glm::quat turn_about(float angle, const glm::vec3& axis) {
  const float half = angle * 0.5f;
  if (half == 0.0f) return glm::quat(1.0f, axis * half);
  return glm::quat(std::cos(half), axis * std::sin(half));
}

// std::asin, and std::atan2 with x > 0, give back a zero y (of either sign) as it is.
float arc_sine(float y) { return y == 0.0f ? y : std::asin(y); }
float arc_tangent(float y, float x) { return y == 0.0f && x > 0.0f ? y : std::atan2(y, x); }

}  // namespace

// The product applies the turn about z to a vector first, then x, then y. euler_from_quat takes
// apart the same order, so the two must change together.
glm::quat quat_from_euler(const glm::vec3& euler_degrees) {
  const glm::vec3 r = glm::radians(euler_degrees);
  const glm::quat yaw = turn_about(r.y, glm::vec3(0, 1, 0));
  // A turn about y alone (a gun's aim, a walker's heading): multiplied by the zero turns about x
  // and z, its cosine and sine come out as they are and its other two parts as +0.
  if (r.x * 0.5f == 0.0f && r.z * 0.5f == 0.0f && std::abs(yaw.w) > 0.0f && std::abs(yaw.y) > 0.0f) {
    return glm::quat(yaw.w, 0.0f, yaw.y, 0.0f);
  }
  return yaw * turn_about(r.x, glm::vec3(1, 0, 0)) * turn_about(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 euler_from_quat(const glm::quat& rotation) {
  // The matrix is Ry * Rx * Rz; m[column][row] in glm.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the entry slightly beyond 1, where asin would give NaN.
  const float sin_x = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = arc_sine(sin_x);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sin_x) < 0.99999f) {
    y = arc_tangent(m[2][0], m[2][2]);
    z = arc_tangent(m[0][1], m[1][1]);
  } else {
    // Within about a quarter of a degree of straight up or down, the turns about y and z act on
    // the same axis and cannot be told apart. z stays 0 and y takes the whole turn.
    y = arc_tangent(-m[0][2], m[0][0]);
  }
  return {wrap_degrees(glm::degrees(x)), wrap_degrees(glm::degrees(y)), wrap_degrees(glm::degrees(z))};
}

SceneObject::SceneObject(World& world, ObjectId id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  // Under an inactive parent only active_self_ changes; the refresh finds the same combined state
  // and stops.
  refresh_active_in_hierarchy(parent_ ? parent_->active_in_hierarchy_ : true);
}

void SceneObject::refresh_active_in_hierarchy(bool parent_active) {
  const bool now = parent_active && active_self_;
  // Children depend on this object only through the combined state, so when it is unchanged the
  // whole subtree is already right.
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  sync_component_flags();
  if (!now) world_->object_deactivated(*this);
  for (SceneObject* child : children_) child->refresh_active_in_hierarchy(now);
}

// Takes the first child that matches each part and does not go back: with two children named
// "Body", "Body/Gun" looks only in the first. Children awaiting removal are passed over. An empty
// path gives nullptr, and "Body/" gives the same as "Body".
SceneObject* SceneObject::child(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const SceneObject* candidate : at->children_) {
      if (!candidate->pending_removal_ && candidate->name_ == part) {
        next = candidate;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<SceneObject*>(at);
}

bool SceneObject::is_under(const SceneObject& ancestor) const {
  for (const SceneObject* at = parent_; at; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

void SceneObject::set_parent(SceneObject* parent, bool keep_world) {
  HEDGEROW_ASSERT(parent != this && !(parent && parent->is_under(*this)),
                  "an object cannot become a child of itself or of one of its children");
  if (parent == parent_ || parent == this || (parent && parent->is_under(*this))) return;
  // The world pose must be read before the links change, as it depends on the old parent.
  const glm::vec3 world_position = position();
  const glm::quat world_rotation = rotation();
  const glm::vec3 world_scale = lossy_scale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // Must come before the setters below, so that this subtree drops results worked out under the
  // old parent.
  transform_changed();
  if (keep_world) {
    set_position(world_position);
    set_rotation(world_rotation);
    const glm::vec3 parent_scale = parent_ ? parent_->lossy_scale() : glm::vec3(1.0f);
    // Divides axis by axis: a world scale of 2 under a parent scale of 4 gives a local 0.5. Where
    // the parent's scale is 0, the world scale is taken as it is.
    set_local_scale(glm::vec3(parent_scale.x != 0 ? world_scale.x / parent_scale.x : world_scale.x,
                              parent_scale.y != 0 ? world_scale.y / parent_scale.y : world_scale.y,
                              parent_scale.z != 0 ? world_scale.z / parent_scale.z : world_scale.z));
  }
  // Moving under an inactive object deactivates this one, and moving out can activate it again;
  // having no parent counts as an active parent.
  refresh_active_in_hierarchy(parent_ ? parent_->active_in_hierarchy_ : true);
}

void SceneObject::transform_changed() {
  // The walk can stop here because children of a stale object are stale too: rebuilding a child
  // asks the parent for its result first.
  if (matrix_stale_ && placement_stale_ && turn_stale_) return;
  matrix_stale_ = true;
  inverse_stale_ = true;
  placement_stale_ = true;
  turn_stale_ = true;
  for (SceneObject* child : children_) child->transform_changed();
}

// Leaves turn_stale_ alone, since a move changes no world rotation or scale, here or below.
// update_placement then works out only the position.
void SceneObject::position_changed() {
  if (matrix_stale_ && placement_stale_) return;
  matrix_stale_ = true;
  inverse_stale_ = true;
  placement_stale_ = true;
  for (SceneObject* child : children_) child->position_changed();
}

void SceneObject::rotation_changed() {
  // Only this object's own quaternion depends on its angles; the children keep their local ones
  // and lose just their world results.
  rotation_stale_ = true;
  transform_changed();
}

const glm::quat& SceneObject::local_rotation() const {
  if (rotation_stale_) {
    // Holders are mostly unturned: spare them the trigonometry.
    local_rotation_ = local_euler_ == glm::vec3(0.0f) ? glm::quat(1, 0, 0, 0) : quat_from_euler(local_euler_);
    rotation_stale_ = false;
  }
  return local_rotation_;
}

// Points are scaled first, then turned, then moved, and last taken through the parent's matrix.
void SceneObject::update_matrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), local_position_);
  local *= glm::mat4_cast(local_rotation());
  local = glm::scale(local, local_scale_);
  world_matrix_ = parent_ ? parent_->world_matrix() * local : local;
  matrix_stale_ = false;
}

void SceneObject::update_placement() const {
  if (parent_) {
    const WorldPlacement& above = parent_->placement();
    // Under an unturned parent at (10, 0, 0) with scale 2, a local (1, 0, 0) lands at (12, 0, 0).
    placement_.position = above.position + above.rotation * (above.scale * local_position_);
    if (turn_stale_) {
      placement_.rotation = above.rotation * local_rotation();
      placement_.scale = above.scale * local_scale_;
    }
  } else {
    placement_.position = local_position_;
    if (turn_stale_) {
      placement_.rotation = local_rotation();
      placement_.scale = local_scale_;
    }
  }
  // Goes up at each rebuild, even when the new values equal the old.
  ++placement_revision_;
  placement_stale_ = false;
  turn_stale_ = false;
}

// Uses the parent's matrix and the local position, so this object's own matrix need not be
// rebuilt.
glm::vec3 SceneObject::position() const {
  return parent_ ? glm::vec3(parent_->world_matrix() * glm::vec4(local_position_, 1.0f)) : local_position_;
}

void SceneObject::set_position(const glm::vec3& position) {
  local_position_ = parent_ ? glm::vec3(parent_->inverse_world_matrix() * glm::vec4(position, 1.0f)) : position;
  position_changed();
}

void SceneObject::set_rotation(const glm::quat& rotation) {
  const glm::quat local = parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation;
  // The rotation is stored as angles and the quaternion made again from them, so it can come back
  // slightly rounded or with its sign flipped, which is the same turn.
  local_euler_ = euler_from_quat(local);
  rotation_changed();
}

glm::vec3 SceneObject::euler() const {
  if (parent_) return euler_from_quat(rotation());
  // Without a parent the stored angles are only wrapped. Going through a quaternion would turn
  // (100, 0, 0) into (80, 180, 180), the same rotation in other numbers.
  return {wrap_degrees(local_euler_.x), wrap_degrees(local_euler_.y), wrap_degrees(local_euler_.z)};
}

void SceneObject::set_euler(const glm::vec3& euler) {
  if (parent_) {
    set_rotation(quat_from_euler(euler));
  } else {
    // Kept exactly as given: 400 stays 400 here, and euler() reports 40.
    local_euler_ = euler;
    rotation_changed();
  }
}

glm::vec3 SceneObject::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 SceneObject::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 SceneObject::up() const { return rotation() * glm::vec3(0, 1, 0); }

void SceneObject::sync_component_flags() {
  const bool runs = active_in_hierarchy_ && !pending_removal_;
  for (const auto& component : components_) component->owner_runs_ = runs;
}

Component& SceneObject::add_component(std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref.owner_ = this;
  // Owner and flag are set before the world hears of the component, so it is complete when
  // component_added runs. The reference outlives growth of the list, which moves only the
  // pointers.
  ref.owner_runs_ = active_in_hierarchy_ && !pending_removal_;
  components_.push_back(std::move(component));
  world_->component_added(*this, ref);
  return ref;
}

void SceneObject::remove_component(Component& component) {
  if (component.removed_ || component.owner_ != this) return;
  // Set before any callback, so a second removal from within on_remove returns at once. The
  // component stays in components_ here; it is only marked, and the world is told at the end.
  component.removed_ = true;
  if (Behaviour* behaviour = component.as_behaviour()) {
    world_->stop_routines(*behaviour);
    world_->cancel_invokes(*behaviour);
    // Routines and invokes are already stopped at this point, and a behaviour that was not yet
    // created gets no on_remove.
    if (behaviour->created_) behaviour->on_remove();
  }
  if (!is_template()) component.on_detach();
  world_->component_removed(*this);
}

}  // namespace engine
