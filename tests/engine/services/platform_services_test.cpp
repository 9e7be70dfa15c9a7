#include "engine/services/platform_services.h"

#include <gtest/gtest.h>

#include "engine/captured_log.h"
#include "engine/services/headless_url_opener.h"
#include "engine/services/recorded_analytics.h"

namespace {

using engine::PlatformServices;

class PlatformServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { PlatformServices::reset(); }
  void TearDown() override { PlatformServices::reset(); }
};

TEST_F(PlatformServicesTest, StandInsWorkWithoutAnOperatingSystem) {
  CapturedLog log;
  engine::StoredSettings& settings = PlatformServices::settings();
  EXPECT_EQ(settings.get("ArcadeCoins"), 0);
  settings.set("ArcadeCoins", 3);
  EXPECT_EQ(settings.get("ArcadeCoins"), 3);

  EXPECT_TRUE(PlatformServices::ads().is_ready("stageclearvideo"));
  PlatformServices::ads().show("stageclearvideo");
  EXPECT_EQ(log.lines, std::vector<std::string>{"Advert shown: stageclearvideo"});

  PlatformServices::analytics().record("Stage Cleared", {{"Stage Index", std::int64_t{2}}});
  const auto& events = dynamic_cast<engine::RecordedAnalytics&>(PlatformServices::analytics()).events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Stage Cleared");
  EXPECT_EQ(events[0].values.at("Stage Index"), engine::AnalyticsValue{std::int64_t{2}});
}

TEST_F(PlatformServicesTest, HeadlessWebPagesAreLoggedOrRefused) {
  CapturedLog log;
  EXPECT_TRUE(PlatformServices::web_pages().open("https://example.org/privacy"));
  EXPECT_FALSE(PlatformServices::web_pages().open("file:///etc/passwd"));
  const auto& opener = dynamic_cast<engine::HeadlessUrlOpener&>(PlatformServices::web_pages());
  EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://example.org/privacy"});
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0], "Web page opened: https://example.org/privacy");
  EXPECT_EQ(log.lines[1], "Web page \"file:///etc/passwd\" not opened: only http:// and https:// addresses are opened");
}

class CountingAds final : public engine::AdService {
 public:
  explicit CountingAds(int& shown) : shown_(shown) {}
  bool is_ready(std::string_view) override { return false; }
  void show(std::string_view) override { ++shown_; }

 private:
  int& shown_;
};

TEST_F(PlatformServicesTest, APlatformSuppliesItsOwnServiceAndAnEmptyOneRestoresTheStandIn) {
  int shown = 0;
  PlatformServices::install(std::make_unique<CountingAds>(shown));
  EXPECT_FALSE(PlatformServices::ads().is_ready("stageclearvideo"));
  PlatformServices::ads().show("stageclearvideo");
  EXPECT_EQ(shown, 1);

  PlatformServices::install(std::unique_ptr<engine::AdService>());
  EXPECT_TRUE(PlatformServices::ads().is_ready("stageclearvideo"));

  PlatformServices::settings().set("FortressRecord", 9);
  PlatformServices::reset();
  EXPECT_EQ(PlatformServices::settings().get("FortressRecord"), 0);
}

}  // namespace
