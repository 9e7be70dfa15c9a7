#pragma once
// Analytics for the headless and desktop builds: each event is appended as one JSON line
// (see engine/services/analytics_line.h) to <data-dir>/analytics.jsonl and flushed at once.
// When the file cannot be opened or written, one log line says so and events are dropped.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/analytics_service.h"

namespace platform {

class AnalyticsFileLog final : public engine::AnalyticsService {
 public:
  using Clock = std::function<double()>;  // the game time in seconds

  AnalyticsFileLog(std::string data_dir, Clock game_time);

  void record(std::string_view event, const engine::AnalyticsValues& values) override;

  const std::string& path() const { return path_; }

 private:
  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void report_failure(const std::string& error);

  std::string path_;
  Clock game_time_;
  std::unique_ptr<std::FILE, CloseFile> file_;
  bool failure_reported_ = false;
};

}  // namespace platform
