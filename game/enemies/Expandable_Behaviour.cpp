/*
 * Contacts drive everything after start: the other object's tag decides whether this one is hit,
 * shown or removed. A hit lowers Health, tints the model and books a call that restores the
 * colour; when Health runs out, the reward is spawned and removal is booked with a short delay.
 * Showing and hiding touch only the model, so contacts still arrive while it is hidden.
 */
#include "game/enemies/Expandable_Behaviour.h"

#include "engine/log.h"
#include "engine/world.h"
#include "game/common/instantiate_at.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/enemies/front_trigger.h"
#include "game/enemies/hit_flash.h"
#include "game/enemies/model_parts.h"
#include "game/enemies/show_model.h"
#include "game/stage/ST_Manager.h"

namespace game {

namespace {

constexpr int kDamagePerShot = 20;
constexpr float kRemovalSeconds = 0.1f;

}  // namespace

void Expandable_Behaviour::reflect(engine::FieldVisitor& fields) {
  fields.field("Health", Health);
  fields.field("RewardWhenDies", RewardWhenDies);
}

const engine::Operations& Expandable_Behaviour::operations() const {
  // The delayed call in _getsHurt names its target by string, so this entry must stay equal to the
  // name used there.
  static const auto table = engine::Operations::of<Expandable_Behaviour>({
      {"SetBackColor", &Expandable_Behaviour::SetBackColor},
  });
  return table;
}

void Expandable_Behaviour::on_start() {
  ExpandableGetsUnactive();
  SetStageTexture();
  _ST_ManagersInstance = found_by_name(kStageManagersName);
  // An object that starts beyond the trigger may never touch it, so it is shown at once; this must
  // follow the hiding above or it would be undone.
  if (lies_behind_front_trigger(object())) ExpandableGetsActive();
}

void Expandable_Behaviour::on_contact(engine::SceneObject& other) {
  if (other.compare_tag("ShotsPlayer01")) {
    world().remove(other);
    _getsHurt();
  }
  if (other.compare_tag("StageTriggerBack")) world().remove(object());
  if (other.compare_tag("StageTriggerFront")) ExpandableGetsActive();
}

void Expandable_Behaviour::ExpandableGetsUnactive() { show_model(object(), false); }

void Expandable_Behaviour::ExpandableGetsActive() {
  show_model(object(), true);
  SetStageTexture();
}

// The registry holds stage variants for enemies and obstacles only: a destructible without one
// keeps the look of its template, as designed, and nothing is reported.
void Expandable_Behaviour::SetStageTexture() { _StringToSetTexture = dress_in_stage_texture(object()).key; }

void Expandable_Behaviour::_getsHurt() {
  Health -= kDamagePerShot;
  tint_model(object(), kHitFlashColor);
  invoke("SetBackColor", kHitFlashSeconds);
  // Health may pass below zero, hence the test is not for equality: 50 goes 30, 10, -10 and breaks
  // on the third hit.
  if (Health <= 0) _expandableDies();
}

void Expandable_Behaviour::_expandableDies() {
  // Health stays at or below zero during the removal delay, so a further hit comes back here.
  if (_hasBroken) return;
  _hasBroken = true;
  if (RewardWhenDies) {
    instantiate_at(world(), RewardWhenDies.object->id(), object(), resolved(ST_Manager::RewardsHolder));
  } else {
    engine::warn("Expandable_Behaviour: \"" + object().name() + "\" has no RewardWhenDies; it breaks leaving nothing");
  }
  world().remove(object(), kRemovalSeconds);
}

void Expandable_Behaviour::SetBackColor() { tint_model(object(), kHitRestColor); }

}  // namespace game
