// The long advert: shown only when its placement is ready, never waited for, and the manager
// kept single across scene loads.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object_id.h"
#include "engine/scene_object.h"
#include "engine/services/ad_service.h"
#include "engine/services/platform_services.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/shell/Advertisements_Manager.h"

namespace {

using game::Advertisements_Manager;

// An advertising service whose readiness the test sets, remembering what it was asked.
class ScriptedAds final : public engine::AdService {
 public:
  // The question is recorded before the answer is given, so a test also sees requests that were
  // turned down.
  bool is_ready(std::string_view placement) override {
    asked.emplace_back(placement);
    return ready;
  }
  void show(std::string_view placement) override { shown.emplace_back(placement); }

  // Starts as not ready, so a test has to allow adverts explicitly.
  bool ready = false;
  std::vector<std::string> asked;
  std::vector<std::string> shown;
};

class AdvertisementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Advertisements_Manager::register_statics();
    engine::StaticState::reset_all();
    auto scripted = std::make_unique<ScriptedAds>();
    // Kept before ownership moves to the platform services, so the test can still set the
    // readiness and read the records.
    ads = scripted.get();
    engine::PlatformServices::install(std::move(scripted));
  }
  // The services are global, so the scripted one must not stay installed for later tests. The ads
  // pointer is not to be used after this.
  void TearDown() override { engine::PlatformServices::reset(); }

  ScriptedAds* ads = nullptr;
};

TEST_F(AdvertisementsTest, LongAdShowsOnlyWhenItsPlacementIsReady) {
  Advertisements_Manager::PlayLongAd();
  // Exactly one question and nothing shown: a refusal is neither retried nor remembered for later.
  EXPECT_EQ(ads->asked, std::vector<std::string>{"stageclearvideo"});
  EXPECT_TRUE(ads->shown.empty());
  ads->ready = true;
  Advertisements_Manager::PlayLongAd();
  // Readiness is asked afresh on each call, and only the second call leads to an advert.
  EXPECT_EQ(ads->shown, std::vector<std::string>{"stageclearvideo"});
}

TEST_F(AdvertisementsTest, ALaterManagerRemovesItselfAndTheFirstKeepsShowingAdverts) {
  engine::World world;
  engine::WorldScope scope(world);
  engine::SceneObject& first = world.create_object("00_ADVERTISEMENTS");
  first.add<Advertisements_Manager>();
  engine::SceneObject& second = world.create_object("00_ADVERTISEMENTS");
  second.add<Advertisements_Manager>();
  const engine::ObjectId later = second.id();  // second is gone after the frame
  // The later manager goes during this frame, so the checks on both objects have to follow the
  // step.
  world.step(1.0f / 60.0f);
  // Compares addresses, which proves that the surviving instance is the first object and not one
  // with the same name.
  EXPECT_EQ(world.resolve(Advertisements_Manager::_instance), &first);
  EXPECT_EQ(world.resolve(later), nullptr);
  ads->ready = true;
  Advertisements_Manager::PlayLongAd();
  EXPECT_EQ(ads->shown, std::vector<std::string>{"stageclearvideo"});
}

}  // namespace
