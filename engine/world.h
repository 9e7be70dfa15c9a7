#pragma once
// The world: every scene object, the frame loop, timed routines, delayed calls, time, random
// numbers and the scenes by index.
//
// One frame (step) runs, in this order (tests/engine/world_frame_order_test.cpp pins it):
//   0. input that arrived since the last frame is delivered (world systems' frame_begin:
//      pointer presses and releases, button clicks): handlers run before any frame step
//   1. start steps of every behaviour created since the last pass
//   2. the physics step of the world systems: rigid bodies move, trigger contacts begin (both
//      sides get on_contact); skipped when frame time is 0 (time scale 0)
//   3. start steps again, for behaviours created by contact handlers
//   4. frame steps of every enabled behaviour on an active object not pending removal, in
//      creation order
//   5. timed routines that are due, then delayed calls that are due
//   6. late frame of the world systems (UI layout, audio bookkeeping)
//   7. removals requested this frame, and timed removals now due, take effect (children with
//      their parents; on_remove, then the memory goes and handles read as none)
//   8. a requested scene load replaces the scene; background loads requested earlier finish
//   9. the clock moves on, then the world systems' frame_end: input given during the frame
//      takes effect (as if it had arrived between frames), a run recording takes its hashes
//
// The world's time during a frame is the time at its start, and the clock moves on by the
// frame time once the frame is done: the first frame of a run is at 0 s, a line logged in it
// says 0.000, and a 5 s wait started in it ends in the frame at 5 s. Frame time is the step
// times the time scale; at time scale 0, second-waits, delays and timed removals stand still
// while one-frame waits and frame steps keep running.
//
// Finds skip templates, inactive objects and objects pending removal, and return the oldest
// matching object first.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/behaviour.h"
#include "engine/game_time.h"
#include "engine/random.h"
#include "engine/render/render_lists.h"
#include "engine/routine.h"
#include "engine/scene_catalog.h"
#include "engine/scene_object.h"
#include "engine/world_system.h"

namespace engine {

// A scene load that completes on a later frame.
struct SceneLoad {
  int scene_index = 0;
  bool additive = false;
  bool unload = false;
  bool done = false;
  std::uint64_t requested_frame = 0;
};

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The world game code reaches through static managers; set by WorldScope.
  static World* current();

  // --- Objects ------------------------------------------------------------------------
  // A new empty object in the active scene (or under parent, in the parent's scene).
  SceneObject& create_object(std::string name, SceneObject* parent = nullptr);
  // A new template root: an object tree kept for instantiation that never runs.
  SceneObject& create_template(std::string name);
  SceneObject* resolve(ObjectId id) const;
  bool alive(ObjectId id) const { return resolve(id) != nullptr; }

  // A deep copy of original named original's name + "(Clone)". With a parent, the copy keeps
  // the original's local placement under it; position and euler then set the world placement.
  SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                           std::optional<glm::vec3> position = std::nullopt,
                           std::optional<glm::vec3> euler = std::nullopt);
  // Removes the object and its children at the end of this frame, or after delay seconds.
  void remove(SceneObject& object, float delay = 0.0f);
  // The object's root and everything under it survive scene loads.
  void keep_across_loads(SceneObject& object);

  SceneObject* find(std::string_view name) const;
  SceneObject* find_with_tag(std::string_view tag) const;
  std::vector<SceneObject*> find_all_with_tag(std::string_view tag) const;
  // Every live, non-template object (active or not), oldest first.
  std::vector<SceneObject*> all_objects() const;
  // visit(const SceneObject&) for the same objects in the same order, without making a list:
  // for the renderers' walks every frame. The visit must not create or remove objects.
  template <class Visit>
  void each_object(Visit&& visit) const {
    for (const SceneObject* object : order_) {
      if (!object->is_template() && !object->removal_done_) visit(*object);
    }
  }
  std::size_t live_object_count() const;
  // The cameras, lights and mesh renderers on live objects, for drawing.
  RenderLists& render_lists() { return render_lists_; }
  const RenderLists& render_lists() const { return render_lists_; }

  // --- Time and random numbers -----------------------------------------------------------
  const GameTime& time() const { return time_; }
  float delta_time() const { return time_.delta; }
  void set_time_scale(float scale) { time_.scale = scale < 0.0f ? 0.0f : scale; }
  float time_scale() const { return time_.scale; }
  // The first frame a wait begun now may end in: the next step, whether or not one is running.
  std::uint64_t next_frame_index() const { return in_step_ ? time_.frame + 1 : time_.frame; }
  Random& random() { return random_; }

  // --- Routines and delayed calls --------------------------------------------------------
  RoutineId start_routine(Behaviour& host, Routine routine);
  void stop_routine(RoutineId id);
  void stop_routines(Behaviour& host);
  std::size_t running_routine_count() const;
  void invoke(Behaviour& target, std::string_view operation, float delay);
  void cancel_invokes(Behaviour& target);

  // --- Scenes --------------------------------------------------------------------------
  void set_scene_catalog(SceneCatalog catalog);
  const SceneCatalog& scene_catalog() const { return catalog_; }
  // Replaces every loaded scene with this one at the end of the frame.
  void load_scene(int index);
  // Loads on a later frame; additive keeps the loaded scenes.
  std::shared_ptr<const SceneLoad> load_scene_async(int index, bool additive = false);
  std::shared_ptr<const SceneLoad> unload_scene_async(int index);
  // Builds a scene now (program start, tests).
  void load_scene_now(int index);
  int active_scene_index() const { return active_scene_; }
  std::string active_scene_name() const;
  std::string scene_name(int index) const;
  bool set_active_scene(int index);
  bool scene_loaded(int index) const;

  // --- Frame ---------------------------------------------------------------------------
  // Runs one frame that lasted unscaled_delta seconds of real time.
  void step(float unscaled_delta);
  void add_system(std::unique_ptr<WorldSystem> system);
  // The first system that is a T, or nullptr. Asked for many times a frame (the screen size,
  // the contact system), so each class's answer is kept until the next system is added.
  template <class T>
  T* system() const {
    const void* key = &kSystemKey<T>;
    for (const FoundSystem& found : found_systems_) {
      if (found.key == key) return static_cast<T*>(found.system);
    }
    T* typed = nullptr;
    for (const auto& entry : systems_) {
      if ((typed = dynamic_cast<T*>(entry.get()))) break;
    }
    found_systems_.push_back({key, typed});
    return typed;
  }

 private:
  friend class SceneObject;
  friend class Behaviour;
  friend struct WaitSeconds;
  friend struct WaitFrame;

  struct Slot {
    std::unique_ptr<SceneObject> object;
    std::uint32_t generation = 1;
  };
  struct RoutineEntry {
    RoutineId id;
    const Behaviour* host;
    Routine::Handle handle;
    bool cancelled = false;
  };
  struct DelayedCall {
    ObjectId object;
    Behaviour* target;  // nullptr once cancelled
    std::string operation;
    double due;
    std::uint64_t first_frame;  // the earliest frame it may run in
  };
  struct TimedRemoval {
    ObjectId object;
    double due;
    std::uint64_t order;  // when asked for: those due together go in this order
  };

  SceneObject& allocate_object(std::string name, int scene);
  SceneObject& clone_tree(const SceneObject& original, SceneObject* parent, int scene);
  void component_added(SceneObject& object, Component& component);
  void component_removed(SceneObject& object);
  void behaviour_created(Behaviour& behaviour);
  void object_deactivated(SceneObject& object);
  void begin_creation_batch();
  void end_creation_batch();

  void resume_routine(std::size_t index);
  void cancel_routine(RoutineEntry& entry);
  void run_pending_starts();
  void run_frame_steps();
  void run_routines();
  void run_delayed_calls();
  void flush_removals();
  void remove_now(SceneObject& object);
  void compact_lists();
  void apply_scene_requests();
  void remove_scene_objects(int index);  // every scene when index < 0
  void build_scene(int index);
  bool due(double when) const;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_slots_;
  std::vector<SceneObject*> order_;  // live objects in creation order (compacted at flush)
  std::uint64_t next_sequence_ = 1;
  std::size_t live_count_ = 0;

  std::vector<Behaviour*> behaviours_;  // started behaviours, frame-step order
  std::vector<Behaviour*> pending_starts_;
  std::vector<std::vector<Behaviour*>> creation_batches_;
  std::vector<ObjectId> removal_queue_;
  std::vector<TimedRemoval> timed_removals_;  // a heap, the soonest due on top
  std::uint64_t next_timed_removal_ = 0;
  std::vector<TimedRemoval> due_removals_;
  std::vector<ObjectId> objects_with_removed_components_;
  bool lists_dirty_ = false;

  std::vector<RoutineEntry> routines_;
  RoutineId next_routine_id_ = 1;
  std::vector<RoutineId> running_routines_;  // innermost last
  std::vector<DelayedCall> delayed_calls_;

  GameTime time_;
  bool in_step_ = false;
  Random random_;

  SceneCatalog catalog_;
  std::vector<int> loaded_scenes_;
  int active_scene_ = 0;
  std::optional<int> building_scene_;
  std::optional<int> requested_load_;
  std::vector<std::shared_ptr<SceneLoad>> async_requests_;

  RenderLists render_lists_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  struct FoundSystem {
    const void* key;
    WorldSystem* system;
  };
  mutable std::vector<FoundSystem> found_systems_;
};

// Makes a world the current one for its lifetime (and the log's clock).
class WorldScope {
 public:
  explicit WorldScope(World& world);
  WorldScope(const WorldScope&) = delete;
  WorldScope& operator=(const WorldScope&) = delete;
  ~WorldScope();

 private:
  World* previous_;
};

}  // namespace engine
