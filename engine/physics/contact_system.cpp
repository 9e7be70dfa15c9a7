#include "engine/physics/contact_system.h"

#include <algorithm>
#include <iterator>

#include "engine/behaviour.h"
#include "engine/physics/overlap.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/world.h"

namespace engine {
namespace {

// Whether the object still carries that volume, attached and enabled.
bool carries(const SceneObject& object, const Component* volume) {
  for (const auto& component : object.components()) {
    if (component.get() == volume) return !component->removed() && component->enabled();
  }
  return false;
}

}  // namespace

ContactSystem* ContactSystem::of(const World& world) { return world.system<ContactSystem>(); }

void ContactSystem::add(TriggerVolume& volume) { volumes_.add(volume); }
void ContactSystem::remove(TriggerVolume& volume) { volumes_.remove(volume); }
void ContactSystem::add(RigidBody& body) { bodies_.add(body); }
void ContactSystem::remove(RigidBody& body) { bodies_.remove(body); }

void ContactSystem::physics_step(World& world, float delta) {
  move_bodies(delta);
  place_volumes();
  sort_by_lowest_x();
  find_enters();
  // Handlers may add and remove volumes; the contacts of this step are already decided.
  const std::vector<Enter> enters = std::move(enters_);
  enters_.clear();
  for (const Enter& enter : enters) {
    deliver(world, enter, true);
    deliver(world, enter, false);
  }
}

void ContactSystem::move_bodies(float delta) {
  bodies_.compact();
  for (RigidBody* body : bodies_.items()) {
    SceneObject& object = body->object();
    if (!body->enabled() || !object.active_in_hierarchy() || body->velocity == glm::vec3(0.0f)) continue;
    shifting_.move(object, body->velocity * delta);
  }
}

void ContactSystem::place_volumes() {
  // Gaps left by removed volumes stay (so the sweep order can point into the list) until they
  // are many; closing them renumbers the list, and the sweep order is then built anew.
  if (volumes_.gaps() > 64 + volumes_.items().size() / 2) {
    volumes_.compact();
    by_x_.clear();
    listed_before_ = 0;
  }
  const std::vector<TriggerVolume*>& listed = volumes_.items();
  entries_.resize(listed.size());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    Entry& entry = entries_[i];
    entry.volume = listed[i];
    if (!entry.volume) continue;
    entry.object = &entry.volume->object();
    entry.takes_part =
        entry.volume->enabled() && entry.object->active_in_hierarchy() && !entry.object->pending_removal();
    const std::uint32_t revision = entry.object->placement_revision();
    const VolumeSettings settings = volume_settings(*entry.volume);
    if (entry.placed_object != entry.object->id() || entry.placed_revision != revision ||
        !(entry.turned.settings == settings)) {
      const WorldPlacement& at = entry.object->placement();
      if (entry.placed_object && entry.turned.turned_from(settings, at)) {
        move_turned(entry.turned, at.position, entry.placed);
      } else {
        entry.turned = turn_volume(settings, at);
        entry.placed = place_turned(entry.turned, at.position);
      }
      entry.placed_object = entry.object->id();
      entry.placed_revision = revision;
    }
  }
  const std::size_t first_fresh = listed_before_;
  for (std::size_t i = listed_before_; i < listed.size(); ++i) by_x_.push_back({{}, {}, false, i});
  listed_before_ = listed.size();
  by_x_.erase(std::remove_if(by_x_.begin(), by_x_.end(),
                             [this](const SweepItem& item) { return entries_[item.entry].volume == nullptr; }),
              by_x_.end());
  fresh_items_ = static_cast<std::size_t>(std::count_if(
      by_x_.begin(), by_x_.end(), [first_fresh](const SweepItem& item) { return item.entry >= first_fresh; }));
  for (SweepItem& item : by_x_) {
    const Entry& entry = entries_[item.entry];
    item.min = entry.placed.min;
    item.max = entry.placed.max;
    item.takes_part = entry.takes_part;
  }
}

// The sweep order is last step's, so after the small moves of one step it is nearly sorted
// and an insertion sort takes about linear time. When it is far out of order (a scene was
// just built, many volumes jumped) the insertion sort gives up for a general sort. Volumes new
// since the last step wait at the end; they are sorted on their own and merged in, so a burst
// of new shots costs no more than their own sort.
void ContactSystem::sort_by_lowest_x() {
  // Volumes level in x go in the order of their entries, so the sweep (and the order contacts
  // are told in) is one order whatever sort the standard library has.
  auto lower = [](const SweepItem& first, const SweepItem& second) {
    return first.min.x < second.min.x || (first.min.x == second.min.x && first.entry < second.entry);
  };
  const auto fresh = by_x_.end() - static_cast<std::ptrdiff_t>(fresh_items_);
  const std::size_t known = by_x_.size() - fresh_items_;
  const std::size_t shift_budget = 4 * known + 64;
  std::size_t shifts = 0;
  for (std::size_t i = 1; i < known && shifts <= shift_budget; ++i) {
    if (!lower(by_x_[i], by_x_[i - 1])) continue;
    const SweepItem moving = by_x_[i];
    std::size_t at = i;
    for (; at > 0 && lower(moving, by_x_[at - 1]) && shifts <= shift_budget; --at, ++shifts) by_x_[at] = by_x_[at - 1];
    by_x_[at] = moving;
  }
  if (shifts > shift_budget) std::sort(by_x_.begin(), fresh, lower);
  if (fresh_items_ == 0) return;
  std::stable_sort(fresh, by_x_.end(), lower);
  merged_.clear();
  std::merge(by_x_.begin(), fresh, fresh, by_x_.end(), std::back_inserter(merged_), lower);
  by_x_.swap(merged_);
}

// Sweep along x: each volume is tested against those that start before it ends. The bounds
// are compared without a branch per axis: most volumes that meet along x do not meet across.
void ContactSystem::find_enters() {
  touching_.next_step();
  const SweepItem* const end = by_x_.data() + by_x_.size();
  for (const SweepItem* first = by_x_.data(); first != end; ++first) {
    if (!first->takes_part) continue;
    for (const SweepItem* second = first + 1; second != end && second->min.x <= first->max.x; ++second) {
      const bool bounds_meet = second->takes_part & (first->min.y <= second->max.y) & (second->min.y <= first->max.y) &
                               (first->min.z <= second->max.z) & (second->min.z <= first->max.z);
      if (!bounds_meet) continue;
      const Entry& a = entries_[first->entry];
      const Entry& b = entries_[second->entry];
      if (volumes_overlap(a.placed, b.placed) && !one_thing(a, b)) touch(a, b);
    }
  }
}

// The volumes of one object, or of an object and one of its parents, belong to one thing.
bool ContactSystem::one_thing(const Entry& first, const Entry& second) {
  return first.object == second.object || first.object->is_under(*second.object) ||
         second.object->is_under(*first.object);
}

void ContactSystem::touch(const Entry& first, const Entry& second) {
  ObjectPair pair{first.object->id(), second.object->id()};
  if (pair.second.index < pair.first.index) std::swap(pair.first, pair.second);
  if (!touching_.begins_touching(pair)) return;
  enters_.push_back({first.object->id(), first.volume, second.object->id(), second.volume});
}

void ContactSystem::deliver(World& world, const Enter& enter, bool to_first) {
  auto both_sides_remain = [&] {
    const SceneObject* first = world.resolve(enter.first_object);
    const SceneObject* second = world.resolve(enter.second_object);
    return first && second && first->active_in_hierarchy() && second->active_in_hierarchy() &&
           carries(*first, enter.first_volume) && carries(*second, enter.second_volume);
  };
  const ObjectId receiver_id = to_first ? enter.first_object : enter.second_object;
  const ObjectId other_id = to_first ? enter.second_object : enter.first_object;
  // Handlers may add components: walk by index; a behaviour added now has not started. Only a
  // handler can change what remains, so the sides are looked at again after each one.
  if (!both_sides_remain()) return;
  for (std::size_t i = 0;; ++i) {
    SceneObject& receiver = *world.resolve(receiver_id);
    if (i >= receiver.components().size()) return;
    Behaviour* behaviour = receiver.components()[i]->as_behaviour();
    if (!behaviour || behaviour->removed() || !behaviour->enabled() || !behaviour->started()) continue;
    behaviour->on_contact(*world.resolve(other_id));
    if (!both_sides_remain()) return;
  }
}

}  // namespace engine
