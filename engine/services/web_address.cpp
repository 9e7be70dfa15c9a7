#include "engine/services/web_address.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/text/escaped_text.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

std::size_t scheme_length(std::string_view address) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (starts_with_ignoring_case(address, scheme)) return scheme.size();
  }
  return 0;
}

}  // namespace

std::optional<std::string> web_address_problem(std::string_view address) {
  if (address.empty()) return "the address is empty";
  for (std::string_view rest = address; !rest.empty();) {
    const std::optional<char32_t> character = take_utf8_character(rest);
    if (!character) return "the address is not UTF-8";
    if (is_control_character(*character)) return "the address holds a control character";
    if (*character == ' ') return "the address holds a space";
  }
  const std::size_t host_start = scheme_length(address);
  if (host_start == 0) return "only http:// and https:// addresses are opened";
  const std::size_t host_end = std::min(address.find_first_of("/?#", host_start), address.size());
  if (host_end == host_start) return "the address has no host";
  // "https://user:password@host/": a browser would send the name and password, or show a host
  // that is not the one it opens.
  if (address.substr(host_start, host_end - host_start).find('@') != std::string_view::npos) {
    return "the address holds a user name or password";
  }
  return std::nullopt;
}

std::string refused_web_address_line(std::string_view address, const std::string& problem) {
  using Json = nlohmann::json;
  const std::string shown = Json(std::string(address)).dump(-1, ' ', false, Json::error_handler_t::replace);
  return "Web page " + shown + " not opened: " + problem;
}

}  // namespace engine
