#pragma once
// Adverts on the desktop: showing one puts up a full-screen card that says it is an advert and
// closes by itself after a few seconds, or at once on a tap. The game never waits for it: show
// returns at once and the game runs on under the card. The card's time is the world's unscaled
// time, so it lasts as long in a window as in a screenshot run.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/services/ad_service.h"

namespace platform {

class UiRenderer;

class AdvertCard final : public engine::AdService {
 public:
  static constexpr double kSeconds = 5.0;

  // clock: seconds of unscaled time now.
  explicit AdvertCard(std::function<double()> clock, double seconds = kSeconds);

  bool is_ready(std::string_view placement) override;
  // Logs the placement and puts the card up (again from the start if it was up).
  void show(std::string_view placement) override;

  bool showing() const;
  // Whole seconds until the card closes by itself, rounded up; 0 when it is not up.
  int seconds_left() const;
  const std::string& placement() const { return placement_; }
  // A tap on the card.
  void close();

  // Draws the card over a width x height frame when it is up; returns the draw calls made.
  int draw(UiRenderer& ui, int width, int height) const;

 private:
  std::function<double()> clock_;
  double seconds_;
  bool up_ = false;
  double shown_at_ = 0.0;
  std::string placement_;
};

// Keeps taps on the card from the game: a press while the card is up closes it, and that
// finger's moves and release are swallowed too.
class AdvertTaps {
 public:
  enum class Phase { Down, Move, Up };
  using Finger = std::pair<std::int64_t, std::int64_t>;  // touch device, finger

  // True when the finger event was the card's and must not reach the game.
  bool take(Phase phase, Finger finger, AdvertCard* card);

 private:
  std::optional<Finger> swallowed_;
};

}  // namespace platform
