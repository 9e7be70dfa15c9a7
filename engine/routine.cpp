#include "engine/routine.h"

#include "engine/world.h"

namespace engine {

// Every wait lasts at least until the next frame: "wait 0 seconds" means one frame.
void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
  Routine::promise_type& promise = handle.promise();
  const GameTime& time = promise.world->time();
  promise.wake_time = time.time + static_cast<double>(seconds);
  promise.wake_frame = promise.world->next_frame_index();
}

void WaitFrame::await_suspend(Routine::Handle handle) const noexcept {
  Routine::promise_type& promise = handle.promise();
  promise.wake_time = promise.world->time().time;
  promise.wake_frame = promise.world->next_frame_index();
}

}  // namespace engine
