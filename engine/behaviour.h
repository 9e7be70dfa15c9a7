#pragma once
// Game code attaches behaviours to scene objects. The world calls, in this order:
//   on_create  - at once when added or instantiated; at a scene load, after the whole scene exists
//   on_start   - before the first frame step, never inside the call that created the behaviour
//   on_contact - when a trigger volume of the object begins to touch another object's volume
//   on_update  - every frame while the behaviour is enabled and its object active in the hierarchy
//   on_remove  - once, when the behaviour or its object is removed
#include <string_view>

#include "engine/component.h"
#include "engine/operations.h"
#include "engine/routine.h"

namespace engine {

class Behaviour : public Component {
 public:
  virtual void on_create() {}
  virtual void on_start() {}
  virtual void on_update() {}
  virtual void on_contact(SceneObject& other) { (void)other; }
  virtual void on_remove() {}

  Behaviour* as_behaviour() final { return this; }

  // Operations that delayed calls may name; none by default.
  virtual const Operations& operations() const;

  void stop_routine(RoutineId id);
  void stop_all_routines();
  // Runs the named operation after delay seconds of game time; a name without an
  // operation is a harmless no-op. Cancelled when the object is removed.
  void invoke(std::string_view operation, float delay);
  void cancel_invokes();

  // Scaled frame time of the current frame.
  float delta_time() const;

  bool started() const { return started_; }

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other) {}

  // Starts one of this behaviour's own routines, hosted by it; its first segment runs before
  // this returns. Routines of other behaviours start with start_routine_on (start_routine_on.h).
  RoutineId start_routine(Routine routine);

 private:
  friend class World;
  friend class SceneObject;
  bool created_ = false;
  bool started_ = false;
  // Whether it may have routines running or delayed calls waiting: stopping and cancelling skip
  // their scans for the many behaviours with none, and a removal's second stop costs nothing.
  bool hosted_routines_ = false;
  bool made_invokes_ = false;
};

}  // namespace engine
