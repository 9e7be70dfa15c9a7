#pragma once
// Analytics kept in memory: the stand-in for tests and for a platform without analytics.
#include <vector>

#include "engine/services/analytics_service.h"

namespace engine {

struct AnalyticsEvent {
  std::string name;
  AnalyticsValues values;
};

class RecordedAnalytics final : public AnalyticsService {
 public:
  void record(std::string_view event, const AnalyticsValues& values) override {
    events_.push_back({std::string(event), values});
  }
  const std::vector<AnalyticsEvent>& events() const { return events_; }

 private:
  std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
