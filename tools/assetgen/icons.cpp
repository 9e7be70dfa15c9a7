/*
 * Draws each picture from shapes given in design-grid units, which the Placement turns into image
 * points with at(x, y) and into lengths with at.size(). A drawer usually unites its parts into one
 * silhouette, passes that to paint_outlined, and then paints the parts over it in their own
 * colours, with details and highlights last. That order matters, because later paint covers
 * earlier paint. The functions blend into the caller's image and keep no state, so several
 * pictures can share one canvas.
 */
#include "tools/assetgen/icons.h"

#include <vector>

namespace assetgen {
namespace {

constexpr Rgba kWoodLight{0.62f, 0.38f, 0.18f};
constexpr Rgba kWoodDark{0.38f, 0.21f, 0.09f};
constexpr Rgba kGunMetalLight{0.42f, 0.43f, 0.46f};
constexpr Rgba kGunMetalDark{0.16f, 0.16f, 0.18f};
constexpr Rgba kBrassLight{1.00f, 0.86f, 0.45f};
constexpr Rgba kBrassDark{0.72f, 0.50f, 0.14f};
constexpr Rgba kGoldLight{1.00f, 0.93f, 0.52f};
constexpr Rgba kGoldDark{0.80f, 0.54f, 0.08f};
// Partly transparent, so the colour beneath still shows: over an opaque channel of 0.2 it gives
// 0.55 + 0.2 * 0.45 = 0.64.
constexpr Rgba kShine{1.0f, 1.0f, 1.0f, 0.55f};

// The points must follow the outline round, as they are passed on in the given order.
Shape placed_polygon(Placement at, std::initializer_list<glm::vec2> grid_points) {
  std::vector<glm::vec2> points;
  for (glm::vec2 p : grid_points) points.push_back(at(p.x, p.y));
  return polygon(std::move(points));
}

// Takes the centre and half sizes, so a half width of 24 spans 48 grid units. The position goes
// through at() and the lengths through at.size(), which keeps the proportions at any scale.
Shape placed_box(Placement at, float x, float y, float half_width, float half_height, float corner = 0.0f) {
  return box(at(x, y), glm::vec2(at.size(half_width), at.size(half_height)), at.size(corner));
}

// The gradient runs only in y, so the x given to at() is a dummy. Parts painted with the same top
// and bottom share one continuous shading.
Shader metal(Placement at, float top, float bottom) {
  return vertical_gradient(at(0, top).y, kGunMetalLight, at(0, bottom).y, kGunMetalDark);
}

// The rim, star and highlight are fractions of the radius, so coins of different sizes look alike,
// while the outline and the rim's line keep a fixed grid width. The gradient's centre and the
// highlight are both shifted up and left, which puts the light on that side.
void draw_coin(Image& image, Placement at, float x, float y, float radius) {
  const glm::vec2 centre = at(x, y);
  const float r = at.size(radius);
  paint_outlined(image, circle(centre, r),
                 radial_gradient(centre - glm::vec2(r * 0.3f), r * 1.3f, kGoldLight, kGoldDark), at.size(2.0f));
  image.paint(ring(centre, r * 0.78f, at.size(2.0f)), with_alpha(kGoldDark, 0.8f));
  image.paint(star(centre, r * 0.5f, r * 0.22f, 5), with_alpha(kGoldDark, 0.9f));
  image.paint(circle(centre - glm::vec2(r * 0.45f), r * 0.18f), kShine);
}

// Only x varies; the heights are fixed. The tip ends at y 58, just where the casing begins, and
// the rim overlaps the casing's foot at 106, so the three join into one silhouette without a gap.
void draw_bullet(Image& image, Placement at, float x) {
  const Shape casing = placed_box(at, x, 82, 11, 24, 2);
  const Shape tip =
      placed_polygon(at, {{x - 11, 58}, {x + 11, 58}, {x + 10, 44}, {x + 5, 33}, {x, 28}, {x - 5, 33}, {x - 10, 44}});
  const Shape rim = placed_box(at, x, 105, 12.5f, 3, 1);
  paint_outlined(image, unite(unite(casing, tip), rim), flat(kBrassDark), at.size(2.5f));
  image.paint(casing, vertical_gradient(at(0, 58).y, kBrassLight, at(0, 106).y, kBrassDark));
  image.paint(rim, flat(kBrassDark));
  image.paint(tip, vertical_gradient(at(0, 28).y, Rgba{0.95f, 0.55f, 0.35f}, at(0, 58).y, Rgba{0.62f, 0.28f, 0.14f}));
  image.paint(placed_box(at, x - 5, 80, 2, 18, 1), kShine);
}

}  // namespace

void draw_rifle(Image& image, Placement at) {
  const Shape stock = placed_polygon(at, {{4, 62}, {40, 58}, {50, 60}, {50, 68}, {40, 70}, {8, 80}, {4, 78}});
  const Shape forend = placed_box(at, 74, 62, 24, 4, 1.5f);
  const Shape receiver = placed_box(at, 56, 60, 8, 4.5f, 1);
  const Shape barrel = placed_box(at, 104, 61, 20, 1.8f);
  const Shape sight = placed_box(at, 121, 58, 1, 2.2f);
  const Shape bolt = capsule(at(62, 57), at(65, 51), at.size(1.6f));
  // The box covers only y 69 to 77, the part of the ring below its centre, so the guard becomes a
  // half loop hanging under the receiver.
  const Shape guard = intersect(ring(at(54, 69), at.size(4.0f), at.size(1.5f)), placed_box(at, 54, 73, 6, 4));
  const Shape all = unite(unite(unite(stock, forend), unite(receiver, barrel)), unite(unite(sight, bolt), guard));
  // The outline goes round the union, so no ink line is drawn where two parts meet. The parts are
  // then painted over this dark base.
  paint_outlined(image, all, flat(kGunMetalDark), at.size(1.5f));
  image.paint(unite(stock, forend), vertical_gradient(at(0, 56).y, kWoodLight, at(0, 80).y, kWoodDark));
  image.paint(unite(unite(receiver, barrel), unite(sight, bolt)), metal(at, 50, 66));
  image.paint(guard, flat(kGunMetalDark));
  image.paint(placed_box(at, 80, 60, 16, 0.8f), kShine);
}

void draw_machine_gun(Image& image, Placement at) {
  const Shape stock = placed_polygon(at, {{4, 60}, {30, 57}, {30, 72}, {6, 76}});
  const Shape grip = placed_polygon(at, {{40, 70}, {48, 70}, {46, 84}, {38, 84}});
  const Shape body = placed_box(at, 46, 63, 16, 7, 1.5f);
  const Shape cover = placed_box(at, 46, 54, 12, 2.5f, 1);
  Shape jacket = placed_box(at, 82, 62, 20, 4.5f, 1);
  // The vent holes are cut from the jacket before it joins the gun, so the metal gradient below
  // leaves them unpainted too.
  for (float x : {68.0f, 76.0f, 84.0f, 92.0f}) jacket = subtract(jacket, circle(at(x, 62), at.size(1.7f)));
  const Shape barrel = unite(placed_box(at, 110, 62, 8, 1.6f), placed_box(at, 119, 62, 2, 2.6f));
  const Shape bipod =
      unite(capsule(at(96, 66), at(88, 90), at.size(1.3f)), capsule(at(96, 66), at(104, 90), at.size(1.3f)));
  const Shape gun = unite(unite(unite(stock, grip), unite(body, cover)), unite(unite(jacket, barrel), bipod));
  paint_outlined(image, gun, flat(kGunMetalDark), at.size(1.5f));
  image.paint(unite(stock, grip), vertical_gradient(at(0, 56).y, kWoodLight, at(0, 84).y, kWoodDark));
  image.paint(unite(unite(body, cover), unite(jacket, barrel)), metal(at, 50, 70));
  image.paint(bipod, flat(kGunMetalDark));
  // The ammunition belt hangs from the feed on the left.
  const glm::vec2 rounds[] = {{36, 74}, {33, 80}, {31, 86}, {30, 92}, {31, 98}};
  for (glm::vec2 round : rounds) {
    const Shape cartridge = capsule(at(round.x - 4, round.y), at(round.x + 4, round.y), at.size(2.0f));
    // Each cartridge gets its own ink, painted just before its brass. With ink it reaches 3 units
    // above and below its centre, and the rounds are 6 units apart in y, so neighbouring rims just
    // meet.
    image.paint(grow(cartridge, at.size(1.0f)), kInk);
    image.paint(cartridge, flat(kBrassLight));
  }
  image.paint(placed_box(at, 46, 59, 12, 0.8f), kShine);
}

// The ready flag changes colours only, olive or grey; the geometry is the same, so the picture
// does not shift when the state changes.
void draw_grenade(Image& image, Placement at, bool ready) {
  const Rgba light = ready ? Rgba{0.47f, 0.55f, 0.25f} : Rgba{0.45f, 0.45f, 0.45f};
  const Rgba dark = ready ? Rgba{0.22f, 0.28f, 0.11f} : Rgba{0.22f, 0.22f, 0.22f};
  const Shape body = placed_box(at, 64, 78, 24, 30, 22);
  const Shape fuse = placed_box(at, 64, 44, 9, 6, 1.5f);
  const Shape lever = placed_polygon(at, {{68, 38}, {86, 45}, {85, 62}, {80, 62}, {81, 49}, {66, 43}});
  const Shape pin_ring = ring(at(48, 38), at.size(7.0f), at.size(2.5f));
  paint_outlined(image, unite(unite(body, fuse), unite(lever, pin_ring)), flat(dark), at.size(2.0f));
  image.paint(body, radial_gradient(at(54, 64), at.size(40), light, dark));
  // The grooves that divide the body into segments.
  Shape grooves = placed_box(at, 64, 64, 26, 1.2f);
  for (float y : {78.0f, 92.0f}) grooves = unite(grooves, placed_box(at, 64, y, 26, 1.2f));
  for (float x : {52.0f, 64.0f, 76.0f}) grooves = unite(grooves, placed_box(at, x, 78, 1.2f, 32));
  // The grooves are made longer than the body, for example 26 units to each side against its 24,
  // and clipped here, so they end exactly on its curved edge.
  image.paint(intersect(grooves, body), with_alpha(dark, 0.9f));
  const Rgba steel = ready ? Rgba{0.75f, 0.75f, 0.70f} : Rgba{0.55f, 0.55f, 0.55f};
  // Painted after the grooves because the fuse reaches y 50, 2 units into the body that starts at
  // 48, and must cover it.
  image.paint(unite(fuse, lever), flat(steel));
  image.paint(pin_ring, flat(steel));
  image.paint(circle(at(52, 62), at.size(5)), kShine);
}

void draw_grenade_button(Image& image, Placement at, bool ready) {
  const glm::vec2 centre = at(64, 64);
  if (ready) {
    image.paint(circle(centre, at.size(62)),
                radial_gradient(centre, at.size(62), Rgba{1.0f, 0.9f, 0.35f, 0.95f}, Rgba{0.9f, 0.5f, 0.05f, 0.95f}));
    image.paint(ring(centre, at.size(58), at.size(4)), Rgba{1.0f, 1.0f, 0.8f, 1.0f});
  } else {
    image.paint(circle(centre, at.size(62)),
                radial_gradient(centre, at.size(62), Rgba{0.3f, 0.3f, 0.3f, 0.85f}, Rgba{0.12f, 0.12f, 0.12f, 0.85f}));
    image.paint(ring(centre, at.size(58), at.size(3)), Rgba{0.5f, 0.5f, 0.5f, 0.9f});
  }
  // The nested placement maps the grenade's whole grid, shrunk to 85 percent of the current scale,
  // so the grenade fits on the disc at whatever size the button is drawn.
  draw_grenade(image, {at(64, 58), at.scale * 0.85f}, ready);
}

void draw_star(Image& image, Placement at, bool won) {
  const Shape shape = star(at(64, 68), at.size(58), at.size(24), 5);
  // An unearned star is a flat, slightly transparent shape on a paler, larger copy that serves as
  // its rim. It returns here so that no gold or highlight is added.
  if (!won) {
    image.paint(grow(shape, at.size(3)), Rgba{0.65f, 0.65f, 0.68f, 0.9f});
    image.paint(shape, Rgba{0.22f, 0.22f, 0.25f, 0.85f});
    return;
  }
  paint_outlined(image, shape, vertical_gradient(at(0, 10).y, kGoldLight, at(0, 120).y, kGoldDark), at.size(3));
  image.paint(star(at(64, 68), at.size(30), at.size(12), 5), Rgba{1.0f, 1.0f, 0.8f, 0.35f});
  image.paint(circle(at(50, 48), at.size(6)), kShine);
}

void draw_medical_kit(Image& image, Placement at) {
  // The cut-out reaches y 36 while the outer box ends at 35, so the handle is an arch open at the
  // bottom. Its legs run 3 units into the kit, whose top is at 32, and the kit painted later hides
  // their ends.
  const Shape handle = subtract(placed_box(at, 64, 26, 18, 9, 4), placed_box(at, 64, 30, 11, 6, 2));
  const Shape kit = placed_box(at, 64, 72, 52, 40, 10);
  paint_outlined(image, unite(handle, kit), flat(kPaper), at.size(3));
  image.paint(handle, flat(Rgba{0.55f, 0.52f, 0.46f}));
  image.paint(kit, vertical_gradient(at(0, 32).y, Rgba{1.0f, 1.0f, 0.97f}, at(0, 112).y, Rgba{0.8f, 0.78f, 0.72f}));
  // The same box with its half sizes swapped gives the two bars of the cross. The gradient below
  // spans its full height, 72 - 28 = 44 to 72 + 28 = 100.
  const Shape cross = unite(placed_box(at, 64, 72, 28, 9, 2), placed_box(at, 64, 72, 9, 28, 2));
  image.paint(grow(cross, at.size(2)), Rgba{0.5f, 0.05f, 0.05f});
  image.paint(cross, vertical_gradient(at(0, 44).y, Rgba{0.95f, 0.2f, 0.15f}, at(0, 100).y, Rgba{0.7f, 0.06f, 0.05f}));
}

void draw_coins(Image& image, Placement at) {
  draw_coin(image, at, 80, 50, 30);
  // The larger coin is drawn second so that it lies in front. The centres are about 38 units apart
  // and the radii add up to 66, so they overlap.
  draw_coin(image, at, 52, 76, 36);
}

void draw_bullet_pair(Image& image, Placement at) {
  // The two centres lie 20 units either side of the grid's middle at 64. With rims 12.5 units to
  // each side, a gap of 15 units stays between the bullets.
  draw_bullet(image, at, 44);
  draw_bullet(image, at, 84);
}

void draw_power_bolt(Image& image, Placement at) {
  const Shape bolt = placed_polygon(at, {{74, 6}, {28, 72}, {58, 72}, {44, 122}, {100, 50}, {70, 50}, {88, 6}});
  paint_outlined(image, bolt,
                 vertical_gradient(at(0, 6).y, Rgba{1.0f, 0.92f, 0.3f}, at(0, 122).y, Rgba{1.0f, 0.42f, 0.0f}),
                 at.size(3));
  // The highlight is a narrow strip inside the upper arm, following its left edge, so it must stay
  // within the bolt's corners if those are moved.
  image.paint(placed_polygon(at, {{74, 14}, {42, 64}, {50, 64}, {80, 14}}), kShine);
}

}  // namespace assetgen
