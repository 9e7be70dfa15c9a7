#include "engine/assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/log.h"

namespace engine {

void assertion_failed(const char* condition, const char* message, const char* file, int line) {
  const std::string text =
      std::string(file) + ":" + std::to_string(line) + ": assertion failed (" + condition + "): " + message;
  log(text);
  // The log may go to a file nobody watches; the reason for stopping also goes to standard error.
  std::fprintf(stderr, "%s\n", text.c_str());
  std::abort();
}

}  // namespace engine
