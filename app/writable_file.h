#pragma once
// Checks, before a run, that a file the run writes at its end (the state dump, a screenshot)
// can be written, so a wrong path is reported at once and not after the whole run.
#include <optional>
#include <string>

namespace app {

// None when path can be created or overwritten, else why not ("Permission denied", "Is a
// directory"). Leaves the file system as it was: a file the check creates is removed again.
std::optional<std::string> unwritable_file_problem(const std::string& path);

}  // namespace app
