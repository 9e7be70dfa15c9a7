/*
 * Paints the 256-pixel picture cards that explain the game. paint_tutorial_picture lays down the
 * card, then the scene chosen by the look goes over it, built from shared helpers for arrows,
 * soldiers, the pad and the end line. Later strokes cover earlier ones, so the order inside a
 * scene decides what lies in front. Positions are fixed pixels with y growing downwards, so
 * resizing the card would mean placing the scenes anew.
 */
#include "tools/assetgen/tutorial_pictures.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "tools/assetgen/icons.h"
#include "tools/assetgen/sprite_style.h"

namespace assetgen {
namespace {

constexpr float kSize = 256.0f;
constexpr Rgba kCard{0.16f, 0.20f, 0.16f, 0.96f};
constexpr Rgba kCardEdge{0.72f, 0.68f, 0.50f, 1.0f};
constexpr Rgba kPlayer{0.40f, 0.50f, 0.24f};
constexpr Rgba kEnemy{0.52f, 0.54f, 0.58f};
constexpr Rgba kWarning{0.92f, 0.16f, 0.10f};
constexpr Rgba kGo{0.35f, 0.85f, 0.30f};

void paint_card(Image& image) {
  // The face painted next is 6 pixels smaller on every side, which leaves this colour showing as a
  // border.
  image.paint(box({kSize / 2, kSize / 2}, {124, 124}, 20), kCardEdge);
  image.paint(box({kSize / 2, kSize / 2}, {118, 118}, 16),
              vertical_gradient(8.0f, shade(kCard, 1.3f), 248.0f, shade(kCard, 0.8f)));
}

// A thick arrow from `from` to `to`.
void paint_arrow(Image& image, glm::vec2 from, glm::vec2 to, float width, Rgba colour) {
  const glm::vec2 along = glm::normalize(to - from);
  // The head takes the last 2.2 widths, 30.8 pixels for a width of 14. An arrow must be longer
  // than that, or the neck falls behind its start; equal end points would leave no direction at
  // all.
  const glm::vec2 neck = to - along * width * 2.2f;
  paint_outlined(image, unite(capsule(from, neck, width * 0.5f), arrow_head(neck, to, width * 1.3f)), flat(colour),
                 2.5f);
}

// A standing soldier with a helmet, `height` pixels tall, feet at `feet`.
Shape soldier(glm::vec2 feet, float height) {
  // The parts are measured in tenths of the height, so a soldier keeps its proportions at any
  // size: 70 pixels give u = 7 and a helmet top 10.5 u = 73.5 above the feet.
  const float u = height / 10.0f;
  // The box cuts the circle off at 8.7 u, where the brim sits, and leaves a dome.
  const Shape helmet = intersect(circle(feet + glm::vec2(0, -9.0f * u), 1.5f * u),
                                 box(feet + glm::vec2(0, -9.6f * u), {1.6f * u, 0.9f * u}));
  const Shape brim = box(feet + glm::vec2(0, -8.7f * u), {1.9f * u, 0.25f * u});
  const Shape head = circle(feet + glm::vec2(0, -8.2f * u), 1.0f * u);
  const Shape body = capsule(feet + glm::vec2(0, -6.6f * u), feet + glm::vec2(0, -3.6f * u), 1.4f * u);
  const Shape legs =
      unite(capsule(feet + glm::vec2(-0.7f * u, -3.4f * u), feet + glm::vec2(-1.2f * u, -0.4f * u), 0.6f * u),
            capsule(feet + glm::vec2(0.7f * u, -3.4f * u), feet + glm::vec2(1.2f * u, -0.4f * u), 0.6f * u));
  const Shape rifle = capsule(feet + glm::vec2(-1.8f * u, -4.0f * u), feet + glm::vec2(2.6f * u, -7.4f * u), 0.3f * u);
  // Joined into one shape so that the outline runs round the whole figure and not round each limb.
  return unite(unite(unite(helmet, brim), unite(head, body)), unite(legs, rifle));
}

void paint_soldier(Image& image, glm::vec2 feet, float height, Rgba colour) {
  paint_outlined(image, soldier(feet, height), flat(colour), 2.0f);
}

// The touch pad as the stage shows it, with a fingertip pressing it.
void paint_pad_and_finger(Image& image, glm::vec2 centre, float radius) {
  image.paint(circle(centre, radius), Rgba{1.0f, 1.0f, 1.0f, 0.25f});
  image.paint(ring(centre, radius, 4.0f), Rgba{1.0f, 1.0f, 1.0f, 0.8f});
  // The finger and its gradient are placed from the tip, in pixels that do not grow with the
  // radius.
  const glm::vec2 tip = centre + glm::vec2(6, 4);
  const Shape finger = unite(capsule(tip, tip + glm::vec2(26, 60), 12.0f),
                             capsule(tip + glm::vec2(14, 40), tip + glm::vec2(60, 62), 16.0f));
  paint_outlined(image, finger,
                 vertical_gradient(tip.y, Rgba{0.98f, 0.82f, 0.68f}, tip.y + 70, Rgba{0.85f, 0.62f, 0.48f}), 2.5f);
  image.paint(box(tip + glm::vec2(2, -2), {7, 5}, 4), Rgba{1.0f, 0.95f, 0.92f, 0.8f});
}

void paint_movement(Image& image) {
  const glm::vec2 pad{128, 150};
  paint_pad_and_finger(image, pad, 40);
  // The arrows begin 50 pixels from the centre, 10 outside the pad's rim.
  paint_arrow(image, pad + glm::vec2(0, -50), pad + glm::vec2(0, -106), 14, kPaper);
  paint_arrow(image, pad + glm::vec2(-50, 0), pad + glm::vec2(-104, 0), 14, kPaper);
  paint_arrow(image, pad + glm::vec2(50, 0), pad + glm::vec2(104, 0), 14, kPaper);
}

void paint_fortress(Image& image) {
  // The barrier with its health bar; enemies come at it from the right.
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 2; ++column) {
      const float shift = row % 2 == 0 ? 0.0f : 10.0f;
      image.paint(box({48.0f + shift + column * 22.0f, 108.0f + row * 22.0f}, {10, 10}, 2), Rgba{0.55f, 0.52f, 0.48f});
    }
  }
  image.paint(box({60, 80}, {32, 7}, 3), kInk);
  // The fill starts 2 pixels inside the frame and covers 44 of the 60 pixels between its margins,
  // so the bar reads as about three quarters full.
  image.paint(box({52, 80}, {22, 5}, 2), kGo);
  paint_soldier(image, {150, 200}, 70, kEnemy);
  paint_soldier(image, {196, 220}, 70, kEnemy);
  paint_arrow(image, {226, 64}, {130, 64}, 14, kWarning);
}

void paint_hits_counter(Image& image) {
  const glm::vec2 centre{112, 140};
  const Rgba rings[] = {{0.95f, 0.95f, 0.9f}, kWarning, {0.95f, 0.95f, 0.9f}, kWarning};
  // Largest first, with radii 80, 60, 40 and 20, since each disc covers the middle of the one
  // before.
  for (int i = 0; i < 4; ++i) image.paint(circle(centre, 80.0f - static_cast<float>(i) * 20.0f), rings[i]);
  for (glm::vec2 hole : {glm::vec2{100, 132}, glm::vec2{124, 150}, glm::vec2{110, 158}, glm::vec2{120, 126}}) {
    image.paint(circle(hole, 6), kInk);
  }
  image.paint(star({196, 62}, 46, 22, 12), Rgba{1.0f, 0.8f, 0.1f});
  image.paint(star({196, 62}, 30, 16, 12), Rgba{1.0f, 0.95f, 0.6f});
}

void paint_grenade_lesson(Image& image) {
  draw_grenade_button(image, {{60, 188}, 0.7f}, true);
  // The throw's arc, dashed, ending in a burst on the target.
  for (int i = 2; i < 12; ++i) {
    const float t = static_cast<float>(i) / 12.0f;
    // A half sine lifts the path by 120 pixels: it rises from {60, 160} to {130, 45} at t = 0.5
    // and heads for {200, 170}, close to the burst's centre. The loop leaves out both ends, clear
    // of the button and the burst.
    const glm::vec2 p{60.0f + t * 140.0f, 160.0f - std::sin(t * 3.14159f) * 120.0f + t * 10.0f};
    image.paint(circle(p, 5), kPaper);
  }
  image.paint(star({204, 176}, 46, 20, 10), Rgba{1.0f, 0.55f, 0.1f});
  image.paint(star({204, 176}, 26, 12, 10), Rgba{1.0f, 0.9f, 0.4f});
}

void paint_gold_lesson(Image& image) {
  draw_coins(image, {{84, 150}, 0.9f});
  paint_arrow(image, {140, 130}, {180, 90}, 12, kPaper);
  // The gold bar filling up.
  image.paint(box({160, 54}, {80, 14}, 6), kInk);
  // The gradient runs from 45 to 63, exactly the height of the fill (54 plus or minus 9), so the
  // two have to move together.
  image.paint(box({130, 54}, {46, 9}, 4), vertical_gradient(45, Rgba{1.0f, 0.92f, 0.5f}, 63, Rgba{0.8f, 0.55f, 0.1f}));
}

void paint_power_lesson(Image& image) {
  draw_power_bolt(image, {{90, 136}, 1.2f});
  paint_arrow(image, {190, 200}, {190, 70}, 18, kGo);
}

// The end barrier: a dashed red line near the left edge of the lane.
void paint_end_line(Image& image) {
  // Eight dashes 20 pixels tall with gaps of 8; the last one ends at y = 238, still on the card's
  // face.
  for (float y = 24.0f; y < 236.0f; y += 28.0f) image.paint(box({46, y + 8}, {5, 10}, 2), kWarning);
}

void paint_end_barrier_enemies(Image& image) {
  paint_end_line(image);
  paint_soldier(image, {120, 160}, 80, kEnemy);
  paint_arrow(image, {200, 200}, {80, 200}, 14, kWarning);
  // Smaller and higher up than the first soldier, so it looks farther away.
  paint_soldier(image, {190, 120}, 60, kEnemy);
}

void paint_end_barrier_player(Image& image) {
  paint_end_line(image);
  paint_soldier(image, {96, 190}, 90, kPlayer);
  paint_arrow(image, {110, 210}, {220, 210}, 14, kGo);
  // A warning sign over the soldier.
  const Shape sign = polygon({{170, 40}, {220, 124}, {120, 124}});
  paint_outlined(image, sign, flat(Rgba{1.0f, 0.8f, 0.1f}), 3.0f);
  // The stroke and the dot 14 pixels below its end form an exclamation mark, both on x = 170 under
  // the sign's tip.
  image.paint(capsule({170, 68}, {170, 98}, 5), kInk);
  image.paint(circle({170, 112}, 5), kInk);
}

}  // namespace

Image paint_tutorial_picture(SpriteLook look) {
  Image image(static_cast<int>(kSize), static_cast<int>(kSize));
  paint_card(image);
  switch (look) {
    case SpriteLook::tutorial_fortress:
      paint_fortress(image);
      break;
    case SpriteLook::tutorial_movement:
      paint_movement(image);
      break;
    case SpriteLook::tutorial_hits_counter:
      paint_hits_counter(image);
      break;
    case SpriteLook::tutorial_grenade:
      paint_grenade_lesson(image);
      break;
    case SpriteLook::tutorial_gold:
      paint_gold_lesson(image);
      break;
    case SpriteLook::tutorial_power:
      paint_power_lesson(image);
      break;
    case SpriteLook::tutorial_end_barrier_enemies:
      paint_end_barrier_enemies(image);
      break;
    case SpriteLook::tutorial_end_barrier_player:
      paint_end_barrier_player(image);
      break;
    // paint_sprite sends on whatever it has no case for, so an unlisted look ends here and returns
    // an empty card; a new lesson needs a case above.
    default:
      break;
  }
  return image;
}

}  // namespace assetgen
