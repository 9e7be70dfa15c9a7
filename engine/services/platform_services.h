#pragma once
// The platform services the game reaches from anywhere: stored settings, adverts, analytics,
// the web page opener and vibration. Each starts as a stand-in that needs no operating system
// (settings in memory, headless adverts, analytics in memory, web pages only logged, buzzes
// only recorded); the program installs the real ones for its platform before the game boots.
#include <memory>

#include "engine/services/ad_service.h"
#include "engine/services/analytics_service.h"
#include "engine/services/url_opener.h"
#include "engine/services/vibration.h"
#include "engine/settings/stored_settings.h"

namespace engine {

class PlatformServices {
 public:
  static StoredSettings& settings();
  static AdService& ads();
  static AnalyticsService& analytics();
  static UrlOpener& web_pages();
  static Vibration& vibration();

  // Installing an empty pointer puts the stand-in back.
  static void install(std::unique_ptr<StoredSettings> settings);
  static void install(std::unique_ptr<AdService> ads);
  static void install(std::unique_ptr<AnalyticsService> analytics);
  static void install(std::unique_ptr<UrlOpener> web_pages);
  static void install(std::unique_ptr<Vibration> vibration);
  // Every service back to its stand-in (each test starts clean).
  static void reset();
};

}  // namespace engine
