/*
 * Steers the soldier across the lane and turns what touches him into damage and a flash. While the
 * stage runs, a held pad's horizontal anchor becomes a target z, is clamped to the lane, and is
 * then glided toward or taken over exactly; the pull to the centre may shift the result in the
 * same frame. Harmful contacts lead to _getsDamaged, which starts the effects here but leaves the
 * adrenaline to a Player_Manager routine on the stage managers' object. That object is looked up
 * at creation and the "Mesh" child at start, so damage and flashes depend on both steps.
 */
#include "game/player/Player01Behaviour.h"

#include <string>

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/start_routine_on.h"
#include "engine/static_state.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/instantiate_at.h"
#include "game/common/name_holds.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/enemies/ShotEnemy_Explosive.h"
#include "game/player/Player_Manager.h"
#include "game/player/WP_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/shell/comfort_settings.h"
#include "game/stage/ScreenController_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

constexpr float kLaneCentre = -6.86f;
// 9.84 - (-23.35) = 33.19. The value is written out here, so it has to change together with
// _maxLeft and _maxRight.
constexpr float kLaneWidth = 33.19f;  // from the left limit to the right one
constexpr float kBoosterScale = 50.0f;
constexpr float kFirstGlideSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.1f;
// Damage is negative because it is added to the adrenaline as a signed change.
constexpr int kEnemyBulletDamage = -10;
constexpr int kShellExplosionDamage = -50;

// The body is built of several parts under "Mesh"; all of them flash together.
void set_emission_under(const engine::SceneObject& part, const engine::Color& color) {
  for (engine::MeshRenderer* renderer : part.get_all<engine::MeshRenderer>()) {
    renderer->set_color("_EmissionColor", color);
  }
  // Recursion reaches renderers at any depth, so a part nested under another part flashes too.
  for (const engine::SceneObject* child : part.children()) set_emission_under(*child, color);
}

}  // namespace

void Player01Behaviour::reflect(engine::FieldVisitor& fields) {
  fields.field("_firstHorizMovSpeed", _firstHorizMovSpeed);
  fields.field("BlinkColor", BlinkColor);
}

const engine::Operations& Player01Behaviour::operations() const {
  static const auto table = engine::Operations::of<Player01Behaviour>({
      {"SetBackBlinkingColor", &Player01Behaviour::SetBackBlinkingColor},
  });
  return table;
}

void Player01Behaviour::on_create() { _loading_STManagersInstance(); }

void Player01Behaviour::_loading_STManagersInstance() { _ST_ManagersInstance = found_by_name(kStageManagersName); }

void Player01Behaviour::on_start() {
  _loading_MovementParameters_ARCADE_and_ENDLESS();
  WP_Manager::_loading_GunHolder();
  const engine::SceneObject* mesh = object().child("Mesh");
  _Player01_Renderer = mesh ? mesh->id() : engine::ObjectId{};
  // Without the child the id stays empty; steering still works, but _setsEmission finds nothing to
  // colour.
  if (!mesh) engine::warn("Player01Behaviour: \"" + object().name() + "\" has no child \"Mesh\"");
}

void Player01Behaviour::_loading_MovementParameters_ARCADE_and_ENDLESS() {
  _maxRight = 9.84f;
  _maxLeft = -23.35f;
}

void Player01Behaviour::on_update() {
  // Stops both kinds of sideways movement while the stage is not running.
  if (!ST_Manager::StageIsRunning) return;
  PlayerManualMovement();
  // Runs after the manual step, so it starts from the position the finger has just set.
  _ComeBackToCenter_Parabolic();
}

void Player01Behaviour::PlayerManualMovement() {
  if (!ScreenController_Manager::_buttonIsPressed) return;
  const engine::SceneObject* pad = world().resolve(ScreenController_Manager::_rectTransform);
  const engine::UiRect* rect = pad ? pad->get<engine::UiRect>() : nullptr;
  if (!rect) return;
  const float anchor_x = rect->anchor_min.x;
  // The booster has to be computed before the position that adds it, and the limiter has to run
  // before the target is used for movement.
  _horizSpeedBoost(anchor_x);
  _horizPosCalculation(anchor_x);
  _horizLimiter();
  _horizManualMovement();
}

void Player01Behaviour::_horizSpeedBoost(float anchor_x) {
  // Left and right of the middle the pad reaches further than the lane; exactly at the middle
  // the booster keeps its last value.
  if (anchor_x < 0.5f) _horizontalSpeedBooster = (1.0f - anchor_x - 0.5f) * -kBoosterScale;
  if (anchor_x > 0.5f) _horizontalSpeedBooster = (anchor_x - 0.5f) * kBoosterScale;
}

void Player01Behaviour::_horizPosCalculation(float anchor_x) {
  // The anchor maps 0..1 onto the lane and the booster stretches that around the middle. At 0.6
  // the result is 5 + 19.914 - 23.35 = 1.564. The lane's limits are reached at anchors of about
  // 0.3 and 0.7, so the outer parts of the pad give targets beyond the lane, which _horizLimiter
  // cuts back.
  _HorizontalPositioning = _horizontalSpeedBooster + (anchor_x * kLaneWidth + _maxLeft);
}

void Player01Behaviour::_horizLimiter() {
  if (_maxLeft > _HorizontalPositioning) _HorizontalPositioning = _maxLeft;
  if (_HorizontalPositioning > _maxRight) _HorizontalPositioning = _maxRight;
}

void Player01Behaviour::_horizManualMovement() {
  if (_firstHorizMovIsHappening) {
    _firstHorizMov_linear();
    // The flag is read again because the glide may have ended in the call above; in that case the
    // exact position is applied in this same frame.
    if (_firstHorizMovIsHappening) return;
  }
  _setsZ(_HorizontalPositioning);
}

void Player01Behaviour::_firstHorizMov_linear() {
  const float step = _firstHorizMovSpeed * delta_time();
  // Runs once per frame with the pad held, so the counter measures held time and not time since
  // the press.
  _securityCounter += delta_time();
  if (object().position().z < _HorizontalPositioning) {
    _setsZ(object().position().z + step);
    // The glide ends on time, not on arrival. At the default 40 units per second it covers about
    // 20 units in half a second; a finger further away than that is reached by a jump when
    // _horizManualMovement sets the exact position.
    if (_securityCounter >= kFirstGlideSeconds) {
      engine::log("First press RIGHT over");
      _securityCounter = 0.0f;
      _firstHorizMovIsHappening = false;
    }
  }
  // Reads the position afresh, so a step that has just passed the target is taken back at once.
  // Near the target the soldier therefore stays within about one step of it.
  if (object().position().z >= _HorizontalPositioning) {
    _setsZ(object().position().z - step);
    if (_securityCounter >= kFirstGlideSeconds) {
      engine::log("First press LEFT over");
      _securityCounter = 0.0f;
      _firstHorizMovIsHappening = false;
    }
  }
}

void Player01Behaviour::_ComeBackToCenter_Parabolic() {
  if (!PlayerIsMovingToCenter) return;
  if (object().position().z < kLaneCentre) {
    // The correction grows by the frame time and is added whole each frame, so the return speeds
    // up. With frames of 0.02 seconds the first moves are 0.02, 0.04 and 0.06 units.
    _horizCorrectorFloat += delta_time();
    _setsZ(object().position().z + _horizCorrectorFloat);
    // Crossing the centre, not landing on it, ends the return, since a growing step will rarely
    // hit the exact value.
    if (object().position().z > kLaneCentre) {
      _horizCorrectorFloat = 0.0f;
      PlayerIsMovingToCenter = false;
    }
  }
  if (object().position().z > kLaneCentre) {
    _horizCorrectorFloat -= delta_time();
    _setsZ(object().position().z + _horizCorrectorFloat);
    if (object().position().z < kLaneCentre) {
      _horizCorrectorFloat = 0.0f;
      PlayerIsMovingToCenter = false;
    }
  }
}

void Player01Behaviour::on_contact(engine::SceneObject& other) {
  if (name_holds(other.name(), "ShotEnemy_00")) {
    // The bullet is removed even when the stage is not running; it just costs nothing then.
    if (ST_Manager::StageIsRunning) _getsDamaged(kEnemyBulletDamage);
    world().remove(other);
  }
  if (name_holds(other.name(), "ShotEnemy_01") || name_holds(other.name(), "ShotEnemy_02")) {
    // Touching a shell costs no adrenaline in itself. It sets the shell off, and the damage comes
    // from contact with the explosion, handled below.
    if (auto* shell = other.get<ShotEnemy_Explosive>()) shell->_dies();
  }
  if (name_holds(other.name(), "ShotEnemyExplosion") && ST_Manager::StageIsRunning) _getsDamaged(kShellExplosionDamage);
}

void Player01Behaviour::_getsDamaged(int _incomingDamage) {
  UI_Manager::EffectToUI(RS_Manager::HitStainUI, {}, {}, UI_Manager::StageCanvas, UI_Manager::StageCanvasEffectsHolder);
  AUD_Manager::PlayStageSound("PlayerGetsHit_Sound", AUD_Manager::PlayerDamageSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
  buzz_for_soldier_hit();
  instantiate_at(world(), RS_Manager::FlareLight_Heavy, object());
  _blinksWhenDamaged();
  // The routine belongs to Player_Manager and not to the soldier, because the hit may remove the
  // soldier while the adrenaline bar's flash still has to finish.
  engine::start_routine_on(part_of<Player_Manager>(_ST_ManagersInstance), &Player_Manager::PlayerHitIEnumerator,
                           static_cast<float>(_incomingDamage));
  UI_Manager::PopUpHealthMinusOnUI(_incomingDamage, object().id());
}

void Player01Behaviour::_blinksWhenDamaged() {
  _setsEmission(BlinkColor);
  invoke("SetBackBlinkingColor", kBlinkSeconds);
}

// Black emission means no glow, which ends the flash whatever BlinkColor was.
void Player01Behaviour::SetBackBlinkingColor() { _setsEmission({0.0f, 0.0f, 0.0f, 1.0f}); }

void Player01Behaviour::_setsEmission(const engine::Color& color) {
  if (const engine::SceneObject* mesh = world().resolve(_Player01_Renderer)) set_emission_under(*mesh, color);
}

void Player01Behaviour::LaunchesGrenade() {
  // Makes no check of its own: GrenadeIsBeenThrown has already tested that a grenade is ready and
  // the soldier is on the stage.
  instantiate_at(world(), RS_Manager::Grenade, object(), world().resolve(ST_Manager::ShotsHolder));
}

void Player01Behaviour::_setsZ(float z) {
  // Keeps x and y as they are, so steering does not disturb the forward movement given from
  // elsewhere.
  glm::vec3 position = object().position();
  position.z = z;
  object().set_position(position);
}

HEDGEROW_REGISTER_STATICS(Player01Behaviour, PLAYER01BEHAVIOUR_STATICS)

}  // namespace game
