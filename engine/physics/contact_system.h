#pragma once
// The contact system: at each physics step it moves the rigid bodies by their velocity, then
// finds the objects whose trigger volumes have begun to touch and tells their behaviours.
//
// The rules:
// - Contacts are enter-only. Two objects touch while a volume of one overlaps a volume of the
//   other; when they begin to touch, every enabled, started behaviour of each gets
//   on_contact(other), where other is the object that carries the other volume. Nothing comes
//   while they go on touching or when they part; two that part and touch again get a new
//   contact. The order of the two sides is not specified.
// - Only overlap at each step counts, however a volume got there: moved by a rigid body, by
//   setting its position, by growing with its scale, or created where something already was
//   (it touches at the next step). Nothing is swept: a volume that jumps past another within one
//   step does not touch it.
// - An object does not touch itself, nor any object above or below it in its tree: the volumes
//   along one branch are the parts of one thing. Objects that merely share a parent (the shots or
//   enemies under one holder) do touch.
// - Taking part: an enabled volume on an object that is active in the hierarchy and not
//   pending removal when the step begins.
// - All contacts of a step are found before any is delivered. Before each call both objects
//   must still be active and both volumes still attached and enabled; otherwise the rest of
//   that contact, on either side, is dropped. An object removed by an earlier handler of the
//   step is only pending removal, and still gets its contacts of the step.
//
// Volumes and bodies join the system when they are attached to a live object, so add the
// system to the world before creating objects. The broadphase sorts the volumes by their
// lowest x (the lane runs along x) and sweeps: the order is kept from step to step, so the
// sort has little to do and a step costs about linear time in the number of volumes. The
// volumes themselves are placed in the order they were added, which is mostly their order in
// memory, so that thousands of them are read without a cache miss each.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/object_id.h"
#include "engine/physics/placed_volume.h"
#include "engine/physics/registered_list.h"
#include "engine/physics/touching_pairs.h"
#include "engine/physics/world_shift.h"
#include "engine/world_system.h"

namespace engine {

class Component;
class RigidBody;
class SceneObject;
class TriggerVolume;

class ContactSystem : public WorldSystem {
 public:
  // The contact system of that world, or nullptr.
  static ContactSystem* of(const World& world);

  void physics_step(World& world, float delta) override;

  // Called by the components as they join and leave live objects.
  void add(TriggerVolume& volume);
  void remove(TriggerVolume& volume);
  void add(RigidBody& body);
  void remove(RigidBody& body);

 private:
  // A listed volume placed for this step; volume is nullptr where one has left the list. It is
  // placed anew only when its settings or its object's placement have changed since, and turned
  // anew only when its settings or its object's rotation or scale have.
  struct Entry {
    TriggerVolume* volume = nullptr;
    SceneObject* object = nullptr;
    bool takes_part = false;
    ObjectId placed_object;
    std::uint32_t placed_revision = 0;
    TurnedVolume turned;
    PlacedVolume placed;
  };
  // A volume in the sweep order: its entry, with what the sweep tests first copied in, so
  // that most pairs are turned down without reading the entries.
  struct SweepItem {
    glm::vec3 min;
    glm::vec3 max;
    bool takes_part;
    std::size_t entry;
  };
  // A contact found in this step; volumes are kept as plain addresses, compared, never read.
  struct Enter {
    ObjectId first_object;
    const Component* first_volume;
    ObjectId second_object;
    const Component* second_volume;
  };

  void move_bodies(float delta);
  void place_volumes();
  void sort_by_lowest_x();
  void find_enters();
  static bool one_thing(const Entry& first, const Entry& second);
  void touch(const Entry& first, const Entry& second);
  void deliver(World& world, const Enter& enter, bool to_first);

  RegisteredList<TriggerVolume> volumes_;
  RegisteredList<RigidBody> bodies_;
  WorldShift shifting_;
  std::vector<Entry> entries_;     // one per listed volume, in list order
  std::vector<SweepItem> by_x_;    // every listed volume, by lowest x as of the last step
  std::size_t listed_before_ = 0;  // list entries from here on are new since the last step
  std::size_t fresh_items_ = 0;    // the volumes at the end of by_x_ that are new this step
  std::vector<SweepItem> merged_;  // the next sweep order while new volumes are merged in
  TouchingPairs touching_;
  std::vector<Enter> enters_;
};

}  // namespace engine
