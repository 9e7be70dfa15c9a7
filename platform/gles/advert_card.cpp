/*
 * Stands in for an advert service with a full-screen card timed by the clock it is given. Showing
 * only records the placement and start time; whether the card is up is worked out from the clock
 * on each query, so no per-frame update is needed. The tap filter closes the card and remembers
 * which finger did it.
 */
#include "platform/gles/advert_card.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "platform/gles/ui_renderer.h"

namespace platform {

AdvertCard::AdvertCard(std::function<double()> clock, double seconds) : clock_(std::move(clock)), seconds_(seconds) {}

bool AdvertCard::is_ready(std::string_view) { return true; }

void AdvertCard::show(std::string_view placement) {
  placement_ = std::string(placement);
  engine::log("Advert shown: " + placement_);
  up_ = true;
  shown_at_ = clock_();
}

bool AdvertCard::showing() const { return up_ && clock_() - shown_at_ < seconds_; }

int AdvertCard::seconds_left() const {
  if (!showing()) return 0;
  // Taking off 1e-9 keeps rounding error from adding a second: 3.0000000001 s left gives 3, not 4.
  // The floor of 1 covers a last sliver that would otherwise round to 0 while the card still
  // shows.
  return std::max(1, static_cast<int>(std::ceil(seconds_ - (clock_() - shown_at_) - 1e-9)));
}

void AdvertCard::close() { up_ = false; }

int AdvertCard::draw(UiRenderer& ui, int width, int height) const {
  if (!showing()) return 0;
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float unit = std::min(w, h) / 720.0f;  // layout made for 1280 x 720
  ui.begin(width, height);
  ui.add_rect({0.0f, 0.0f}, {w, h}, {0.08f, 0.10f, 0.14f, 1.0f});
  const glm::vec2 centre{w * 0.5f, h * 0.5f};
  const glm::vec2 half{std::min(w * 0.45f, 520.0f * unit), 200.0f * unit};
  ui.add_rect(centre - half, centre + half, {0.95f, 0.85f, 0.35f, 1.0f});
  const engine::Color ink{0.1f, 0.1f, 0.1f, 1.0f};
  ui.add_text("ADVERTISEMENT", {0.0f, h - 70.0f * unit}, {w, h - 10.0f * unit}, 34.0f * unit,
              engine::TextAlignment::MiddleCenter, {0.8f, 0.8f, 0.8f, 1.0f});
  ui.add_text("This is an advert", centre - half + glm::vec2(0.0f, half.y), centre + half, 56.0f * unit,
              engine::TextAlignment::MiddleCenter, ink);
  ui.add_text("It stands in for a real one; the game goes on behind it.", centre - half,
              centre + glm::vec2(half.x, 0.0f), 24.0f * unit, engine::TextAlignment::MiddleCenter, ink);
  const std::string footer = "Closes in " + std::to_string(seconds_left()) + " s - tap to close";
  ui.add_text(footer, {0.0f, 10.0f * unit}, {w, 70.0f * unit}, 28.0f * unit, engine::TextAlignment::MiddleCenter,
              {0.9f, 0.9f, 0.9f, 1.0f});
  return ui.end();
}

bool AdvertTaps::take(Phase phase, Finger finger, AdvertCard* card) {
  // Checked before the card itself, because the press has already closed it: showing() is now
  // false, yet this finger's moves and release must still be kept back. The release ends that.
  if (swallowed_ == finger) {
    if (phase == Phase::Up) swallowed_.reset();
    return true;
  }
  if (phase == Phase::Down && card && card->showing()) {
    card->close();
    swallowed_ = finger;
    return true;
  }
  return false;
}

}  // namespace platform
