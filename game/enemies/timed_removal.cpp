/*
 * Schedules the removal once, with the delay given at construction.
 */
#include "game/enemies/timed_removal.h"

#include "engine/world.h"

namespace game {

void TimedRemoval::on_start() { world().remove(object(), seconds_); }

}  // namespace game
