/*
 * Runs a pickup from its start step to its removal, with fragments of the object's name choosing
 * both the stored amounts and the reaction to a touch. The start step stores the id of the stage
 * managers' object, through which a touch later reaches Player_Manager and UI_Manager. Spin and
 * colour pulse advance every frame and share no state with the reward path. Rewards that take time
 * run as routines on a manager or on the pop-up instead of on the pickup, which is removed in the
 * same contact.
 */
#include "game/player/Rewards_Behaviour.h"

#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/start_routine_on.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/name_holds.h"
#include "game/common/object_handles.h"
#include "game/common/stage_managers.h"
#include "game/player/Player_Manager.h"
#include "game/player/WP_Manager.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/ui/PopUpMotion_Behaviour.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

constexpr float kSpinDegreesPerSecond = 120.0f;
constexpr float kPulseHalfSeconds = 0.5f;
constexpr float kMachineGunGold = 750.0f;
constexpr float kPopUpSpeed = 2.0f;
constexpr float kPopUpScale = 1.5f;

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kPowerOrange{1.0f, 0.5f, 0.0f, 1.0f};

// A negative amount darkens. Nothing is clamped, so a later step of the opposite sign restores the
// exact shade; alpha is forced to 1.
engine::Color brightened(engine::Color color, float amount) {
  return {color.r + amount, color.g + amount, color.b + amount, 1.0f};
}

}  // namespace

void Rewards_Behaviour::on_start() {
  _ST_ManagersInstance = found_by_name(kStageManagersName);
  glm::vec3 euler = object().local_euler();
  // A random whole-degree heading keeps neighbouring pickups from turning in step.
  euler.y = static_cast<float>(world().random().range(0, 360));
  object().set_local_euler(euler);
  GetsLighted = true;
  GetsLightedCounter = 0.0f;
  _setsRewardValues();
}

// The checks are separate ifs, so a name holding two fragments ends with the later block's values.
// A kind without a block, such as "DoubleShoot", keeps the defaults from the class.
void Rewards_Behaviour::_setsRewardValues() {
  const std::string& name = object().name();
  if (name_holds(name, "AdrenalineBox")) {
    AdrenalineReward = 10;
    GoldReward = 0;
  }
  if (name_holds(name, "Gold")) {
    AdrenalineReward = 0;
    GoldReward = 100;
  }
  if (name_holds(name, "MachineGun")) {
    AdrenalineReward = 0;
    GoldReward = 0;
  }
  if (name_holds(name, "Power")) {
    AdrenalineReward = 0;
    GoldReward = 0;
    PowerReward = 5;
  }
}

void Rewards_Behaviour::on_update() {
  glm::vec3 euler = object().local_euler();
  // Scaling by the frame time keeps the speed independent of the frame rate: at 60 frames a second
  // this adds 2 degrees a frame.
  euler.y += kSpinDegreesPerSecond * delta_time();
  object().set_local_euler(euler);
  _pulses();
}

// The colour swings by about 2.5 per channel, above 1 as well, every half second.
void Rewards_Behaviour::_pulses() {
  auto* renderer = object().get<engine::MeshRenderer>();
  if (!renderer) return;
  const float step = IncreasingColorValue * delta_time();
  if (GetsLighted) {
    renderer->set_color("_Color", brightened(renderer->get_color("_Color"), step));
    GetsLightedCounter += delta_time();
    if (GetsLightedCounter < kPulseHalfSeconds) return;
    GetsLighted = false;  // and the dimming starts in this same frame
  }
  // Colour and counter move together in both halves, so the brightening so far is
  // IncreasingColorValue times the counter. With frames of 0.25 s the step is 1.25: frame one adds
  // it, frame two adds it and takes it off again, frame three takes off the rest and the counter
  // is back at 0.
  GetsLightedCounter -= delta_time();
  renderer->set_color("_Color", brightened(renderer->get_color("_Color"), -step));
  if (GetsLightedCounter <= 0.0f) GetsLighted = true;
}

void Rewards_Behaviour::on_contact(engine::SceneObject& other) {
  if (other.compare_tag("StageTriggerBack")) {
    world().remove(object());
    return;
  }
  if (!other.compare_tag("Player01")) return;
  const std::string& name = object().name();
  const bool tutorials_shown = !is_fortress_stage();
  if (name_holds(name, "AdrenalineBox")) {
    // Four kinds share this clip and differ by pitch: 1.0 here, about 1.15 for power, 1.3 for the
    // machine gun and 1.6 to 1.7 for double shooting.
    _playsSound("HealthCollected_Sound", 1.0f, 1.0f);
    UI_Manager::PopUpScoreOnUI(AdrenalineReward, object().id());
    engine::start_routine_on(part_of<Player_Manager>(_ST_ManagersInstance),
                             &Player_Manager::ArenalineBoxCollectedIEnumerator, static_cast<float>(AdrenalineReward));
    world().remove(object());
  }
  if (name_holds(name, "Gold")) {
    if (!Tarvo_GameManager::Tutorial_Gold_isBeenPlayed && tutorials_shown) ST_Manager::Tutorial_Starts("Gold");
    _playsSound("RewardCollected_Sound", 1.0f, 1.0f);
    // The amount travels as this text, so changing what gold pays means changing the string, not
    // GoldReward.
    _flies("Gold", "+100", kWhite, UI_Manager::GoldPopUpReciever_RT, kBlack, 1.0f);
    world().remove(object());
  }
  if (name_holds(name, "MachineGun")) {
    _playsSound("HealthCollected_Sound", 1.3f, 1.32f);
    // Replaces the current gold instead of adding to it, and is done here because
    // Set_Machinegun_AsCurrentGun leaves the gold alone.
    Player_Manager::GoldInt_Current = kMachineGunGold;
    WP_Manager::Set_Machinegun_AsCurrentGun();
    engine::start_routine_on(part_of<UI_Manager>(_ST_ManagersInstance), &UI_Manager::WeaponAnnouncement_showsIE);
    world().remove(object());
  }
  if (name_holds(name, "Power")) {
    _playsSound("HealthCollected_Sound", 1.14f, 1.15f);
    if (!Tarvo_GameManager::Tutorial_power_isBeenPlayed && tutorials_shown) ST_Manager::Tutorial_Starts("Power");
    _flies("Power", "+5", kPowerOrange, UI_Manager::Power_Reviever_RT, kWhite, 0.4f);
    world().remove(object());
  }
  if (name_holds(name, "DoubleShoot")) {
    _playsSound("HealthCollected_Sound", 1.6f, 1.7f);
    Player_Manager::DoubleShootGetsActive();
    world().remove(object());
  }
}

void Rewards_Behaviour::_flies(const char* type, const char* value, const engine::Color& color,
                               engine::ObjectId receiver, const engine::Color& outline, float vertical_icon_scale) {
  const engine::SceneObject* original = world().resolve(RS_Manager::NumbersPopUpMotion);
  // Without the template no pop-up starts, yet on_contact still removes the pickup.
  if (!original) return;
  engine::SceneObject& pop_up = world().instantiate(*original, resolved(UI_Manager::StageCanvasEffectsHolder));
  engine::set_parent_keeping_screen_position(pop_up, resolved(UI_Manager::StageCanvasHealthBarsHolder));
  engine::start_routine_on(pop_up.get<PopUpMotion_Behaviour>(), &PopUpMotion_Behaviour::PopUpMotion_AnimationIE, type,
                           value, color, object().id(), receiver, kPopUpSpeed, kPopUpScale, outline,
                           vertical_icon_scale);
}

void Rewards_Behaviour::_playsSound(const char* key, float pitch_min, float pitch_max) {
  AUD_Manager::PlayStageSound(key, AUD_Manager::PowerUpsRewardsSpeaker, pitch_min, pitch_max, 0.0f, 0.0f);
}

}  // namespace game
