// The functions the page's script calls (Module.ccall): the start cover's tap, and what the
// game shows, for the page's own tests and for anyone curious in the browser's console.
//
//   hedgerow_play()                  the start cover was tapped
//   hedgerow_state()                 the --dump-state report, as JSON text
//   hedgerow_ui_rect(name)           {"active", "min": [x, y], "max": [x, y]} of the UI element
//                                    of that name, in canvas pixels from the bottom-left; null
//   hedgerow_frames_drawn()          frames drawn since the page opened
//   hedgerow_setting(key)            a stored setting
//   hedgerow_set_setting(key, value) writes one
#include <string>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "app/state_dump.h"
#include "app/web/web_game.h"
#include "engine/scene_object.h"
#include "engine/services/platform_services.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "platform/web/web_runner.h"

namespace {

// Text handed to the page stays valid until the next call.
const char* hand_over(std::string text) {
  static std::string handed;
  handed = std::move(text);
  return handed.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void hedgerow_play() { app::web::play(); }

EMSCRIPTEN_KEEPALIVE const char* hedgerow_state() {
  const app::web::WebGame* game = app::web::running_web_game();
  return hand_over(game ? app::dump_state(*game->world).dump() : "null");
}

EMSCRIPTEN_KEEPALIVE const char* hedgerow_ui_rect(const char* name) {
  const app::web::WebGame* game = app::web::running_web_game();
  const engine::SceneObject* object = nullptr;
  if (game) {
    for (const engine::SceneObject* candidate : game->world->all_objects()) {
      if (candidate->name() == name && candidate->get<engine::UiRect>()) {
        object = candidate;
        if (candidate->active_in_hierarchy()) break;  // an active one if there is one
      }
    }
  }
  if (!object) return hand_over("null");
  const engine::ScreenRect rect = engine::resolve_frame(*object).screen_rect();
  const nlohmann::json answer = {
      {"active", object->active_in_hierarchy()}, {"min", {rect.min.x, rect.min.y}}, {"max", {rect.max.x, rect.max.y}}};
  return hand_over(answer.dump());
}

EMSCRIPTEN_KEEPALIVE double hedgerow_frames_drawn() {
  const app::web::WebGame* game = app::web::running_web_game();
  return game ? static_cast<double>(game->runner->frames_drawn()) : 0.0;
}

EMSCRIPTEN_KEEPALIVE int hedgerow_setting(const char* key) { return engine::PlatformServices::settings().get(key); }

EMSCRIPTEN_KEEPALIVE void hedgerow_set_setting(const char* key, int value) {
  engine::PlatformServices::settings().set(key, value);
}

}  // extern "C"
