/*
 * Replaces the process through execv in builds that define HEDGEROW_WINDOW_PROGRAM; in other
 * builds the first function is false for every run and the second only reports an error.
 */
#include "app/window_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "app/asset_folder.h"

namespace app {

bool hands_over_to_window_program(const RunOptions& options) {
#ifdef HEDGEROW_WINDOW_PROGRAM
  return !options.headless;
#else
  (void)options;
  return false;
#endif
}

int start_window_program(char** argv) {
#ifdef HEDGEROW_WINDOW_PROGRAM
  const std::string program = program_folder() + "/" HEDGEROW_WINDOW_PROGRAM;
  // Points into program, which must stay alive until execv; the other arguments pass through
  // unchanged.
  argv[0] = const_cast<char*>(program.c_str());
  execv(program.c_str(), argv);
  std::cerr << "hedgerow: cannot start the window program " << program << ": " << std::strerror(errno) << '\n';
#else
  (void)argv;
  std::cerr << "hedgerow: this program has no window program to hand over to\n";
#endif
  return 2;
}

}  // namespace app
