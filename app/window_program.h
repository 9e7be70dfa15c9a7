#pragma once
// The desktop build makes two programs from the same sources: hedgerow, without the window,
// and hedgerow-window beside it, with it. Loading the window's libraries (SDL, GL, OpenAL and
// theirs) was a quarter of a headless start; hedgerow starts without them and hands every
// window run over to hedgerow-window, which takes the same command line.
#include "app/command_line.h"

namespace app {

// Whether this program hands the run over to the window program: a run with a window, in the
// program built without one.
bool hands_over_to_window_program(const RunOptions& options);

// Starts the window program in this process with the same arguments. Returns only when it
// cannot be started: the exit code, after a message naming the program.
int start_window_program(char** argv);

}  // namespace app
