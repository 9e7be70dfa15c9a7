/*
 * Follows a run by comparing each frame with what the previous look remembered, and logs the
 * changes. A change of scene index closes the old stage and resets the counters for the new one;
 * within a stage, look notices a win, a higher wave and lost adrenaline. continued is called from
 * outside when the bot has pressed continue, and costs turns the counters into the text that the
 * log lines share.
 */
#include "app/autoplay/run_progress.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/text/decimal_number.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/player/Player_Manager.h"
#include "game/shell/Tarvo_GameManager.h"
#include "game/stage/ST_Manager.h"

namespace app::autoplay {

namespace {

constexpr int kLastArcadeStage = 4;
constexpr int kMostWavesRead = 1000000;

// Relies on the fortress having the highest stage index; scene 0 and the initial -1 are not
// stages.
bool is_stage(int scene) { return scene >= 1 && scene <= game::Tarvo_GameManager::FortressStageIndex; }
bool is_fortress(int scene) { return scene == game::Tarvo_GameManager::FortressStageIndex; }

std::string stage_name(int scene) {
  return is_fortress(scene) ? std::string("the fortress") : "stage " + std::to_string(scene);
}

// The fortress's wave, as its counter on the screen shows it; 0 before it shows one.
int wave_shown(const engine::World& world) {
  if (!game::ST_Manager::Player01IsOnStage) return 0;
  const engine::SceneObject* counter = world.find("WaveText");
  const auto* label = counter ? counter->get<engine::Text>() : nullptr;
  // A missing counter or unreadable text gives 0, which can never exceed wave_ and so logs
  // nothing.
  return label ? static_cast<int>(engine::parse_whole_number(label->text, 0, kMostWavesRead).value_or(0)) : 0;
}

std::string whole(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }

}  // namespace

void RunProgress::look(const engine::World& world) {
  const int scene = world.active_scene_index();
  if (scene != scene_) {
    // Must run before scene_ is overwritten, because costs reads scene_ to decide whether to
    // report the distance.
    if (is_stage(scene_)) stage_ends(scene_);
    scene_ = scene;
    if (is_stage(scene)) stage_starts();
  }
  if (!is_stage(scene)) return;
  const bool won = game::ST_Manager::StageIsWon;
  // Logs only on the step from not won to won, so a win that stays set for many frames gives one
  // line.
  if (won && !stage_won_ && !is_fortress(scene)) {
    engine::log("Autoplay: stage " + std::to_string(scene) + " cleared (" + costs() + ")");
  }
  stage_won_ = won;
  // Only a higher number counts: a counter going from 3 to 5 between looks gives one line, for
  // wave 5.
  if (const int wave = is_fortress(scene) ? wave_shown(world) : 0; wave > wave_) {
    wave_ = wave;
    engine::log("Autoplay: wave " + std::to_string(wave_) + " reached (" + costs() + ")");
  }
  const engine::SceneObject* soldier =
      game::ST_Manager::Player01IsOnStage ? world.resolve(game::ST_Manager::Player01) : nullptr;
  if (!soldier) {
    // Forgets the baseline, so a change in adrenaline while the soldier was away is not counted as
    // a loss.
    soldier_seen_ = false;
    return;
  }
  const float adrenaline = game::Player_Manager::AdrenalineFloat;
  // Sums the drops and ignores the gains: readings of 80, 65, 90 and 70 add 15 and 20, so 35 lost.
  if (soldier_seen_ && adrenaline < last_adrenaline_) adrenaline_lost_ += last_adrenaline_ - adrenaline;
  last_adrenaline_ = adrenaline;
  soldier_seen_ = true;
  // He advances towards lower x, so the minimum is the farthest point. It starts from 0, so
  // positive positions leave it at 0.
  farthest_ = std::min(farthest_, soldier->position().x);
}

void RunProgress::continued() {
  ++continues_;
  engine::log("Autoplay: continue " + std::to_string(continues_) + " on " + stage_name(scene_));
}

void RunProgress::stage_starts() {
  // A stage loaded straight after the last one was won may still show that win for a frame:
  // only a change to won counts.
  stage_won_ = game::ST_Manager::StageIsWon;
  // These counters are per stage; without the reset the next stage's lines would carry over the
  // old costs.
  continues_ = 0;
  adrenaline_lost_ = 0.0f;
  soldier_seen_ = false;
  farthest_ = 0.0f;
  wave_ = 0;
}

void RunProgress::stage_ends(int scene) {
  if (scene == kLastArcadeStage && stage_won_) {
    engine::log("Autoplay: arcade run complete");
    return;
  }
  // A won stage already had its line in look. Leaving any stage that was not won counts as a game
  // over, whichever way it was left.
  if (stage_won_) return;
  const std::string at_wave = is_fortress(scene) ? " at wave " + std::to_string(wave_) : std::string();
  engine::log("Autoplay: game over on " + stage_name(scene) + at_wave + " (" + costs() + ")");
}

std::string RunProgress::costs() const {
  const std::string spent = std::to_string(continues_) + (continues_ == 1 ? " continue, " : " continues, ") +
                            whole(adrenaline_lost_) + " adrenaline lost";
  // In the fortress the soldier holds his ground: how far he came says nothing there.
  return is_fortress(scene_) ? spent : spent + ", reached x " + whole(farthest_);
}

}  // namespace app::autoplay
