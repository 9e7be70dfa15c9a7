#pragma once
// Opens web pages in the system browser through xdg-open. Only addresses that pass
// engine::web_address_problem are opened; the address goes to the program as its single
// argument (posix_spawnp, never a shell) and the browser is not waited for. A launcher that
// has exited is reaped at the next open or when this object goes.
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/services/url_opener.h"

namespace platform {

class UrlLauncher final : public engine::UrlOpener {
 public:
  // program: looked up on PATH; tests pass a program of their own.
  explicit UrlLauncher(std::string program = "xdg-open");
  ~UrlLauncher() override;
  UrlLauncher(const UrlLauncher&) = delete;
  UrlLauncher& operator=(const UrlLauncher&) = delete;

  bool open(std::string_view address) override;

 private:
  void reap_finished();

  std::string program_;
  std::vector<pid_t> running_;
};

}  // namespace platform
