/*
 * Paints the plain pieces for the HUD and menus, each on its own transparent canvas and returned
 * by value. Every piece is built from back to front, since a later paint lies over an earlier one.
 * The pieces share no state, so they can be made in any order.
 */
#include "tools/assetgen/hud_pieces.h"

#include "tools/assetgen/sprite_style.h"

namespace assetgen {

Image paint_pad() {
  Image image(256, 256);
  const glm::vec2 centre{128, 128};
  image.paint(circle(centre, 124),
              radial_gradient(centre, 124, Rgba{1.0f, 1.0f, 1.0f, 0.35f}, Rgba{1.0f, 1.0f, 1.0f, 0.6f}));
  image.paint(ring(centre, 118, 8), Rgba{1.0f, 1.0f, 1.0f, 1.0f});
  image.paint(circle(centre, 46), radial_gradient(centre - glm::vec2(12), 60, Rgba{1.0f, 1.0f, 1.0f, 1.0f},
                                                  Rgba{0.75f, 0.75f, 0.75f, 1.0f}));
  // Arrow heads towards the four directions the pad steers.
  const glm::vec2 directions[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  // Since y grows downwards, {0, -1} is up: its head is given the points (128, 58) and (128, 28).
  for (glm::vec2 d : directions)
    image.paint(arrow_head(centre + d * 70.0f, centre + d * 100.0f, 16), Rgba{1, 1, 1, 0.95f});
  return image;
}

Image paint_pause_button() {
  Image image(128, 128);
  image.paint(circle({64, 64}, 60), Rgba{0.1f, 0.1f, 0.1f, 0.6f});
  image.paint(ring({64, 64}, 56, 6), Rgba{1.0f, 1.0f, 1.0f, 0.95f});
  // The bars lie at x 42 to 58 and 70 to 86, so the pair is centred on 64.
  image.paint(box({50, 64}, {8, 26}, 3), Rgba{1.0f, 1.0f, 1.0f, 0.95f});
  image.paint(box({78, 64}, {8, 26}, 3), Rgba{1.0f, 1.0f, 1.0f, 0.95f});
  return image;
}

Image paint_panel() {
  Image image(256, 256);
  image.paint(box({128, 128}, {126, 126}, 24), Rgba{0.85f, 0.82f, 0.70f, 1.0f});
  // Opaque, so a card hides whatever the HUD shows behind it.
  image.paint(box({128, 128}, {120, 120}, 20),
              vertical_gradient(8, Rgba{0.22f, 0.26f, 0.20f}, 248, Rgba{0.12f, 0.15f, 0.11f}));
  return image;
}

Image paint_button() {
  Image image(256, 96);
  // The shadow sits 4 pixels lower than the ink, so only a strip of it shows below the button.
  image.paint(box({128, 50}, {124, 44}, 22), kShadow);
  image.paint(box({128, 46}, {124, 44}, 22), kInk);
  image.paint(box({128, 46}, {120, 40}, 19),
              vertical_gradient(6, Rgba{0.62f, 0.72f, 0.40f}, 86, Rgba{0.30f, 0.40f, 0.18f}));
  image.paint(box({128, 22}, {104, 8}, 8), Rgba{1.0f, 1.0f, 1.0f, 0.25f});
  return image;
}

Image paint_end_barrier_glow() {
  Image image(8, 64);
  image.fill([](glm::vec2 p) {
    const float towards_edge = p.y / 64.0f;
    // The cube keeps the glow close to the edge: alpha is 0.05 halfway down and nearly 0.4 at the
    // bottom.
    return Rgba{1.0f, 1.0f, 1.0f, 0.4f * towards_edge * towards_edge * towards_edge};
  });
  return image;
}

Image paint_white() { return Image(8, 8, Rgba{1.0f, 1.0f, 1.0f, 1.0f}); }

}  // namespace assetgen
