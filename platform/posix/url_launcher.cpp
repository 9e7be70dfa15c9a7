/*
 * Checks an address, starts the program on it and keeps the child's pid in running_ so that a
 * later call can collect its exit status. True means the program was started, not that a page was
 * shown; a refusal is logged and gives false.
 */
#include "platform/posix/url_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/log.h"
#include "engine/services/web_address.h"

extern char** environ;

namespace platform {

UrlLauncher::UrlLauncher(std::string program) : program_(std::move(program)) {}

UrlLauncher::~UrlLauncher() { reap_finished(); }

bool UrlLauncher::open(std::string_view address) {
  reap_finished();
  if (const std::optional<std::string> problem = engine::web_address_problem(address)) {
    engine::warn(engine::refused_web_address_line(address, *problem));
    return false;
  }
  std::string program = program_;
  std::string argument(address);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself, so strerror gets failure and not errno.
  const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failure != 0) {
    engine::warn("Web page " + argument + " not opened: cannot start " + program_ + ": " + std::strerror(failure));
    return false;
  }
  running_.push_back(child);
  return true;
}

void UrlLauncher::reap_finished() {
  const auto finished = [](pid_t child) {
    int status = 0;
    // waitpid gives 0 only while the child still runs, so a -1 also drops the entry.
    return waitpid(child, &status, WNOHANG) != 0;  // exited, or no longer ours to wait for
  };
  running_.erase(std::remove_if(running_.begin(), running_.end(), finished), running_.end());
}

}  // namespace platform
