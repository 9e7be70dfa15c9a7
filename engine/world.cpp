/*
 * Runs the game world frame by frame and owns its objects, each held in a slot that an id of index
 * and generation names. Plain pointers in side lists (creation order, started behaviours, pending
 * starts) set the order of work, so they must be dropped before what they point to is deleted.
 * That is why a removal marks and queues, and flush_removals later takes everything out together.
 * Creation steps are put off in batches in a similar way, so that they see finished trees.
 * Routines and delayed calls wait on the same clock, and scene loads are built from removals and
 * batches.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/assert.h"
#include "engine/log.h"

namespace engine {
namespace {

World* g_current_world = nullptr;

// Game time accumulates in doubles; comparisons allow for the rounding of many small steps.
constexpr double kTimeEpsilon = 1e-6;

// Orders the timed removals' heap: the one due first on top.
constexpr auto due_later = [](const auto& a, const auto& b) { return a.due > b.due; };

// Lists root first and each parent before its children. The pointers hold only until the next
// flush deletes objects.
void collect_subtree(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (SceneObject* child : root.children()) collect_subtree(*child, out);
}

}  // namespace

World::World() = default;

World::~World() {
  // A coroutine handle does not free its frame by itself, so routines still waiting are destroyed
  // here; finished or cancelled ones have an empty handle.
  for (RoutineEntry& entry : routines_) {
    if (entry.handle) entry.handle.destroy();
  }
  if (g_current_world == this) g_current_world = nullptr;
}

World* World::current() { return g_current_world; }

// --- Objects ------------------------------------------------------------------------------

SceneObject& World::allocate_object(std::string name, int scene) {
  std::uint32_t index;
  // The slot freed last is reused first. Its generation was raised when it was freed, so an id {3,
  // 1} kept from the old object does not match the new one at {3, 2}.
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  // The object lives on the heap, so references to it stay good when slots_ grows and moves its
  // entries.
  slot.object = std::make_unique<SceneObject>(*this, ObjectId{index, slot.generation}, std::move(name));
  SceneObject& object = *slot.object;
  object.scene_ = scene;
  object.sequence_ = next_sequence_++;
  order_.push_back(&object);
  // Templates are left out of the count; flush_removals makes the same test before counting down.
  if (scene != kTemplateScene) ++live_count_;
  return object;
}

SceneObject& World::create_object(std::string name, SceneObject* parent) {
  // A parent's scene comes first, then the scene being built, then the active one. During an
  // additive build the last two differ, and new roots must join the scene being built.
  const int scene = parent ? parent->scene_ : building_scene_.value_or(active_scene_);
  SceneObject& object = allocate_object(std::move(name), scene);
  if (parent) object.set_parent(parent, false);
  return object;
}

SceneObject& World::create_template(std::string name) { return allocate_object(std::move(name), kTemplateScene); }

SceneObject* World::resolve(ObjectId id) const {
  if (!id || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  // A slot's generation moves on when its object is deleted, so an old id gives nullptr even after
  // the slot is taken again.
  return slot.generation == id.generation ? slot.object.get() : nullptr;
}

SceneObject& World::instantiate(const SceneObject& original, SceneObject* parent, std::optional<glm::vec3> position,
                                std::optional<glm::vec3> euler) {
  const int scene = parent ? parent->scene_ : building_scene_.value_or(active_scene_);
  // The batch holds back on_create until the whole copy is linked, named and placed. Without it, a
  // creation step could see half a tree at the original's position.
  begin_creation_batch();
  SceneObject& root = clone_tree(original, parent, scene);
  root.name_ += "(Clone)";
  if (position) root.set_position(*position);
  if (euler) root.set_euler(*euler);
  end_creation_batch();
  return root;
}

// Copies top down, each object before its children. Removed components and children pending
// removal are not copied.
SceneObject& World::clone_tree(const SceneObject& original, SceneObject* parent, int scene) {
  SceneObject& copy = allocate_object(original.name_, scene);
  copy.tag_ = original.tag_;
  copy.active_self_ = original.active_self_;
  copy.local_position_ = original.local_position_;
  copy.local_euler_ = original.local_euler_;
  copy.local_scale_ = original.local_scale_;
  copy.parent_ = parent;
  if (parent) parent->children_.push_back(&copy);
  // Needs the parent's flag to be final already, which copying parents first ensures. This comes
  // before components are added, so a component attaches to an object with its links and flags
  // set.
  copy.active_in_hierarchy_ = copy.active_self_ && (!parent || parent->active_in_hierarchy_);
  copy.components_.reserve(original.components_.size());
  for (const auto& component : original.components_) {
    if (!component->removed()) copy.add_component(component->clone());
  }
  // Creation steps wait for the end of the batch, so the original's children cannot change here.
  copy.children_.reserve(original.children_.size());
  for (const SceneObject* child : original.children_) {
    if (!child->pending_removal_) clone_tree(*child, &copy, scene);
  }
  return copy;
}

// Components on templates get neither on_attach nor on_create. Elsewhere on_attach runs at once,
// while on_create waits for the open batch, if there is one.
void World::component_added(SceneObject& object, Component& component) {
  if (object.is_template()) return;
  component.on_attach();
  Behaviour* behaviour = component.as_behaviour();
  if (!behaviour) return;
  if (!creation_batches_.empty()) {
    // Batches nest and the innermost takes the behaviour. An instantiate inside a scene's build
    // closes its own batch, so the copy's creation steps run before those of the objects the build
    // itself made.
    creation_batches_.back().push_back(behaviour);
  } else {
    behaviour_created(*behaviour);
  }
}

void World::component_removed(SceneObject& object) { objects_with_removed_components_.push_back(object.id()); }

// Runs on_create at most once, on inactive objects too; only the start step waits for activity.
// The flag is set before the call so that a nested request cannot repeat it, and removed() is
// asked again because on_create may remove its own behaviour.
void World::behaviour_created(Behaviour& behaviour) {
  if (behaviour.removed() || behaviour.created_) return;
  behaviour.created_ = true;
  behaviour.on_create();
  if (!behaviour.removed()) pending_starts_.push_back(&behaviour);
}

void World::begin_creation_batch() { creation_batches_.emplace_back(); }

void World::end_creation_batch() {
  HEDGEROW_ASSERT(!creation_batches_.empty(), "a creation batch ended that never began");
  // The batch leaves the stack before any creation step runs. Those steps may open batches of
  // their own, or add components that belong to the next batch out.
  std::vector<Behaviour*> batch = std::move(creation_batches_.back());
  creation_batches_.pop_back();
  for (Behaviour* behaviour : batch) behaviour_created(*behaviour);
}

// Ends routines only: delayed calls stay queued, and run_delayed_calls does not ask whether the
// object is active.
void World::object_deactivated(SceneObject& object) {
  for (const auto& component : object.components_) {
    if (Behaviour* behaviour = component->as_behaviour()) stop_routines(*behaviour);
  }
}

void World::remove(SceneObject& object, float delay) {
  if (object.is_template() || object.pending_removal_) return;
  if (delay > 0.0f) {
    // Keeps the id rather than a pointer, as the object may be gone by then. Until the time comes
    // nothing is marked, so the object acts and is found as usual. At time 2 a delay of 1.5 makes
    // it due at 3.5.
    timed_removals_.push_back({object.id(), time_.time + static_cast<double>(delay), next_timed_removal_++});
    std::push_heap(timed_removals_.begin(), timed_removals_.end(), due_later);
    return;
  }
  std::vector<SceneObject*> subtree;
  collect_subtree(object, subtree);
  // The objects stay until the end of the frame, but their routines and delayed calls end now.
  for (SceneObject* doomed : subtree) {
    doomed->pending_removal_ = true;
    doomed->sync_component_flags();
    for (const auto& component : doomed->components_) {
      if (Behaviour* behaviour = component->as_behaviour()) {
        stop_routines(*behaviour);
        cancel_invokes(*behaviour);
      }
    }
  }
  // Only the root is queued. flush_removals walks the subtree again, so children attached later in
  // the frame go as well.
  removal_queue_.push_back(object.id());
}

// Climbs to the root because removal takes whole trees: a kept child under a root that goes would
// go with it. Objects later created under the tree inherit its scene.
void World::keep_across_loads(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  std::vector<SceneObject*> subtree;
  collect_subtree(*root, subtree);
  for (SceneObject* kept : subtree) kept->scene_ = kPersistentScene;
}

// Goes through the objects in creation order until one matches, so a miss costs a walk over the
// whole list.
SceneObject* World::find(std::string_view name) const {
  for (SceneObject* object : order_) {
    if (!object->is_template() && object->active_in_hierarchy_ && !object->pending_removal_ && object->name_ == name) {
      return object;
    }
  }
  return nullptr;
}

SceneObject* World::find_with_tag(std::string_view tag) const {
  for (SceneObject* object : order_) {
    if (!object->is_template() && object->active_in_hierarchy_ && !object->pending_removal_ && object->tag_ == tag) {
      return object;
    }
  }
  return nullptr;
}

std::vector<SceneObject*> World::find_all_with_tag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (SceneObject* object : order_) {
    if (!object->is_template() && object->active_in_hierarchy_ && !object->pending_removal_ && object->tag_ == tag) {
      found.push_back(object);
    }
  }
  return found;
}

std::vector<SceneObject*> World::all_objects() const {
  std::vector<SceneObject*> found;
  for (SceneObject* object : order_) {
    // Tests removal_done_, not pending_removal_: unlike the finds, this still lists objects
    // waiting for the flush.
    if (!object->is_template() && !object->removal_done_) found.push_back(object);
  }
  return found;
}

std::size_t World::live_object_count() const { return live_count_; }

// --- Routines and delayed calls -------------------------------------------------------------

RoutineId World::start_routine(Behaviour& host, Routine routine) {
  // From here the world owns the coroutine frame, and each way out must either store the handle or
  // destroy it.
  Routine::Handle handle = routine.release();
  // Ids count from 1, so 0 can mean that no routine was started.
  if (!handle) return 0;
  HEDGEROW_ASSERT(host.attached(), "a routine's host must be attached to an object");
  if (host.removed() || !host.object().active_in_hierarchy_) {
    // A routine cannot run on an inactive or removed object; the caller goes on without it.
    const std::string routine_name = handle.promise().name;
    // The name was copied first because the promise lives inside the frame that this frees.
    handle.destroy();
    const std::string& object = host.object().name();
    const char* why = host.removed() ? "is removed" : "is inactive";
    log_once("routine: " + object + "/" + routine_name,
             "Routine " + routine_name + " not started: its host \"" + object + "\" " + why);
    return 0;
  }
  handle.promise().world = this;
  // Lets stop_routines return without a search for hosts that have no routines.
  host.hosted_routines_ = true;
  const RoutineId id = next_routine_id_++;
  routines_.push_back({id, &host, handle});
  // The routine runs up to its first wait inside this call. It may even finish here, and the id
  // returned then names nothing that can be stopped.
  resume_routine(routines_.size() - 1);
  return id;
}

// Works by index because the resumed code may start routines and make the list move. The id on the
// running stack tells cancel_routine that this frame is executing. A routine that ended or was
// cancelled meanwhile is freed here and marked for the sweep in run_routines.
void World::resume_routine(std::size_t index) {
  const RoutineId id = routines_[index].id;
  running_routines_.push_back(id);
  routines_[index].handle.resume();
  running_routines_.pop_back();
  RoutineEntry& entry = routines_[index];  // the list may have grown meanwhile
  if (entry.handle && (entry.cancelled || entry.handle.done())) {
    entry.handle.destroy();
    entry.handle = {};
    entry.cancelled = true;
  }
}

void World::cancel_routine(RoutineEntry& entry) {
  entry.cancelled = true;
  // A routine can start another, so several may be in the middle of a resume at once; the whole
  // stack is searched, not just its top. Destroying a coroutine that is not suspended is undefined
  // behaviour.
  const bool running =
      std::find(running_routines_.begin(), running_routines_.end(), entry.id) != running_routines_.end();
  if (!running && entry.handle) {  // a running routine is destroyed when it next suspends
    entry.handle.destroy();
    entry.handle = {};
  }
}

// An id whose routine has finished or was stopped matches no uncancelled entry, so stopping twice
// does nothing.
void World::stop_routine(RoutineId id) {
  for (RoutineEntry& entry : routines_) {
    if (entry.id == id && !entry.cancelled) {
      cancel_routine(entry);
      return;
    }
  }
}

void World::stop_routines(Behaviour& host) {
  if (!host.hosted_routines_) return;
  for (RoutineEntry& entry : routines_) {
    if (entry.host == &host && !entry.cancelled) cancel_routine(entry);
  }
  host.hosted_routines_ = false;
}

std::size_t World::running_routine_count() const {
  // Finished routines do not count, as resume_routine marks them cancelled too.
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return !e.cancelled; }));
}

void World::invoke(Behaviour& target, std::string_view operation, float delay) {
  if (!target.attached() || target.removed()) return;
  if (!target.operations().has(operation)) {
    // Harmless, as some callers rely on, but told once: a misspelt name would never run.
    const std::string object = target.object().name();
    log_once("delayed call: " + object + "/" + std::string(operation),
             "Delayed call \"" + std::string(operation) + "\" on \"" + object + "\": no operation of that name");
    return;
  }
  target.made_invokes_ = true;
  // The first frame keeps a zero delay from running in the frame that asked for it. Asked during
  // frame 10, the call waits for frame 11, though the delayed calls of frame 10 may still be to
  // come.
  delayed_calls_.push_back({target.object().id(), &target, std::string(operation),
                            time_.time + static_cast<double>(delay), next_frame_index()});
}

void World::cancel_invokes(Behaviour& target) {
  if (!target.made_invokes_) return;
  for (DelayedCall& call : delayed_calls_) {
    // Entries are blanked rather than erased, since run_delayed_calls may be going through the
    // list; its sweep takes them out.
    if (call.target == &target) call.target = nullptr;
  }
  target.made_invokes_ = false;
}

// Fifty steps of 0.02f add up to about 0.99999998, which would miss a wait of 1 s by a whole frame
// without the tolerance.
bool World::due(double when) const { return time_.time + kTimeEpsilon >= when; }

void World::run_routines() {
  // The count is fixed before the loop: routines started during the pass have already had their
  // first run in start_routine.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const RoutineEntry& entry = routines_[i];
    if (entry.cancelled || !entry.handle) continue;
    const Routine::promise_type& promise = entry.handle.promise();
    // Both conditions must hold, so a wait measured in seconds also respects the frame it may
    // first end in.
    if (time_.frame >= promise.wake_frame && due(promise.wake_time)) resume_routine(i);
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return e.cancelled; }),
                  routines_.end());
}

void World::run_delayed_calls() {
  const std::size_t count = delayed_calls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    DelayedCall& call = delayed_calls_[i];
    if (!call.target || time_.frame < call.first_frame || !due(call.due)) continue;
    Behaviour* target = call.target;
    // The name is copied and the entry blanked before the call. The operation may queue further
    // calls, which can move the list and leave the reference dangling, and a call it queues for
    // itself must be a new entry.
    const std::string operation = call.operation;
    call.target = nullptr;
    // The order matters: the target belongs to its object, so it may be read only once the object
    // is known to exist.
    if (alive(call.object) && !target->removed()) target->operations().call(*target, operation);
  }
  delayed_calls_.erase(std::remove_if(delayed_calls_.begin(), delayed_calls_.end(),
                                      [](const DelayedCall& c) { return c.target == nullptr; }),
                       delayed_calls_.end());
}

// --- Frame --------------------------------------------------------------------------------

void World::add_system(std::unique_ptr<WorldSystem> system) {
  systems_.push_back(std::move(system));
  // Kept answers include nullptr for systems not found, which the new system could make wrong.
  found_systems_.clear();
}

// The frame time is settled before anything runs, so all steps of the frame see the same delta.
void World::step(float unscaled_delta) {
  HEDGEROW_ASSERT(!in_step_, "World::step called from inside a frame");
  time_.unscaled_delta = unscaled_delta;
  time_.delta = unscaled_delta * time_.scale;

  in_step_ = true;
  for (auto& system : systems_) system->frame_begin(*this);
  run_pending_starts();
  // With a delta of 0 no contact handlers run, so the second pass of starts is skipped as well.
  if (time_.delta > 0.0f) {
    for (auto& system : systems_) system->physics_step(*this, time_.delta);
    run_pending_starts();
  }
  run_frame_steps();
  run_routines();
  run_delayed_calls();
  for (auto& system : systems_) system->late_frame(*this);
  // Removals come before scene requests, so a load begins with this frame's removals already done.
  flush_removals();
  apply_scene_requests();
  time_.time += time_.delta;
  time_.unscaled_time += unscaled_delta;
  // The frame number and in_step_ change together so that next_frame_index agrees across the
  // boundary: during frame 7 it gives 8, and in frame_end, with the number at 8 and the flag off,
  // it still gives 8.
  ++time_.frame;
  in_step_ = false;
  for (auto& system : systems_) system->frame_end(*this);
}

void World::run_pending_starts() {
  // Starts may create behaviours whose starts also run in this pass.
  bool progressed = true;
  while (progressed && !pending_starts_.empty()) {
    progressed = false;
    // The list is taken away first because on_start may create behaviours, which are then appended
    // to the emptied member.
    std::vector<Behaviour*> pending = std::move(pending_starts_);
    pending_starts_.clear();
    std::vector<Behaviour*> waiting;
    for (Behaviour* behaviour : pending) {
      if (behaviour->removed() || behaviour->object().pending_removal_) continue;
      if (!behaviour->enabled() || !behaviour->object().active_in_hierarchy_) {
        // A disabled behaviour, or one on an inactive object, keeps its place and is tried again
        // in each later pass. Removed ones are dropped for good.
        waiting.push_back(behaviour);
        continue;
      }
      behaviour->started_ = true;
      behaviour->on_start();
      // Frame steps follow the order of starting, so a behaviour that had to wait comes after
      // those that started before it.
      behaviours_.push_back(behaviour);
      progressed = true;
    }
    // Waiting behaviours go back ahead of new ones. Say A can start, B cannot, and A's start
    // creates C: the list becomes B, C, and its size 2 differs from the 1 waiting, so another pass
    // starts C. Then only B is left, the sizes match and the loop ends.
    pending_starts_.insert(pending_starts_.begin(), waiting.begin(), waiting.end());
    if (pending_starts_.size() == waiting.size()) break;  // nothing new was created
  }
}

void World::run_frame_steps() {
  const std::size_t count = behaviours_.size();
  constexpr std::size_t kPrefetchAhead = 16;  // behaviours live all over the heap
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kPrefetchAhead < count) __builtin_prefetch(behaviours_[i + kPrefetchAhead]);
    Behaviour* behaviour = behaviours_[i];
    // Behaviours removed during the frame are still in the list and still allocated until the
    // flush, so they are skipped here, not erased.
    if (behaviour->owner_runs_ && behaviour->enabled() && !behaviour->removed()) {
      behaviour->on_update();
    }
  }
}

// Works in stages: timed removals now due join the queue, the queue is emptied with removal steps
// running, lists and parents drop their pointers, and only then is memory freed. Deleting earlier
// would leave those lists pointing at freed objects.
void World::flush_removals() {
  // Only the removals now due leave the heap; they take effect in the order they were asked for.
  due_removals_.clear();
  while (!timed_removals_.empty() && due(timed_removals_.front().due)) {
    std::pop_heap(timed_removals_.begin(), timed_removals_.end(), due_later);
    due_removals_.push_back(timed_removals_.back());
    timed_removals_.pop_back();
  }
  // The heap yields by due time, but requests have their own order. If one due at 3.2 was asked
  // for before one due at 3.1 and both are ready in this frame, the one due at 3.2 goes first.
  std::sort(due_removals_.begin(), due_removals_.end(),
            [](const TimedRemoval& a, const TimedRemoval& b) { return a.order < b.order; });
  for (const TimedRemoval& timed : due_removals_) {
    if (SceneObject* object = resolve(timed.object)) remove(*object);
  }

  // Removal steps may ask for more removals; take them all before anything is deleted.
  std::vector<SceneObject*> doomed;
  while (!removal_queue_.empty()) {
    std::vector<ObjectId> queue = std::move(removal_queue_);
    removal_queue_.clear();
    for (ObjectId id : queue) {
      SceneObject* root = resolve(id);
      // A parent and its child can both be queued; whichever comes second finds its work done. The
      // flag is set before the components are removed, so no object is listed for deletion twice.
      if (!root || root->removal_done_) continue;
      std::vector<SceneObject*> subtree;
      collect_subtree(*root, subtree);
      for (SceneObject* object : subtree) {
        if (object->removal_done_) continue;
        object->removal_done_ = true;
        object->pending_removal_ = true;
        doomed.push_back(object);
        // The size is read again each time round, as a removal step may change the list.
        for (std::size_t c = 0; c < object->components_.size(); ++c) {
          object->remove_component(*object->components_[c]);
        }
      }
    }
  }
  if (doomed.empty() && objects_with_removed_components_.empty()) return;

  // Must come before the deletions, because it asks each behaviour whether it was removed.
  compact_lists();
  // Each parent that stays drops its removed children in one pass, however many went.
  std::vector<SceneObject*> parents;
  for (SceneObject* object : doomed) {
    if (object->parent_ && !object->parent_->removal_done_) parents.push_back(object->parent_);
  }
  // Sorting by address serves only to bring equal parents together for unique.
  std::sort(parents.begin(), parents.end());
  parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
  for (SceneObject* parent : parents) {
    auto& children = parent->children_;
    children.erase(
        std::remove_if(children.begin(), children.end(), [](const SceneObject* o) { return o->removal_done_; }),
        children.end());
  }
  order_.erase(std::remove_if(order_.begin(), order_.end(), [](const SceneObject* o) { return o->removal_done_; }),
               order_.end());
  for (SceneObject* object : doomed) {
    const std::uint32_t index = object->id_.index;
    Slot& slot = slots_[index];
    if (object->scene_ != kTemplateScene) --live_count_;
    slot.object.reset();  // deletes object
    // When the counter wraps round to 0 it moves on to 1, so generation 0 is never given out.
    if (++slot.generation == 0) slot.generation = 1;
    free_slots_.push_back(index);
  }
  // Components removed from objects that stay are freed here. Until now they kept their place, so
  // loops over a component list during the frame were not disturbed. Ids of objects deleted above
  // resolve to nothing.
  for (ObjectId id : objects_with_removed_components_) {
    if (SceneObject* object = resolve(id)) {
      auto& components = object->components_;
      components.erase(std::remove_if(components.begin(), components.end(),
                                      [](const std::unique_ptr<Component>& c) { return c->removed(); }),
                       components.end());
    }
  }
  objects_with_removed_components_.clear();
}

void World::compact_lists() {
  auto removed = [](const Behaviour* b) { return b->removed(); };
  behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), removed), behaviours_.end());
  pending_starts_.erase(std::remove_if(pending_starts_.begin(), pending_starts_.end(), removed), pending_starts_.end());
  for (auto& batch : creation_batches_) batch.erase(std::remove_if(batch.begin(), batch.end(), removed), batch.end());
  render_lists_.compact();
}

// --- Scenes -------------------------------------------------------------------------------

void World::set_scene_catalog(SceneCatalog catalog) { catalog_ = std::move(catalog); }

// There is room for one request: a second call in the same frame replaces the first. The index is
// checked when the load is carried out.
void World::load_scene(int index) { requested_load_ = index; }

std::shared_ptr<const SceneLoad> World::load_scene_async(int index, bool additive) {
  auto request = std::make_shared<SceneLoad>();
  request->scene_index = index;
  request->additive = additive;
  // The request is shared with the caller, who can watch done; the frame noted here holds it back
  // to a later one.
  request->requested_frame = time_.frame;
  async_requests_.push_back(request);
  return request;
}

std::shared_ptr<const SceneLoad> World::unload_scene_async(int index) {
  auto request = std::make_shared<SceneLoad>();
  request->scene_index = index;
  request->unload = true;
  request->requested_frame = time_.frame;
  async_requests_.push_back(request);
  return request;
}

void World::apply_scene_requests() {
  if (requested_load_) {
    const int index = *requested_load_;
    // Cleared before the load, so that a load requested while the scene is being built survives
    // and is carried out in the next frame.
    requested_load_.reset();
    load_scene_now(index);
  }
  std::vector<std::shared_ptr<SceneLoad>> later;
  std::vector<std::shared_ptr<SceneLoad>> requests = std::move(async_requests_);
  async_requests_.clear();
  for (auto& request : requests) {
    // A request made during frame 10 is carried out in frame 11. One made between frames, when the
    // number is already 11, waits for frame 12.
    if (request->requested_frame >= time_.frame) {  // ready on a later frame than the request
      later.push_back(request);
      continue;
    }
    if (request->unload) {
      remove_scene_objects(request->scene_index);
      loaded_scenes_.erase(std::remove(loaded_scenes_.begin(), loaded_scenes_.end(), request->scene_index),
                           loaded_scenes_.end());
      // The first scene still loaded takes over as the active one; if none is left, the index
      // stays as it was.
      if (active_scene_ == request->scene_index && !loaded_scenes_.empty()) active_scene_ = loaded_scenes_.front();
      for (auto& system : systems_) system->scenes_changed(*this);
    } else if (request->additive) {
      build_scene(request->scene_index);
    } else {
      load_scene_now(request->scene_index);
    }
    request->done = true;
  }
  // Held requests go ahead of those made during this pass, which keeps them in the order of
  // asking.
  async_requests_.insert(async_requests_.begin(), later.begin(), later.end());
}

// Removes roots only, as children go with them. Looping over order_ works because remove just
// queues; the list shrinks in the flush, which runs here at once so that the objects are gone
// before a new scene is built.
void World::remove_scene_objects(int index) {
  for (SceneObject* object : order_) {
    const bool in_scene = index < 0 ? object->scene_ >= 0 : object->scene_ == index;
    if (in_scene && !object->parent_) remove(*object);
  }
  flush_removals();
}

void World::load_scene_now(int index) {
  // Checked before anything is removed, so an index outside the catalog leaves the loaded scenes
  // as they are.
  if (index < 0 || static_cast<std::size_t>(index) >= catalog_.size()) {
    warn("Scene index " + std::to_string(index) + " does not exist");
    return;
  }
  remove_scene_objects(-1);
  loaded_scenes_.clear();
  active_scene_ = index;
  build_scene(index);
}

void World::build_scene(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= catalog_.size()) return;
  // Building a scene that is already loaded adds its objects again but does not list its index
  // twice.
  if (!scene_loaded(index)) loaded_scenes_.push_back(index);
  building_scene_ = index;
  begin_creation_batch();
  catalog_[static_cast<std::size_t>(index)].build(*this);
  // Reset before the batch ends, so parentless objects made by creation steps join the active
  // scene. If scene 3 is added while scene 1 is active, the builder's objects belong to 3 and
  // those from on_create to 1.
  building_scene_.reset();
  end_creation_batch();
  for (auto& system : systems_) system->scenes_changed(*this);
}

std::string World::scene_name(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= catalog_.size()) return {};
  return catalog_[static_cast<std::size_t>(index)].name;
}

std::string World::active_scene_name() const { return scene_name(active_scene_); }

// Decides where new parentless objects go; a scene that is not loaded is refused and nothing
// changes.
bool World::set_active_scene(int index) {
  if (!scene_loaded(index)) return false;
  active_scene_ = index;
  return true;
}

bool World::scene_loaded(int index) const {
  return std::find(loaded_scenes_.begin(), loaded_scenes_.end(), index) != loaded_scenes_.end();
}

// --- Scope --------------------------------------------------------------------------------

WorldScope::WorldScope(World& world) : previous_(g_current_world) {
  g_current_world = &world;
  // The clock refers to the world, which must therefore outlive the scope.
  Log::set_clock([&world] { return world.time().time; });
}

WorldScope::~WorldScope() {
  // Scopes must end in the reverse order of their creation, since each puts back the world it
  // found.
  g_current_world = previous_;
  if (previous_) {
    // A local copy, because using the member in the lambda would capture this scope, which is
    // about to end.
    World* previous = previous_;
    Log::set_clock([previous] { return previous->time().time; });
  } else {
    Log::set_clock({});
  }
}

}  // namespace engine
