#pragma once
// Which addresses may go to the system browser: http:// or https:// (either case), then a
// host, and no spaces or control characters anywhere. This keeps local files, scripts and
// command-line options ("-h") away from the browser launcher.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// None when the address may be opened, else why not.
std::optional<std::string> web_address_problem(std::string_view address);

// The log line for an address that was not opened.
std::string refused_web_address_line(std::string_view address, const std::string& problem);

}  // namespace engine
