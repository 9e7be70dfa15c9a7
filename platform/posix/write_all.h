#pragma once
// Writes all of text to a file descriptor, going on after short writes and interruptions.
#include <string_view>

namespace platform {

// False when the system refuses a write (errno says why).
bool write_all(int fd, std::string_view text);

}  // namespace platform
