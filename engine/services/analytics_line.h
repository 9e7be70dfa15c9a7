#pragma once
// One analytics event as one line of JSON (no newline), keys in this order:
//   {"time":12.345,"event":"Stage Cleared","values":{"Stage Index":2}}
// time is the game time in seconds with three decimals; values keep their keys sorted.
#include <string>
#include <string_view>

#include "engine/services/analytics_service.h"

namespace engine {

std::string format_analytics_line(double game_time, std::string_view event, const AnalyticsValues& values);

}  // namespace engine
