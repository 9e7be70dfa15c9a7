#pragma once
// An engine service that takes part in the frame: the contact system, the UI, audio.

namespace engine {

class World;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Before anything else in the frame: input that arrived since the last frame is delivered.
  virtual void frame_begin(World&) {}
  // The physics step: after start steps, before frame steps. Skipped at time scale 0.
  virtual void physics_step(World&, float /*delta*/) {}
  // After routines and delayed calls, before removals take effect.
  virtual void late_frame(World&) {}
  // Once the frame is done and the clock has moved on (time().frame counts it).
  virtual void frame_end(World&) {}
  // A scene was loaded or unloaded (objects of other scenes may be gone).
  virtual void scenes_changed(World&) {}
};

// One address per system class, by which World::system<T>() keeps what it found.
template <class T>
inline constexpr char kSystemKey = 0;

}  // namespace engine
