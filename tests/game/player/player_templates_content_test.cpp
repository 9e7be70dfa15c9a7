// The soldier's and the player guns' templates carry the tags, parts and children their code uses.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/player/Player01Behaviour.h"
#include "tests/game/content_support.h"

namespace {

using namespace content_checks;

// --- Templates --------------------------------------------------------------------------------

TEST_F(ContentTest, TheSoldierCarriesItsTagBodyAndRifle) {
  const ObjectNode* soldier = template_node("scenario_gameprefabs/Player");
  ASSERT_TRUE(soldier);
  EXPECT_EQ(soldier->name, "Player");
  EXPECT_EQ(soldier->tag, "Player01");
  EXPECT_TRUE(has(*soldier, KIND(game::Player01Behaviour)));
  EXPECT_EQ(count_of(*soldier, kVolume), 1) << "one volume: every contact counts once";
  EXPECT_FLOAT_EQ(soldier->position.z, -6.755f) << "placed in the middle of the lane";
  const ObjectNode* body = child_of(*soldier, "Mesh");
  ASSERT_TRUE(body);
  EXPECT_TRUE(has(*body, kRenderer)) << "the renderer that flashes when hit";
  const ObjectNode* holder = child_of(*soldier, "GunHolder");
  ASSERT_TRUE(holder);
  // Fatal on purpose: front() two lines below needs a non-empty list, and a failed ASSERT leaves
  // the test before reaching it.
  ASSERT_EQ(holder->body().children.size(), 1u) << "the soldier starts with one gun";
  const ObjectNode& rifle = holder->body().children.front();
  // A contained name is enough here, so the rifle's node may carry extra text around
  // "GunPlayer_Light".
  EXPECT_TRUE(contains(rifle.name, "GunPlayer_Light"));
  EXPECT_EQ(rifle.tag, "PlayerGun");
  EXPECT_TRUE(child_of(rifle, "ShotSpawn"));
  // walk() gathers the soldier's tree into one flat list, and the loop adds one for each entry
  // with a renderer. The check is a lower bound, so adding primitives keeps it passing, while
  // dropping below ten fails.
  int parts = 0;
  std::vector<Placed> all;
  walk(*soldier, "", glm::vec3(0.0f), true, all);
  for (const Placed& p : all) parts += has(*p.node, kRenderer) ? 1 : 0;
  EXPECT_GE(parts, 10) << "a soldier made of primitives: helmet, head, body, arms, legs, rifle";
}

TEST_F(ContentTest, PlayerGunsCarryTheirTagNameAndShotSpawn) {
  // Both guns go through the same checks, so the failure messages carry the gun's name. A template
  // that isn't found ends the whole test, and the guns after it go unchecked.
  for (const char* gun : {"GunPlayer_Light", "GunPlayer_Middle"}) {
    const ObjectNode* node = template_node(std::string("02_PLAYER_AND_ENEMIES/GUNS_Prefabs/") + gun);
    ASSERT_TRUE(node) << gun;
    EXPECT_EQ(node->tag, "PlayerGun") << gun;
    EXPECT_TRUE(contains(node->name, gun));
    EXPECT_TRUE(child_of(*node, "ShotSpawn")) << gun;
  }
}

}  // namespace
