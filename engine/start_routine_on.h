#pragma once
// Starting a routine of another behaviour, naming its host once:
//
//   start_routine_on(ui, &UI_Manager::Achivement_AnnouncerIE, "100 HITS ACHIEVED!");
//
// The routine must be a member of the host's own class, so it always runs on the behaviour it
// belongs to and ends with that behaviour's object; a behaviour's own routines start with
// start_routine(FooIE()). A missing host (nullptr, say a manager the scene lacks) starts nothing.
#include <type_traits>
#include <utility>

#include "engine/behaviour.h"
#include "engine/routine.h"
#include "engine/world.h"

namespace engine {

template <class Host, class Owner, class... Params, class... Args>
RoutineId start_routine_on(Host* host, Routine (Owner::*routine)(Params...), Args&&... args) {
  static_assert(std::is_base_of_v<Behaviour, Host>, "a routine's host is a behaviour");
  static_assert(std::is_base_of_v<Owner, Host>, "the routine must belong to its host's class");
  if (!host) return 0;
  return host->world().start_routine(*host, (host->*routine)(std::forward<Args>(args)...));
}

}  // namespace engine
