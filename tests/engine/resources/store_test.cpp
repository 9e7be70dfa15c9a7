/*
 * Checks what a ResourceStore hands out for resource paths, which are relative to its root and
 * carry no file ending. A path that names nothing gives an empty result in silence, while a file
 * that is there but cannot be read gives an empty result and one log line. Loaded assets are kept
 * and shared, so several checks compare pointers rather than contents. Each test makes its own
 * ResourceWorld, which gives it a store with nothing loaded and an empty captured log.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/resources/resource_files.h"
#include "resources_test_support.h"

namespace {

using engine::ResourceKind;
using resources_test::ResourceWorld;

TEST(ResourceStore, MissingOrUnsafePathsGiveEmptyResultsAndNoLogLine) {
  ResourceWorld fixture;
  engine::ResourceStore& store = *fixture.store;
  // Several of these would reach the real Checker.png if simply joined to the root and given its
  // ending: "../resources/textures/Checker" leads out of the fixture folder and straight back in.
  // They must be refused for their form, not because no file is found.
  const std::vector<std::string> paths = {
      "textures/Nothing_Here",
      "nowhere/Checker",
      "",
      "textures/",
      "/textures/Checker",
      "textures//Checker",
      "../resources/textures/Checker",
      "textures/./Checker",
      "textures/Checker.png",
      "textures\\Checker",
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    EXPECT_EQ(store.texture(path), nullptr);
    EXPECT_EQ(store.sprite(path), nullptr);
    EXPECT_EQ(store.audio_clip(path), nullptr);
    EXPECT_EQ(store.animation(path), nullptr);
    EXPECT_EQ(store.object_template(path), nullptr);
    EXPECT_EQ(store.scene(path), nullptr);
    EXPECT_FALSE(store.load(path));
  }
  // Asking for something that is not there is no error, so nothing is logged; the reason is still
  // available from why_missing.
  EXPECT_TRUE(fixture.log.empty());
  EXPECT_EQ(store.why_missing("textures/Nothing_Here", ResourceKind::Texture), "no texture \"textures/Nothing_Here\"");
}

TEST(ResourceStore, EachAssetLoadsOnceAndIsShared) {
  ResourceWorld fixture;
  engine::ResourceStore& store = *fixture.store;
  const auto texture = store.texture("textures/Checker");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(store.texture("textures/Checker"), texture);
  const auto sprite = store.sprite("textures/Checker");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(store.sprite("textures/Checker"), sprite);
  // The sprite is made on the texture already loaded, not on a second copy, and its rectangle
  // covers the whole picture of 2 by 2 pixels.
  EXPECT_EQ(sprite->texture, texture);
  EXPECT_EQ(sprite->rect, glm::vec4(0.0f, 0.0f, 2.0f, 2.0f));
  EXPECT_EQ(store.audio_clip("audio/Beep_S"), store.audio_clip("audio/Beep_S"));

  engine::SceneObject* gun = store.object_template("prefabs/Gun");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(store.object_template("prefabs/Gun"), gun);
  EXPECT_EQ(store.load("prefabs/Gun").object_template, gun);
  // The gun's reference to the shot template and the shot's own load are the same object.
  EXPECT_EQ(gun->get<resources_test::Probe>()->shot.object, store.object_template("prefabs/Shot"));
  // Sharing reaches through templates too: the material of the shot points to the same texture
  // that was loaded by path.
  EXPECT_EQ(store.object_template("prefabs/Shot")->get<engine::MeshRenderer>()->material.main_texture, texture);
}

// A texture read from a file holds its file's name and its size, not pixels; reading and
// decoding them is left to whoever draws it.
TEST(ResourceStore, ATextureHoldsItsFileAndSizeButNoPixels) {
  ResourceWorld fixture;
  const auto texture = fixture.store->texture("textures/Checker");
  ASSERT_NE(texture, nullptr);
  EXPECT_TRUE(texture->pixels.empty());
  EXPECT_EQ(std::filesystem::path(texture->file),
            std::filesystem::path(resources_test::fixture_root()) / "textures/Checker.png");
  EXPECT_EQ(texture->width, 2);
  EXPECT_EQ(texture->height, 2);
  // Decoding on request gives 2 x 2 pixels of 4 values each, 16 in all.
  EXPECT_EQ(engine::decoded_pixels(*texture).size(), 16u);
}

// A clip read from a file holds its file's name, format and length; its samples, decoded to
// check the file, are not kept.
TEST(ResourceStore, AClipHoldsItsFileFormatAndLengthButNoSamples) {
  ResourceWorld fixture;
  const auto clip = fixture.store->audio_clip("audio/Beep_S");
  ASSERT_NE(clip, nullptr);
  // Capacity rather than size: a vector that was merely cleared is empty but still holds its
  // memory.
  EXPECT_EQ(clip->samples.capacity(), 0u);
  EXPECT_EQ(std::filesystem::path(clip->file),
            std::filesystem::path(resources_test::fixture_root()) / "audio/Beep_S.wav");
  EXPECT_EQ(clip->sample_rate, 8000);
  EXPECT_EQ(clip->sample_count(), 800u);
  // 800 samples at 8000 a second last 0.1 seconds.
  EXPECT_FLOAT_EQ(clip->length_seconds(), 0.1f);
  EXPECT_EQ(engine::decoded_samples(*clip).size(), 800u);
}

TEST(ResourceStore, TemplatesAreNamedAfterTheirFileAndNeverRun) {
  ResourceWorld fixture;
  engine::SceneObject* shot = fixture.store->object_template("prefabs/Shot");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->name(), "Shot");
  EXPECT_TRUE(shot->is_template());
  // The template exists in the store, but a lookup by name in the world must not find it; only an
  // instantiated copy joins the world.
  EXPECT_EQ(fixture.world.find("Shot"), nullptr);
  EXPECT_EQ(fixture.world.instantiate(*shot).name(), "Shot(Clone)");
}

TEST(ResourceStore, UntypedLoadGivesTheKindFound) {
  ResourceWorld fixture;
  struct Case {
    const char* path;
    ResourceKind kind;
  };
  // load is not told a kind, so it reports what it found. Where a template and a texture share a
  // path the template wins, and a file that cannot be read gives None.
  const Case cases[] = {
      {"prefabs/Shot", ResourceKind::Template},    {"textures/Checker", ResourceKind::Texture},
      {"audio/Chord_S", ResourceKind::AudioClip},  {"animations/ScalingObjectUI_Anim", ResourceKind::Animation},
      {"scenario/D_Twin", ResourceKind::Template},  // a template and a texture share the name
      {"scenario/Level", ResourceKind::None},       // scenes are no asset
      {"textures/Broken", ResourceKind::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const engine::Asset asset = fixture.store->load(c.path);
    EXPECT_EQ(asset.kind, c.kind);
    // Path and name are filled in even when the kind is None, so a caller can still say what it
    // asked for.
    EXPECT_EQ(asset.path, c.path);
    EXPECT_EQ(asset.name, std::string(engine::resource_name(c.path)));
  }
  const engine::Asset animation = fixture.store->load("animations/ScalingObjectUI_Anim");
  ASSERT_NE(animation.animation, nullptr);
  EXPECT_FLOAT_EQ(animation.animation->length_seconds, 0.75f);
}

TEST(ResourceStore, FolderLoadListsItsAssetsSortedByName) {
  ResourceWorld fixture;
  // The trailing slash is optional here, though a path to a single asset may not end in one.
  for (const char* folder : {"scenario", "scenario/"}) {
    SCOPED_TRACE(folder);
    const std::vector<engine::Asset> assets = fixture.store->load_folder(folder);
    std::vector<std::string> listed;
    for (const engine::Asset& asset : assets) {
      // The kind is listed beside the name because D_Twin appears twice: a folder load gives both
      // assets, where load gives just the template.
      listed.push_back(asset.name + ":" + engine::resource_kind_name(asset.kind));
      // For "scenario/" this also shows that the slash is not doubled in the paths of the assets.
      EXPECT_EQ(asset.path, "scenario/" + asset.name);
    }
    // Byte order: capitals first; the scene file and the text file are no assets.
    EXPECT_EQ(listed, (std::vector<std::string>{"A_Box:template", "B_Picture:texture", "C_Sound:audio clip",
                                                "D_Twin:template", "D_Twin:texture", "a_lower:template"}));
  }
  // A folder load and a load by path give the same object.
  EXPECT_EQ(fixture.store->load_folder("scenario")[0].object_template,
            fixture.store->object_template("scenario/A_Box"));
  EXPECT_TRUE(fixture.store->load_folder("no_such_folder").empty());
  // This path leads back to the fixture folder, which does hold assets, so the empty list comes
  // from refusing "..".
  EXPECT_TRUE(fixture.store->load_folder("../resources").empty());
}

TEST(ResourceStore, FolderLoadListsABrokenFileAsEmpty) {
  ResourceWorld fixture;
  const std::vector<engine::Asset> assets = fixture.store->load_folder("textures");
  // The file that cannot be read keeps its place in the list, with its name and kind None, so the
  // count still matches the files.
  ASSERT_EQ(assets.size(), 2u);
  EXPECT_EQ(assets[0].name, "Broken");
  EXPECT_EQ(assets[0].kind, ResourceKind::None);
  EXPECT_EQ(assets[1].name, "Checker");
  EXPECT_EQ(assets[1].kind, ResourceKind::Texture);
}

TEST(ResourceStore, ABrokenFileIsEmptyAndLoggedOnceWithItsFileAndProblem) {
  ResourceWorld fixture;
  struct Case {
    const char* path;
    ResourceKind kind;
    const char* file;
    const char* problem;
  };
  const Case cases[] = {
      {"textures/Broken", ResourceKind::Texture, "textures/Broken.png", "not a readable PNG image"},
      {"audio/Truncated_S", ResourceKind::AudioClip, "audio/Truncated_S.wav", "truncated: the \"data\" chunk"},
      {"prefabs/Unknown_Field", ResourceKind::Template, "prefabs/Unknown_Field.json", "unknown field \"radiuss\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Each case expects exactly one line, so lines from the case before must go first.
    fixture.log.clear();
    EXPECT_FALSE(fixture.store->load_as(c.path, c.kind));
    // The failure is remembered: the second request is empty again but adds no second log line.
    EXPECT_FALSE(fixture.store->load_as(c.path, c.kind));
    ASSERT_EQ(fixture.log.size(), 1u);
    EXPECT_EQ(fixture.log[0].rfind(fixture.store->root().string() + "/" + c.file + ": ", 0), 0u) << fixture.log[0];
    EXPECT_NE(fixture.log[0].find(c.problem), std::string::npos) << fixture.log[0];
    // why_missing returns the logged line word for word, so the reason can be had again without
    // another line in the log.
    EXPECT_EQ(fixture.store->why_missing(c.path, c.kind), fixture.log[0]);
  }
}

}  // namespace
