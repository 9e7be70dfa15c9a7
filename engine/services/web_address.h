#pragma once
// Which addresses may go to the system browser: well-formed UTF-8 starting http:// or https://
// (either case), then a host with no user name or password, and no spaces or control
// characters (C0, DEL, C1) anywhere. This keeps local files, scripts, command-line options
// ("-h") and disguised hosts away from the browser launcher.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// None when the address may be opened, else why not.
std::optional<std::string> web_address_problem(std::string_view address);

// The log line for an address that was not opened.
std::string refused_web_address_line(std::string_view address, const std::string& problem);

}  // namespace engine
