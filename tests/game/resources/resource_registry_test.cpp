// The resource registry: every slot, list and dictionary filled through the resource store by
// its exact path and key, empty slots and entries for missing assets or assets of another
// kind, and the keep-the-first-instance rule.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/resource_store.h"
#include "engine/static_state.h"
#include "engine/world.h"
#include "game/boot/game_components.h"
#include "game/boot/game_statics.h"
#include "game/resources/RS_Manager.h"
#include "platform/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using game::RS_Manager;

// Starts from the source directory given by the build, so finding the fixtures does not hinge on
// where the test is started.
const fs::path kFixtures = fs::path(HEDGEROW_SOURCE_DIR) / "tests/fixtures/resources";

// Collects the state dump's string fields.
class StringFields : public engine::FieldVisitor {
 public:
  // Indexing the map without assigning creates the key with an empty string. Fields that are not
  // strings are thus recorded as present, though their values are dropped.
  void field(std::string_view name, bool&) override { names[std::string(name)]; }
  void field(std::string_view name, int&) override { names[std::string(name)]; }
  void field(std::string_view name, float&) override { names[std::string(name)]; }
  // Only strings keep their value, so an empty result for a string field means that the field
  // itself was empty.
  void field(std::string_view name, std::string& value) override { names[std::string(name)] = value; }
  void field(std::string_view name, glm::vec2&) override { names[std::string(name)]; }
  void field(std::string_view name, glm::vec3&) override { names[std::string(name)]; }
  void field(std::string_view name, engine::Color&) override { names[std::string(name)]; }
  void field(std::string_view name, engine::TemplateRef&) override { names[std::string(name)]; }
  std::map<std::string, std::string> names;
};

// Each test first writes the resource files it wants into a scratch folder, then calls registry(),
// then reads the registry's static members. Files have to be in place before that call, because
// the slots are filled during it.
class ResourceRegistryTest : public ::testing::Test {
 protected:
  ResourceRegistryTest() {
    // Registration comes before the reset so that the reset reaches these statics. They outlive a
    // single test, and values left by an earlier one would otherwise show up as filled slots.
    game::register_game_statics();
    engine::StaticState::reset_all();
  }
  ~ResourceRegistryTest() override {
    // The scope was made from the world, so it is released while the world still exists. Both are
    // gone before the scratch folder, which is destroyed with the members afterwards.
    scope_.reset();
    world_.reset();
  }

  // Writes the smallest template the tests need, an object with just a name taken from the last
  // part of the path. "scenario_gameprefabs/Player" becomes Player.json with the name "Player",
  // and the tests recognise a loaded template by that name.
  void write_template(const std::string& path) {
    const fs::path file = root_ / (path + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "{\"name\": \"" << fs::path(path).filename().string() << "\"}";
  }
  // Puts a fixture under another name in the tree, as the slots look for fixed paths. The path is
  // given without an extension; the fixture supplies it. A path can be used once per test, because
  // copying onto an existing file throws.
  void copy(const std::string& fixture, const std::string& path) {
    const fs::path from = kFixtures / fixture;
    const std::string name = from.filename().string();
    // Cuts at the first dot, not the last: "ScalingObjectUI_Anim.anim.json" gives ".anim.json",
    // where the usual extension function would give ".json" and lose the part that marks an
    // animation.
    const fs::path file = root_ / (path + name.substr(name.find('.')));  // ".png", ".anim.json", ...
    fs::create_directories(file.parent_path());
    fs::copy_file(from, file);
  }
  // A world with a store on the tree written so far and a registry object created in it.
  engine::SceneObject& registry() {
    // A second call reuses the world and its store and adds just another registry object, which is
    // what the test of two registries relies on.
    if (!world_) {
      world_ = std::make_unique<engine::World>();
      scope_ = std::make_unique<engine::WorldScope>(*world_);
      auto store = std::make_unique<engine::ResourceStore>(root_, *world_, game::game_components());
      // The plain pointer is taken before the move, after which the world owns the store.
      store_ = store.get();
      world_->add_system(std::move(store));
    }
    engine::SceneObject& object = world_->create_object("00_RESOURCES_REGISTRY");
    // The store must already be in the world here. The tests read the slots straight after this
    // call without a step in between, so adding the component is what fills them.
    object.add<RS_Manager>();
    return object;
  }
  const engine::SceneObject* object(engine::ObjectId id) const { return world_->resolve(id); }

  // Declared before root_, which is initialised from its path; members are initialised in the
  // order of declaration.
  ScratchFolder scratch_;
  const fs::path root_{scratch_.path()};
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::WorldScope> scope_;
  engine::ResourceStore* store_ = nullptr;
};

TEST_F(ResourceRegistryTest, EachSlotHoldsTheAssetAtItsPathOrNothing) {
  write_template("scenario_gameprefabs/Player");
  write_template("scenario_gameprefabs/Rewards_Gold");
  write_template("02_PLAYER_AND_ENEMIES/GUNS_Prefabs/GunPlayer_Light");
  copy("textures/Checker.png", "02_PLAYER_AND_ENEMIES/GUNS_Prefabs/GunPlayer_Middle");  // not a template
  // The file name has an underscore that the slot StageBlackEnding lacks, so a path derived from
  // the slot's name would miss it.
  write_template("04_UI_AND_DISPLAY/UI_Prefabs/Stage_BlackEnding");
  write_template("05_EFFECTS/Prefabs/PlayerShot");
  copy("animations/ScalingObjectUI_Anim.anim.json", "04_UI_AND_DISPLAY/Animations/ScalingObjectUI_Anim");
  copy("textures/Checker.png", "04_UI_AND_DISPLAY/TEXTs/Star_1_UI");
  registry();

  // Two templates were written to the scenario folder, and the dictionary has just those two
  // entries, with no placeholders for the others.
  ASSERT_EQ(RS_Manager::scenario_prefabs_dict.size(), 2u);
  EXPECT_EQ(RS_Manager::scenario_prefabs_dict.at("Player").kind, engine::ResourceKind::Template);
  EXPECT_EQ(RS_Manager::scenario_prefabs_dict.at("Player").object_template->name(), "Player");
  EXPECT_EQ(RS_Manager::scenario_prefabs_dict.count("Rewards_Gold"), 1u);
  ASSERT_NE(object(RS_Manager::GunPlayer_Light), nullptr);
  EXPECT_TRUE(object(RS_Manager::GunPlayer_Light)->is_template());
  // An image lies at this slot's path and nothing at all at the next one's. Both must end up
  // empty, so an asset of the wrong kind is treated like a missing one.
  EXPECT_FALSE(RS_Manager::GunPlayer_Middle);
  EXPECT_FALSE(RS_Manager::CameraBlocker);
  EXPECT_EQ(object(RS_Manager::StageBlackEnding)->name(), "Stage_BlackEnding");
  EXPECT_EQ(object(RS_Manager::PlayerShot)->name(), "PlayerShot");
  ASSERT_NE(RS_Manager::ScalingObject, nullptr);
  ASSERT_NE(RS_Manager::Star_1, nullptr);
  // The stored path is the one used for the lookup, without ".png".
  EXPECT_EQ(RS_Manager::Star_1->path, "04_UI_AND_DISPLAY/TEXTs/Star_1_UI");
  EXPECT_EQ(RS_Manager::Star_0, nullptr);
  EXPECT_FALSE(RS_Manager::StageTextEnding);
}

TEST_F(ResourceRegistryTest, DictionariesKeepEveryKeyEvenWhenTheAssetIsMissing) {
  copy("textures/Checker.png", "01_MODEL/TEXTs/Enemy_Tank_01_D");
  copy("textures/Checker.png", "04_UI_AND_DISPLAY/MainScreen/ArcadeMenuBackground_spr_4");
  copy("textures/Checker.png", "04_UI_AND_DISPLAY/TEXTs/HitCounterBackgroundEffect_spr_0");
  write_template("04_UI_AND_DISPLAY/Tutorial_Displays/Tutorial_Movement");
  copy("audio/Beep_S.wav", "05_EFFECTS/AUDIO/Fanfare_S");
  copy("audio/Beep_S.wav", "05_EFFECTS/AUDIO/PowerUp_HealthCollected_S");
  copy("audio/Beep_S.wav", "05_EFFECTS/AUDIO/StationaryExplosion_S");
  registry();

  // One texture file was written, yet all 53 keys are there.
  EXPECT_EQ(RS_Manager::Textures_Dictionary.size(), 53u);
  ASSERT_NE(RS_Manager::Textures_Dictionary.at("Enemy_Tank_01_D"), nullptr);
  EXPECT_EQ(RS_Manager::Textures_Dictionary.at("Enemy_Tank_01_D")->path, "01_MODEL/TEXTs/Enemy_Tank_01_D");
  // The pair of checks tells a key with an empty value apart from a key that does not exist, for
  // which at() would throw.
  EXPECT_EQ(RS_Manager::Textures_Dictionary.count("Enemy_Tank_02_D"), 1u);
  EXPECT_EQ(RS_Manager::Textures_Dictionary.at("Enemy_Tank_02_D"), nullptr);
  // The numbering of this family starts at 03 in the dictionary, so the first two must not appear
  // even as empty entries.
  EXPECT_EQ(RS_Manager::Textures_Dictionary.count("Enemy_PanzerS_01_D"), 0u);
  EXPECT_EQ(RS_Manager::Textures_Dictionary.count("Enemy_PanzerS_02_D"), 0u);
  EXPECT_EQ(RS_Manager::Textures_Dictionary.count("Enemy_PanzerS_03_D"), 1u);
  EXPECT_EQ(RS_Manager::Textures_Dictionary.count("Obstacle_ConcreteObstacle_05_D"), 1u);

  EXPECT_EQ(RS_Manager::ArcadeBackgrounds_Dictionary.size(), 5u);
  // Key and file name differ here: "ArcadeBackground_4" is read from "ArcadeMenuBackground_spr_4".
  EXPECT_NE(RS_Manager::ArcadeBackgrounds_Dictionary.at("ArcadeBackground_4"), nullptr);
  EXPECT_EQ(RS_Manager::ArcadeBackgrounds_Dictionary.at("ArcadeBackground_0"), nullptr);
  EXPECT_EQ(RS_Manager::HitsCounterBackground_Dictionary.size(), 4u);
  EXPECT_NE(RS_Manager::HitsCounterBackground_Dictionary.at("HitCounterBackgroundEffect_0"), nullptr);
  EXPECT_EQ(RS_Manager::HitsCounterBackground_Dictionary.count("HitCounterBackgroundEffect_3"), 1u);

  EXPECT_EQ(RS_Manager::Tutorial_Dictionary.size(), 8u);
  // The key leaves out the "Tutorial_" that the file name carries.
  EXPECT_EQ(object(RS_Manager::Tutorial_Dictionary.at("Movement"))->name(), "Tutorial_Movement");
  EXPECT_FALSE(RS_Manager::Tutorial_Dictionary.at("Fortress"));
  EXPECT_EQ(RS_Manager::Tutorial_Dictionary.count("EndBarrierPlayer"), 1u);

  EXPECT_EQ(RS_Manager::FXSoundsDictionary.size(), 33u);
  // Keys end in "_Sound" where the files end in "_S".
  EXPECT_NE(RS_Manager::FXSoundsDictionary.at("Fanfare_Sound"), nullptr);
  EXPECT_NE(RS_Manager::FXSoundsDictionary.at("HealthCollected_Sound"), nullptr);  // the two paths that differ
  EXPECT_NE(RS_Manager::FXSoundsDictionary.at("Explosion_Sound"), nullptr);
  EXPECT_EQ(RS_Manager::FXSoundsDictionary.at("Victory_Sound"), nullptr);
  EXPECT_EQ(RS_Manager::FXSoundsDictionary.count("EnemySoldierDies_03_Sound"), 1u);
}

TEST_F(ResourceRegistryTest, TheArghListHoldsThreeEntriesInOrderWhateverIsMissing) {
  // Only the middle one is written. A list that skipped missing entries would move it to position
  // 0, and the checks below would notice.
  write_template("04_UI_AND_DISPLAY/UI_Prefabs/Argh_Animation_1");
  registry();
  ASSERT_EQ(RS_Manager::Arghs_Animations_List.size(), 3u);
  EXPECT_FALSE(RS_Manager::Arghs_Animations_List[0]);
  EXPECT_EQ(object(RS_Manager::Arghs_Animations_List[1])->name(), "Argh_Animation_1");
  EXPECT_FALSE(RS_Manager::Arghs_Animations_List[2]);
}

TEST_F(ResourceRegistryTest, AnEmptyScenarioFolderGivesAnEmptyDictionary) {
  // The folder exists but holds nothing, which is a different case from a tree without the folder.
  fs::create_directories(root_ / "scenario_gameprefabs");
  registry();
  EXPECT_TRUE(RS_Manager::scenario_prefabs_dict.empty());
}

TEST_F(ResourceRegistryTest, ASecondRegistryKeepsTheFirstAndGoesAtTheEndOfItsFrame) {
  write_template("scenario_gameprefabs/Player");
  copy("textures/Checker.png", "01_MODEL/TEXTs/Enemy_Gate_04_D");
  engine::SceneObject& first = registry();
  EXPECT_EQ(RS_Manager::_instance, first.id());
  // Remembered so that the checks after the step can show that the first registry's entries were
  // kept and not loaded again.
  const engine::ObjectId player = RS_Manager::scenario_prefabs_dict.at("Player").object_template->id();
  const auto texture = RS_Manager::Textures_Dictionary.at("Enemy_Gate_04_D");

  engine::SceneObject& second = registry();
  // The id is copied now because the second object no longer exists after the step.
  const engine::ObjectId second_id = second.id();
  EXPECT_EQ(RS_Manager::_instance, first.id());
  // Removal is deferred: the second registry stays alive until the frame ends, though it never
  // takes over _instance.
  EXPECT_TRUE(world_->alive(second_id));
  world_->step(1.0f / 60.0f);
  EXPECT_FALSE(world_->alive(second_id));
  EXPECT_TRUE(world_->alive(first.id()));
  EXPECT_EQ(RS_Manager::scenario_prefabs_dict.at("Player").object_template->id(), player);
  EXPECT_EQ(RS_Manager::Textures_Dictionary.at("Enemy_Gate_04_D"), texture);

  world_->load_scene_now(0);  // the first survives scene loads
  EXPECT_TRUE(world_->alive(first.id()));
}

TEST_F(ResourceRegistryTest, TheStateDumpListsEverySlotAndEntry) {
  copy("textures/Checker.png", "01_MODEL/TEXTs/Enemy_Tank_01_D");
  write_template("04_UI_AND_DISPLAY/Tutorial_Displays/Tutorial_Gold");
  registry();
  StringFields dump;
  engine::StaticState::visit_all(dump);
  // Names in the dump are joined with dots: class, slot, then key. A texture is reported by its
  // path, a missing one by an empty string.
  EXPECT_EQ(dump.names.at("RS_Manager.Textures_Dictionary.Enemy_Tank_01_D"), "01_MODEL/TEXTs/Enemy_Tank_01_D");
  EXPECT_EQ(dump.names.at("RS_Manager.Textures_Dictionary.Enemy_Tank_02_D"), "");
  // Templates and the instance are reported by the name of the object their id leads to, not by a
  // path.
  EXPECT_EQ(dump.names.at("RS_Manager.Tutorial_Dictionary.Gold"), "Tutorial_Gold");
  EXPECT_EQ(dump.names.at("RS_Manager._instance"), "00_RESOURCES_REGISTRY");
  // No files were written for these, so only their presence is checked. List entries use their
  // index as the key, and 2 is the last of three.
  EXPECT_EQ(dump.names.count("RS_Manager.FXSoundsDictionary.Go_Sound"), 1u);
  EXPECT_EQ(dump.names.count("RS_Manager.Arghs_Animations_List.2"), 1u);
  EXPECT_EQ(dump.names.count("RS_Manager.StationaryEnemyExplosion"), 1u);
  EXPECT_EQ(dump.names.count("RS_Manager.Power_sprite"), 1u);
}

}  // namespace
