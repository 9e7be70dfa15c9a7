#include "engine/services/platform_services.h"

#include "engine/services/headless_ad_service.h"
#include "engine/services/headless_url_opener.h"
#include "engine/services/recorded_analytics.h"
#include "engine/services/recorded_vibration.h"
#include "engine/services/remembered_window_mode.h"
#include "engine/settings/memory_settings.h"

namespace engine {
namespace {

struct Installed {
  std::unique_ptr<StoredSettings> settings = std::make_unique<MemorySettings>();
  std::unique_ptr<AdService> ads = std::make_unique<HeadlessAdService>();
  std::unique_ptr<AnalyticsService> analytics = std::make_unique<RecordedAnalytics>();
  std::unique_ptr<UrlOpener> web_pages = std::make_unique<HeadlessUrlOpener>();
  std::unique_ptr<Vibration> vibration = std::make_unique<RecordedVibration>();
  std::unique_ptr<WindowMode> window_mode = std::make_unique<RememberedWindowMode>();
};

Installed& installed() {
  static Installed services;
  return services;
}

template <class Service, class StandIn>
void replace(std::unique_ptr<Service>& slot, std::unique_ptr<Service> service) {
  slot = service ? std::move(service) : std::make_unique<StandIn>();
}

}  // namespace

StoredSettings& PlatformServices::settings() { return *installed().settings; }
AdService& PlatformServices::ads() { return *installed().ads; }
AnalyticsService& PlatformServices::analytics() { return *installed().analytics; }
UrlOpener& PlatformServices::web_pages() { return *installed().web_pages; }
Vibration& PlatformServices::vibration() { return *installed().vibration; }
WindowMode& PlatformServices::window_mode() { return *installed().window_mode; }

void PlatformServices::install(std::unique_ptr<StoredSettings> settings) {
  replace<StoredSettings, MemorySettings>(installed().settings, std::move(settings));
}
void PlatformServices::install(std::unique_ptr<AdService> ads) {
  replace<AdService, HeadlessAdService>(installed().ads, std::move(ads));
}
void PlatformServices::install(std::unique_ptr<AnalyticsService> analytics) {
  replace<AnalyticsService, RecordedAnalytics>(installed().analytics, std::move(analytics));
}
void PlatformServices::install(std::unique_ptr<UrlOpener> web_pages) {
  replace<UrlOpener, HeadlessUrlOpener>(installed().web_pages, std::move(web_pages));
}
void PlatformServices::install(std::unique_ptr<Vibration> vibration) {
  replace<Vibration, RecordedVibration>(installed().vibration, std::move(vibration));
}
void PlatformServices::install(std::unique_ptr<WindowMode> window_mode) {
  replace<WindowMode, RememberedWindowMode>(installed().window_mode, std::move(window_mode));
}

void PlatformServices::reset() { installed() = Installed{}; }

}  // namespace engine
