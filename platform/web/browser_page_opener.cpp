#include "platform/web/browser_page_opener.h"

#include <string>

#include <emscripten/emscripten.h>

#include "engine/log.h"
#include "engine/services/web_address.h"

namespace {

// clang-format off
// 1 when the browser opened the tab. "noopener" would hide whether it did (the call then
// returns nothing either way), so the link back is cut by hand before the page loads.
EM_JS(int, hedgerow_open_tab, (const char* address), {
  var tab = window.open(UTF8ToString(address), '_blank');
  if (!tab) return 0;
  tab.opener = null;
  return 1;
});
// clang-format on

}  // namespace

namespace platform {

bool BrowserPageOpener::open(std::string_view address) {
  if (const std::optional<std::string> problem = engine::web_address_problem(address)) {
    engine::warn(engine::refused_web_address_line(address, *problem));
    return false;
  }
  const std::string text(address);
  if (!hedgerow_open_tab(text.c_str())) {
    engine::warn("Web page " + text + " not opened: the browser blocked the new tab");
    return false;
  }
  return true;
}

}  // namespace platform
