/*
 * Opens the log once, at construction, and appends one line for each event, flushed so that a
 * crash of the game does not lose the events before it. Without an open file, record does nothing;
 * after a failed write the file stays open and later events are still tried, but only the first
 * failure is reported.
 */
#include "platform/posix/analytics_file_log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/log.h"
#include "engine/services/analytics_line.h"

namespace platform {

AnalyticsFileLog::AnalyticsFileLog(std::string data_dir, Clock game_time)
    : path_((data_dir.empty() ? std::string(".") : data_dir) + "/analytics.jsonl"), game_time_(std::move(game_time)) {
  std::error_code failure;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), failure);
  if (failure) {
    report_failure("cannot create its folder: " + failure.message());
    return;
  }
  // "a" keeps the events of earlier runs, and "e" stops child processes from inheriting the file.
  file_.reset(std::fopen(path_.c_str(), "ae"));
  if (!file_) report_failure(std::string("cannot open it: ") + std::strerror(errno));
}

void AnalyticsFileLog::record(std::string_view event, const engine::AnalyticsValues& values) {
  if (!file_) return;
  // Without a clock, events are stamped 0.
  const std::string line = engine::format_analytics_line(game_time_ ? game_time_() : 0.0, event, values) + "\n";
  if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() || std::fflush(file_.get()) != 0) {
    report_failure(std::string("cannot write it: ") + std::strerror(errno));
  }
}

void AnalyticsFileLog::report_failure(const std::string& error) {
  if (failure_reported_) return;
  failure_reported_ = true;
  engine::warn("Analytics file " + path_ + " " + error + "; analytics events are dropped");
}

}  // namespace platform
