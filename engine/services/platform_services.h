#pragma once
// The platform services the game reaches from anywhere: stored settings, adverts, analytics,
// the web page opener, vibration and the window's mode. Each starts as a stand-in that needs no
// operating system (settings in memory, headless adverts, analytics in memory, web pages only
// logged, buzzes only recorded, the window's mode only remembered); the program installs the
// real ones for its platform before the game boots.
#include <memory>

#include "engine/services/ad_service.h"
#include "engine/services/analytics_service.h"
#include "engine/services/url_opener.h"
#include "engine/services/vibration.h"
#include "engine/services/window_mode.h"
#include "engine/settings/stored_settings.h"

namespace engine {

class PlatformServices {
 public:
  static StoredSettings& settings();
  static AdService& ads();
  static AnalyticsService& analytics();
  static UrlOpener& web_pages();
  static Vibration& vibration();
  static WindowMode& window_mode();

  // Installing an empty pointer puts the stand-in back.
  static void install(std::unique_ptr<StoredSettings> settings);
  static void install(std::unique_ptr<AdService> ads);
  static void install(std::unique_ptr<AnalyticsService> analytics);
  static void install(std::unique_ptr<UrlOpener> web_pages);
  static void install(std::unique_ptr<Vibration> vibration);
  static void install(std::unique_ptr<WindowMode> window_mode);
  // Every service back to its stand-in (each test starts clean).
  static void reset();
};

}  // namespace engine
