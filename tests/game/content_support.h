/*
 * Flattens trees of ObjectNode descriptions into lists of Placed entries and tests nodes by the
 * dynamic type of their components. The helpers read node bodies directly, so a scene can be
 * checked without being loaded into a world. ContentTest hands a ResourceStore to its world and
 * keeps a raw pointer to it, through which scenes are fetched by index and templates by path.
 * BootedContentTest prepares a world but boots nothing until boot is called with a scene number.
 * Both fixtures install in-memory settings in SetUp and reset the platform services in TearDown.
 */
#pragma once
// What the content tests share: the kinds of component a looked-up object must carry, walking a
// scene or template as the engine builds it, and two fixtures: the real resource store
// (ContentTest) and a world booted from the real resource tree (BootedContentTest).
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "engine/audio/audio_source.h"
#include "engine/physics/trigger_volume.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/object_node.h"
#include "engine/resources/resource_store.h"
#include "engine/services/platform_services.h"
#include "engine/settings/memory_settings.h"
#include "engine/standard_systems.h"
#include "engine/static_state.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/boot/game_boot.h"
#include "game/boot/game_components.h"
#include "game/boot/scene_list.h"

namespace content_checks {

using engine::ObjectNode;

// --- Kinds: what a looked-up object must carry ------------------------------------------------

struct Kind {
  const char* name;
  bool (*matches)(const engine::Component&);
};

// The pointer form of dynamic_cast gives null on a mismatch instead of throwing, and a component
// of a type derived from T matches as well.
template <class T>
inline bool is(const engine::Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

// Pairs the spelling of the type with its test, so KIND(engine::Image) is named "engine::Image" in
// a failure message.
#define KIND(T) \
  Kind { #T, &is < T> }

inline const Kind kCanvas = KIND(engine::Canvas);
inline const Kind kRect = KIND(engine::UiRect);
inline const Kind kImage = KIND(engine::Image);
inline const Kind kText = KIND(engine::Text);
inline const Kind kButton = KIND(engine::Button);
inline const Kind kScrollbar = KIND(engine::Scrollbar);
inline const Kind kGroup = KIND(engine::UiGroup);
inline const Kind kVolume = KIND(engine::TriggerVolume);
inline const Kind kCamera = KIND(engine::Camera);
inline const Kind kLight = KIND(engine::DirectionalLight);
inline const Kind kRenderer = KIND(engine::MeshRenderer);
inline const Kind kAudio = KIND(engine::AudioSource);

// Gives the first match in component order, or null. The component still belongs to the node's
// body, so the pointer must not outlive the node.
template <class T>
inline const T* component_of(const ObjectNode& node) {
  for (const auto& component : node.body().components) {
    if (const auto* typed = dynamic_cast<const T*>(component.get())) return typed;
  }
  return nullptr;
}

inline bool has(const ObjectNode& node, const Kind& kind) {
  for (const auto& component : node.body().components) {
    if (kind.matches(*component)) return true;
  }
  return false;
}

inline int count_of(const ObjectNode& node, const Kind& kind) {
  int count = 0;
  for (const auto& component : node.body().components) count += kind.matches(*component) ? 1 : 0;
  return count;
}

// --- Walking a scene or template as the engine builds it ---------------------------------------

// An object of a description, where it sits and whether the world will see it at creation.
struct Placed {
  const ObjectNode* node;
  std::string path;    // "StageCanvas/PadArea/PAD"
  glm::vec3 position;  // the world position, from the parents' positions (no scene object turns them)
  bool active_in_hierarchy;
};

// Appends the node before its children. The recursion reads the local placed and not the last
// element of out, because growing the vector may move its elements.
inline void walk(const ObjectNode& node, const std::string& parent_path, glm::vec3 parent_position, bool parent_active,
                 std::vector<Placed>& out) {
  Placed placed{&node, parent_path.empty() ? node.name : parent_path + "/" + node.name, parent_position + node.position,
                parent_active && node.active};
  out.push_back(placed);
  for (const ObjectNode& child : node.body().children) {
    walk(child, placed.path, placed.position, placed.active_in_hierarchy, out);
  }
}

inline std::vector<Placed> walk_all(const std::vector<ObjectNode>& roots) {
  std::vector<Placed> out;
  for (const ObjectNode& root : roots) walk(root, "", glm::vec3(0.0f), true, out);
  return out;
}

// Follows one path segment per pass, through direct children only, and takes the first child of a
// given name. "A/B" looks for A below the node, then B below A; a missing segment ends the loop
// with null.
inline const ObjectNode* child_of(const ObjectNode& node, const std::string& path) {
  const ObjectNode* at = &node;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const ObjectNode* next = nullptr;
    for (const ObjectNode& child : at->body().children) {
      if (child.name == name) {
        next = &child;
        break;
      }
    }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// --- The content store -------------------------------------------------------------------------

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::add_standard_systems(world);
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
    // The store takes a reference point in the world and the list of component types the game
    // adds; the world becomes its owner two lines below, so the raw pointer has to be taken before
    // the move.
    auto added = std::make_unique<engine::ResourceStore>(HEDGEROW_SOURCE_RESOURCES, world, game::game_components());
    store = added.get();
    world.add_system(std::move(added));
  }
  void TearDown() override { engine::PlatformServices::reset(); }

  std::shared_ptr<const engine::SceneDescription> scene(int index) {
    std::shared_ptr<const engine::SceneDescription> description = store->scene(game::scene_path(index));
    EXPECT_TRUE(description) << store->why_missing(game::scene_path(index), engine::ResourceKind::Scene);
    return description;
  }
  // The checked tree of a template file.
  const ObjectNode* template_node(const std::string& path) {
    // Two things can be missing, the loaded record or its node. Either one records a failure with
    // the store's reason and gives null, which the caller has to check.
    std::string problem;
    const engine::ResourceStore::LoadedTemplate* loaded = store->template_for_data_file(path, problem);
    EXPECT_TRUE(loaded && loaded->node) << path << ": " << problem;
    return loaded && loaded->node ? loaded->node.get() : nullptr;
  }

  engine::World world;
  // Declared after world, so it is built once the world exists and is destroyed before it.
  engine::WorldScope scope{world};
  engine::ResourceStore* store = nullptr;
};

// --- The registry, filled from the real resource tree -----------------------------------------

class BootedContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::add_standard_systems(world);
    engine::PlatformServices::install(std::make_unique<engine::MemorySettings>());
  }
  void TearDown() override {
    // The statics go back to their defaults while the world member is still alive, so the next
    // test does not start from this one's values.
    engine::StaticState::reset_all();
    engine::PlatformServices::reset();
  }
  void boot(int scene) {
    std::string error;
    ASSERT_TRUE(game::boot_game(world, {scene, "", HEDGEROW_SOURCE_RESOURCES}, error)) << error;
  }

  engine::World world;
  engine::WorldScope scope{world};
};

}  // namespace content_checks
