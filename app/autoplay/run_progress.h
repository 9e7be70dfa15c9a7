#pragma once
// The autoplay bot's account of how far it gets: one log line per stage cleared, per continue,
// per fortress wave reached and per game over (the log stamps each with the game time), each
// with what it cost: the continues spent on the stage and the adrenaline the soldier lost there.
#include <string>

namespace engine {
class World;
}

namespace app::autoplay {

class RunProgress {
 public:
  // Watches the world once per frame, before the bot acts.
  void look(const engine::World& world);
  // The bot pressed continue on the player-down menu.
  void continued();

 private:
  void stage_starts();
  void stage_ends(int scene);
  std::string costs() const;

  int scene_ = -1;
  bool stage_won_ = false;
  int continues_ = 0;             // on this stage
  float adrenaline_lost_ = 0.0f;  // on this stage
  float last_adrenaline_ = 0.0f;
  bool soldier_seen_ = false;
  float farthest_ = 0.0f;  // the soldier's lowest x on this stage: how far he came
  int wave_ = 0;           // the last fortress wave logged
};

}  // namespace app::autoplay
