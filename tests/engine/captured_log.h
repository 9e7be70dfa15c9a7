#pragma once
// Collects the engine log's messages while it lives, then gives the log back to its default.
#include <string>
#include <vector>

#include "engine/log.h"

class CapturedLog {
 public:
  CapturedLog() {
    engine::Log::set_sink([this](double, std::string_view message) { lines.emplace_back(message); });
  }
  ~CapturedLog() { engine::Log::set_sink({}); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  std::vector<std::string> lines;
};
