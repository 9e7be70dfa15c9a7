#pragma once
// Reading a file the command line names (an input script, a run recording) whole, with a cap on
// its size, so a huge file or a device such as /dev/zero is refused instead of filling memory.
#include <cstddef>
#include <string>

namespace app {

// what names the file in messages ("input file"); largest is a whole number of MiB.
bool read_text_file(const std::string& path, const std::string& what, std::size_t largest, std::string& text,
                    std::string& error);

}  // namespace app
