/*
 * Forwards a behaviour's requests to its owner's world, mostly passing the behaviour itself so the
 * world knows whom they concern.
 */
#include "engine/behaviour.h"

#include "engine/world.h"

namespace engine {

// Reads owner_ directly, so the component must already be attached; the forwarding calls below
// rely on this too.
World& Component::world() const { return owner_->world(); }

const Operations& Behaviour::operations() const {
  // Static, so the returned reference outlives the call.
  static const Operations none;
  return none;
}

RoutineId Behaviour::start_routine(Routine routine) { return world().start_routine(*this, std::move(routine)); }
void Behaviour::stop_routine(RoutineId id) { world().stop_routine(id); }
void Behaviour::stop_all_routines() { world().stop_routines(*this); }
void Behaviour::invoke(std::string_view operation, float delay) { world().invoke(*this, operation, delay); }
void Behaviour::cancel_invokes() { world().cancel_invokes(*this); }
float Behaviour::delta_time() const { return world().delta_time(); }

}  // namespace engine
