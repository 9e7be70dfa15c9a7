// hedgerow in the browser. The page hands its address's parameters over as the command line
// (?scene=1 is --scene 1), the log goes to the page's console, and the game runs on the page's
// animation frames after main() has returned, until the page closes.
#include "app/command_line.h"
#include "app/web/web_game.h"
#include "platform/web/page_events.h"

int main(int argc, char** argv) {
  app::ParseResult parsed = app::parse_command_line(argc, argv);
  if (!parsed.options) {
    platform::page_events::failed(parsed.output);
    return parsed.exit_code;
  }
  std::string error;
  if (!app::web::start_web_game(*parsed.options, error)) {
    platform::page_events::failed(error);
    return 1;
  }
  return 0;
}
