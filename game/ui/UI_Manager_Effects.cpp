// UI_Manager: stage texts, effects, camera shake and pop-ups.
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game/common/object_handles.h"
#include "game/common/screen_point.h"
#include "game/resources/AUD_Manager.h"
#include "game/resources/RS_Manager.h"
#include "game/stage/ST_Manager.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {

constexpr float kWordShownSeconds = 0.4f;
constexpr float kWordGapSeconds = 0.3f;
constexpr int kBossWarningPulses = 6;
constexpr float kBossWarningFadePerSecond = 2.5f;
constexpr float kShakeSeconds = 0.08f;
constexpr float kShakeReach = 0.5f;  // of the multiplier, either way

// A copy of the template under parent (at the scene's root when parent is gone), or nullptr
// when the template slot is empty.
engine::SceneObject* made(engine::ObjectId template_id, engine::ObjectId parent) {
  engine::World* world = engine::World::current();
  const engine::SceneObject* original = world ? world->resolve(template_id) : nullptr;
  return original ? &world->instantiate(*original, world->resolve(parent)) : nullptr;
}

// Sets the label of the template's child (its root's own for an empty path); every later copy
// of the template shows it.
void set_template_text(engine::ObjectId template_id, const char* child, const std::string& text) {
  engine::SceneObject* original = resolved(template_id);
  engine::SceneObject* holder = original && *child ? original->child(child) : original;
  if (auto* label = holder ? holder->get<engine::Text>() : nullptr) label->text = text;
}

// A copy of the template under the effects holder, over the place on the screen where the
// object at position_on_stage shows.
engine::ObjectId pop_up_over(engine::ObjectId template_id, engine::ObjectId position_on_stage) {
  engine::SceneObject* pop_up = made(template_id, UI_Manager::StageCanvasEffectsHolder);
  if (!pop_up) return {};
  const engine::SceneObject* over = resolved(position_on_stage);
  auto* rect = pop_up->get<engine::UiRect>();
  if (over && rect) {
    if (const auto place = screen_point(*over)) rect->set_screen_position(*place);
  }
  return pop_up->id();
}

void play_ui_sound(const char* key) {
  AUD_Manager::PlayStageSound(key, AUD_Manager::UISoundsSpeaker, 1.0f, 1.0f, 0.0f, 0.0f);
}

void set_image_alpha(engine::ObjectId object, float alpha) { tint(object, {1.0f, 1.0f, 1.0f, alpha}); }

// Moves the object along world z only.
void nudge_depth(engine::ObjectId object, float distance) {
  engine::SceneObject* moved = resolved(object);
  if (!moved) return;
  glm::vec3 position = moved->position();
  position.z += distance;
  moved->set_position(position);
}

}  // namespace

// --- Stage titles and captions ---------------------------------------------------------

void UI_Manager::_stageText_initialization() {
  set_template_text(RS_Manager::StageTextInitialitation, "Text", ST_Manager::CurrentStageName);
  made(RS_Manager::StageBlackIntro, StageCanvas);
  made(RS_Manager::StageTextInitialitation, StageCanvas);
}

void UI_Manager::_stageText_ending() {
  set_template_text(RS_Manager::StageTextEnding, "Text", ST_Manager::CurrentStageName + " CLEAR");
}

void UI_Manager::TextFadeInOut_Effect(const std::string& TextToShow) {
  set_template_text(RS_Manager::TextFadeInOut_Effect, "", TextToShow);
  made(RS_Manager::TextFadeInOut_Effect, StageCanvas);
}

void UI_Manager::BlackIntroToFadeOut_Effect() { made(RS_Manager::StageBlackIntro, StageCanvas); }

void UI_Manager::EffectToUI(engine::ObjectId Element0, engine::ObjectId Element1, engine::ObjectId Element2,
                            engine::ObjectId Canvas, engine::ObjectId Parent) {
  for (const engine::ObjectId element : {Element0, Element1, Element2}) {
    if (engine::SceneObject* shown = made(element, Canvas)) {
      engine::set_parent_keeping_screen_position(*shown, resolved(Parent));
    }
  }
}

void UI_Manager::WaveWarning(const std::string& _textToDisplay) {
  set_template_text(RS_Manager::WaveWarning, "Text", _textToDisplay);
  made(RS_Manager::WaveWarning, StageCanvas);
}

// --- Word flashes and the boss warning -------------------------------------------------

void UI_Manager::GoEffect(int times) { start_routine(GoEffectIE(times)); }

engine::Routine UI_Manager::GoEffectIE(int times) {
  return _wordFlashIE(RS_Manager::Go_UI, "Go_UI", "Go_Sound", times);
}

void UI_Manager::AttackEffect(int times) { start_routine(Attackeffect(times)); }

engine::Routine UI_Manager::Attackeffect(int times) {
  return _wordFlashIE(RS_Manager::Attack_UI, "Attack_UI", "Attack_Sound", times);
}

void UI_Manager::DontFallBackEffect(int times) { start_routine(DontFallBackEffectIE(times)); }

engine::Routine UI_Manager::DontFallBackEffectIE(int times) {
  return _wordFlashIE(RS_Manager::DontFallBack_UI, "DontFallBack_UI", "Attack_Sound", times);
}

void UI_Manager::DontLetThemThroughEffect(int times) { start_routine(DontLetThemThroughEffectIE(times)); }

engine::Routine UI_Manager::DontLetThemThroughEffectIE(int times) {
  return _wordFlashIE(RS_Manager::DontLetThemThrough_UI, "DontLetThemThrough_UI", "Attack_Sound", times);
}

// Two flashes of one kind at once remove whichever instance the tag finds first, so one of
// them may end the other's word early.
engine::Routine UI_Manager::_wordFlashIE(engine::ObjectId word, const char* tag, const char* sound, int times) {
  for (int i = 0; i < times; ++i) {
    made(word, StageCanvasEffectsHolder);
    play_ui_sound(sound);
    co_await engine::wait_seconds(kWordShownSeconds);
    if (engine::SceneObject* shown = world().find_with_tag(tag)) world().remove(*shown);
    co_await engine::wait_seconds(kWordGapSeconds);
  }
}

void UI_Manager::BossIncomingEffect() { start_routine(BossIncomingEffectIE()); }

engine::Routine UI_Manager::BossIncomingEffectIE() {
  set_image_alpha(RS_Manager::BossIncoming_UI, 0.0f);  // every copy starts transparent
  made(RS_Manager::BossIncoming_UI, StageCanvasEffectsHolder);
  const engine::SceneObject* found = world().find_with_tag("BossIncoming_UI");
  const engine::ObjectId warning = found ? found->id() : engine::ObjectId{};
  for (int pulse = 0; pulse < kBossWarningPulses; ++pulse) {
    play_ui_sound("BossIncoming_Sound");
    float v = 0.0f;
    do {
      v += kBossWarningFadePerSecond * delta_time();
      set_image_alpha(warning, v);
      co_await engine::next_frame();
    } while (v <= 1.0f);
    while (v >= 0.0f) {
      v -= kBossWarningFadePerSecond * delta_time();
      set_image_alpha(warning, v);
      co_await engine::next_frame();
    }
  }
  if (engine::SceneObject* shown = resolved(warning)) world().remove(*shown);
}

// --- Camera shake ----------------------------------------------------------------------

void UI_Manager::_cameraShake(float _shakeMultipiyer) { start_routine(_cameraShakeIE(_shakeMultipiyer)); }

// Only the depth moves, and back by the same amount: the camera's run along x goes on, and
// overlapping shakes each undo their own offset.
engine::Routine UI_Manager::_cameraShakeIE(float _shakeMultipiyer) {
  const float offset = world().random().range(-kShakeReach, kShakeReach) * _shakeMultipiyer;
  nudge_depth(ST_Manager::MainCamera, offset);
  co_await engine::wait_seconds(kShakeSeconds);
  nudge_depth(ST_Manager::MainCamera, -offset);
}

// --- Pop-ups ---------------------------------------------------------------------------

void UI_Manager::PopUpScoreOnUI(int IncomingScore, engine::ObjectId PositionOnStage) {
  std::string score = "+";
  score += std::to_string(IncomingScore);
  set_template_text(RS_Manager::AdrenalinePlusUI, "", score);
  pop_up_over(RS_Manager::AdrenalinePlusUI, PositionOnStage);
}

void UI_Manager::PopUpHealthMinusOnUI(int IncomingDamage, engine::ObjectId PlayerPositionOnStage) {
  set_template_text(RS_Manager::AdrenalineMinusUI, "", std::to_string(IncomingDamage));
  pop_up_over(RS_Manager::AdrenalineMinusUI, PlayerPositionOnStage);
}

void UI_Manager::PopUpMinusArcadeCoin() { made(RS_Manager::MinusOneArcadeCoin, StageCanvas); }

void UI_Manager::BoomPopUp(engine::ObjectId PositionOnStage) {
  Boom_Animation_inst = pop_up_over(RS_Manager::Boom_Animation, PositionOnStage);
}

void UI_Manager::ArghPopUp(engine::ObjectId PositionOnStage) {
  const int kinds = static_cast<int>(RS_Manager::Arghs_Animations_List.size());
  if (kinds == 0) return;
  const int drawn = engine::World::current()->random().range(0, kinds);
  Argh_Animation_inst = pop_up_over(RS_Manager::Arghs_Animations_List[drawn], PositionOnStage);
}

}  // namespace game
