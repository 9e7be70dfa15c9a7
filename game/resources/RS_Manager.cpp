#include "game/resources/RS_Manager.h"

#include "engine/static_state.h"

namespace game {

engine::ObjectId RS_Manager::GunPlayer_Light;
engine::ObjectId RS_Manager::GunPlayer_Middle;
engine::ObjectId RS_Manager::PlayerShot;
engine::ObjectId RS_Manager::FlareLight_Blue;
engine::ObjectId RS_Manager::FlareLight_BulletHit;
engine::ObjectId RS_Manager::FlareLight_Heavy;
engine::ObjectId RS_Manager::Grenade;
engine::ObjectId RS_Manager::HitStainUI;
engine::ObjectId RS_Manager::LowHealthUI;
std::shared_ptr<const engine::Sprite> RS_Manager::Grenade_0;
std::shared_ptr<const engine::Sprite> RS_Manager::Grenade_1;

void RS_Manager::register_statics() {
  // The slots hold assets, not play state: nothing to show, but a reset empties them so a
  // test's templates do not outlive its world.
  engine::StaticState::add("RS_Manager", [](engine::FieldVisitor&) {}, [] {
    GunPlayer_Light = GunPlayer_Middle = PlayerShot = {};
    FlareLight_Blue = FlareLight_BulletHit = FlareLight_Heavy = {};
    Grenade = HitStainUI = LowHealthUI = {};
    Grenade_0 = Grenade_1 = nullptr;
  });
}

}  // namespace game
