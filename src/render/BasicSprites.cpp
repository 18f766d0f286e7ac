/*
 * Draws the built-in sprites in code and registers each with the atlas as a name, a pixel size, a
 * painting function and options. Coordinates are pixels with y growing downward, and shapes
 * painted later cover earlier ones, so the order inside a painting function is part of the
 * picture. Small helpers supply the shared light, outline and highlight. The order of the Register
 * calls matters too, because the cached atlas layout lists its places in registration order.
 */
#include "render/BasicSprites.h"

#include <cmath>
#include <string>
#include <vector>

#include "render/Palette.h"
#include "render/SpriteAtlas.h"

namespace render {

using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace pal = palette;

namespace {

// With v in all three channels, a tint supplies the hue and v keeps the light and shade.
Color kGrey(float v, float a = 1) { return {v, v, v, a}; }

// Icons are painted at 128 px and shown at about 96 px on the reference canvas.
constexpr int kIcon = 128;
// Shown at 96 px, this comes to 8 * 96 / 128 = 6 px.
constexpr float kIconOutline = 8;

// Light from the upper left: a body colour fading to a darker shade at the lower right.
Paint Lit(Vec2 size, Color c, float dark = 0.78f) {
  // The gradient spans the whole sprite, not the shape, so the parts of one icon share one light.
  // On a 128 px icon it runs from (25.6, 12.8) to (102.4, 121.6).
  return Paint::Linear({size.x * 0.2f, size.y * 0.1f}, c, {size.x * 0.8f, size.y * 0.95f}, pal::Shade(c, dark));
}

// Paints the body with its outline first and the highlight on top. The highlight gets the shape
// shrunk by the outline's width, which keeps it off the dark rim, and its centre follows the
// bounds: for a shape 100 px wide starting at x 10 it sits at x 43.
void OutlinedIcon(Painter& p, const Shape& s, Color c, Color outline = pal::kInk) {
  p.FillOutlined(s, Lit(p.size(), c), kIconOutline, outline);
  Rect b = s.Bounds();
  p.Highlight(s.Offset(-kIconOutline), {b.x + b.w * 0.33f, b.y + b.h * 0.28f}, {b.w * 0.3f, b.h * 0.22f});
}

// `half` holds half the width and half the height. The corners go around the rectangle in order,
// as a polygon needs. At 90 degrees the corner (13, -58) moves to (58, 13), so positive angles
// turn clockwise on the screen.
std::vector<Vec2> RotatedRect(Vec2 c, Vec2 half, float deg) {
  float r = deg * engine::kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
  std::vector<Vec2> v;
  for (Vec2 k : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    Vec2 q{k.x * half.x, k.y * half.y};
    v.push_back({c.x + q.x * cs - q.y * sn, c.y + q.x * sn + q.y * cs});
  }
  return v;
}

// Samples a closed heart curve at 96 points. At i = 0 it gives (0, 5), the notch at the top; at i
// = 48 it gives (0, -17), the tip. The curve's y points up, hence the minus when it is placed in
// the sprite.
Shape HeartShape(Vec2 c, float scale) {
  std::vector<Vec2> v;
  for (int i = 0; i < 96; ++i) {
    float t = 2 * engine::kPi * static_cast<float>(i) / 96.0f;
    // std::pow accepts the negative sines here because the exponent is a whole number, and the
    // sign survives, which gives the left half.
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    v.push_back({c.x + x * scale, c.y - y * scale});
  }
  return Shape::Polygon(std::move(v));
}

// The seed fixes both the outline and the craters, so a given seed paints the same rock at every
// start.
void PaintRock(Painter& p, uint32_t seed, int bumps) {
  Vec2 c = p.centre();
  float r = p.width() * 0.47f;
  Shape body = Shape::Lumpy(c, r, bumps, 0.13f, seed);
  float outline = p.width() * 0.035f;
  // White body shaded grey toward the lower right: tinting gives the category colour
  // with its own light and shadow.
  p.FillOutlined(body, Paint::Radial({c.x - r * 0.35f, c.y - r * 0.4f}, r * 1.5f, kGrey(1), kGrey(0.7f)), outline);
  // The area within the outline; craters and highlight are clipped to it so that they leave the
  // outline whole.
  Shape inside = body.Offset(-outline);
  uint32_t s = seed * 7919u + 17u;
  // A linear congruential generator on wrapping 32-bit arithmetic, giving 0 to 0.999. The low
  // eight bits are dropped because they repeat after short cycles. Each crater draws angle,
  // distance and size in that order, so an extra draw changes everything after it.
  auto rnd = [&s] {
    s = s * 1103515245u + 12345u;
    return static_cast<float>((s >> 8) % 1000) / 1000.0f;
  };
  // Three craters for an even seed, four for an odd one.
  int craters = 3 + static_cast<int>(seed % 2);
  for (int i = 0; i < craters; ++i) {
    // In a 256 px sprite r is about 120, which puts craters 30 to 78 px from the centre with radii
    // of about 11 to 22 px.
    float ang = rnd() * 2 * engine::kPi, dist = r * (0.25f + 0.4f * rnd());
    float cr = r * (0.09f + 0.09f * rnd());
    Vec2 at{c.x + std::cos(ang) * dist, c.y + std::sin(ang) * dist};
    Shape crater = Shape::Ellipse(at, {cr, cr * 0.85f});
    // The lip is the crater grown by 12 percent of its radius, 2.4 px for a radius of 20. It must
    // come before the crater, which covers all but that rim.
    p.FillClipped(crater.Offset(cr * 0.12f), Paint::Solid(kGrey(0.92f)), inside);  // lit lip
    // Dark at the upper left and lighter at the lower right, the reverse of the body's shading, so
    // it reads as a hollow.
    p.FillClipped(crater, Paint::Linear({at.x - cr, at.y - cr}, kGrey(0.5f), {at.x + cr, at.y + cr}, kGrey(0.72f)),
                  inside);
  }
  p.Highlight(inside, {c.x - r * 0.38f, c.y - r * 0.42f}, {r * 0.42f, r * 0.3f}, 0.55f);
}

void PaintPill(Painter& p, bool pressed) {
  // A pill with a darker bottom edge; pressed, the face moves down onto the edge.
  float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  // In the 200 x 132 sprite the face is 120 px high in both states, starting at y 0 when released
  // and at y 12 when pressed.
  float edge = 12, o = pal::kOutlinePx;
  Rect face{0, pressed ? edge : 0, w, h - edge};
  // The base has the same rectangle as the pressed face, which would hide it completely.
  if (!pressed) {
    Shape base = Shape::RoundedRect({0, edge, w, h - edge}, (h - edge) * 0.5f);
    p.FillOutlined(base, kGrey(0.62f), o);
  }
  Shape top = Shape::RoundedRect(face, face.h * 0.5f);
  p.FillOutlined(top, Paint::Linear({0, face.y}, kGrey(1), {0, face.y + face.h}, kGrey(0.88f)), o);
  Shape inner = top.Offset(-o);
  // A pale band over the upper third of the face, clipped to the area within the outline.
  p.FillClipped(Shape::RoundedRect({face.x + 18, face.y + 10, face.w - 36, face.h * 0.32f}, face.h * 0.16f),
                Paint::Solid(Color{1, 1, 1, 0.35f}), inner);
}

// The painting functions hold their own copy of `c`, so they do not depend on this function's
// locals. At 128 pixels per unit each icon is one unit across.
void RegisterIcons(SpriteAtlas& a) {
  SpriteOptions icon;
  icon.pixelsPerUnit = kIcon;
  const Vec2 c{kIcon * 0.5f, kIcon * 0.5f};

  a.Register(sprites::kStar, kIcon, kIcon, [c](Painter& p) {
    // With one point up, a star of radius 62 reaches 62 px above its centre but only about 50
    // below it; the 4 px shift evens out the margins.
    OutlinedIcon(p, Shape::Star({c.x, c.y + 4}, 62, 30, 5), pal::kStar, pal::kStarRim);
  }, icon);

  a.Register(sprites::kHeart, kIcon, kIcon, [c](Painter& p) {
    // At scale 3.6 the heart is 32 * 3.6, about 115 px, wide. Its tip lies 17 * 3.6, about 61 px,
    // below the centre at y 60, so it ends near y 121.
    OutlinedIcon(p, HeartShape({c.x, c.y - 4}, 3.6f), pal::kHeart);
  }, icon);

  a.Register(sprites::kMedal, kIcon, kIcon, [c](Painter& p) {
    // Both ribbons narrow to the same lower edge at y 64. The disc, which begins at y 40, is
    // painted afterwards and hides that edge.
    Shape left = Shape::Polygon({{c.x - 34, 4}, {c.x - 6, 4}, {c.x + 14, 64}, {c.x - 14, 64}});
    Shape right = Shape::Polygon({{c.x + 6, 4}, {c.x + 34, 4}, {c.x + 14, 64}, {c.x - 14, 64}});
    p.FillOutlined(left, pal::Shade(pal::kMedalRibbon, 0.8f), 6);
    p.FillOutlined(right, pal::kMedalRibbon, 6);
    Shape disc = Shape::Circle({c.x, 82}, 42);
    OutlinedIcon(p, disc, pal::kMedalGold);
    p.Stroke(Shape::Circle({c.x, 82}, 28), 4, pal::Shade(pal::kMedalGold, 0.75f));
    p.Fill(Shape::Star({c.x, 83}, 18, 8, 5), pal::Shade(pal::kMedalGold, 0.8f));
  }, icon);

  a.Register(sprites::kGear, kIcon, kIcon, [c](Painter& p) {
    Shape gear = Shape::Circle(c, 42);
    for (int i = 0; i < 8; ++i) gear = Shape::Union(gear, Shape::Polygon(RotatedRect(c, {13, 58}, 22.5f * i)).Offset(0));
    // The hole is cut last, since each bar runs through the centre and would fill it again.
    gear = Shape::Subtract(gear.Offset(0), Shape::Circle(c, 16));
    OutlinedIcon(p, gear, Color::Hex(0xB0BEC5));
  }, icon);

  a.Register(sprites::kSnowflake, kIcon, kIcon, [c](Painter& p) {
    Shape flake = Shape::Circle(c, 10);
    for (int i = 0; i < 6; ++i) {
      // The first arm points straight up: its direction is (0, -1), its tip (64, 12) and its
      // branching point (64, 32). The two twigs then end at (78, 18) and (50, 18), and the other
      // arms repeat this every 60 degrees.
      float ang = engine::kPi / 3 * i - engine::kPi / 2;
      Vec2 dir{std::cos(ang), std::sin(ang)}, side{-dir.y, dir.x};
      Vec2 tip = c + dir * 52, mid = c + dir * 32;
      flake = Shape::Union(flake, Shape::Capsule(c, tip, 7));
      flake = Shape::Union(flake, Shape::Capsule(mid, mid + (dir + side) * 14, 5.5f));
      flake = Shape::Union(flake, Shape::Capsule(mid, mid + (dir - side) * 14, 5.5f));
    }
    // Growing the shape by 5 px first leaves enough pale fill in the thin arms beside a 6 px
    // outline.
    p.FillOutlined(flake.Offset(5), Color::Hex(0xE1F5FE), 6);
  }, icon);

  a.Register(sprites::kShield, kIcon, kIcon, [c](Painter& p) {
    Shape shield = Shape::Polygon({{c.x, 6}, {c.x + 50, 20}, {c.x + 48, 66}, {c.x + 30, 98}, {c.x, 122}, {c.x - 30, 98},
                                   {c.x - 48, 66}, {c.x - 50, 20}}).Offset(2);
    OutlinedIcon(p, shield, pal::kShield);
    p.Stroke(shield.Offset(-18), 5, Color{1, 1, 1, 0.55f});
  }, icon);

  a.Register(sprites::kBomb, kIcon, kIcon, [c](Painter& p) {
    // Painted from back to front: fuse, neck, body, spark. The neck's lower edge at y 48 falls
    // inside the body's circle, so the body hides the joint.
    p.FillOutlined(Shape::Capsule({c.x + 22, 34}, {c.x + 34, 20}, 6), Color::Hex(0x8D6E63), 5);
    p.FillOutlined(Shape::RoundedRect({c.x + 8, 28, 24, 20}, 5), Color::Hex(0x546E7A), 6);
    OutlinedIcon(p, Shape::Circle({c.x - 4, 76}, 46), Color::Hex(0x37474F));
    p.Glow({c.x + 36, 16}, 16, Color::Hex(0xFFEB3B));
    p.Fill(Shape::Star({c.x + 36, 16}, 12, 5, 6), Color::Hex(0xFFF59D));
  }, icon);

  a.Register(sprites::kGift, kIcon, kIcon, [c](Painter& p) {
    Color ribbon = Color::Hex(0xFFD54F);
    p.FillOutlined(Shape::Ellipse({c.x - 20, 26}, {22, 15}), ribbon, 6);
    p.FillOutlined(Shape::Ellipse({c.x + 20, 26}, {22, 15}), ribbon, 6);
    Shape box = Shape::RoundedRect({14, 52, 100, 70}, 8);
    OutlinedIcon(p, box, Color::Hex(0xE53935));
    p.FillOutlined(Shape::RoundedRect({8, 36, 112, 26}, 8), Lit(p.size(), Color::Hex(0xEF5350)), 6);
    // One ribbon crosses lid and box together, so both must be painted already. The clip trims its
    // fill from y 36-122 to y 38-120, inside the outer edges.
    p.FillClipped(Shape::RoundedRect({c.x - 10, 36, 20, 86}, 2), Paint::Solid(ribbon), Shape::RoundedRect({12, 38, 104, 82}, 6));
    p.Stroke(Shape::RoundedRect({c.x - 10, 36, 20, 86}, 2), 4, pal::kInk);
  }, icon);

  a.Register(sprites::kCalendar, kIcon, kIcon, [c](Painter& p) {
    Shape page = Shape::RoundedRect({10, 18, 108, 102}, 14);
    p.FillOutlined(page, Color::Hex(0xFAFAFA), kIconOutline);
    // The red band has square corners as wide as the page; the clip gives it the page's rounded
    // corners and spares the outline.
    p.FillClipped(Shape::RoundedRect({10, 18, 108, 34}, 0), Paint::Solid(Color::Hex(0xE53935)), page.Offset(-kIconOutline));
    p.Fill(Shape::RoundedRect({10, 48, 108, 6}, 0), pal::kInk);
    // A grid of four by three days, with columns starting at x 24, 46, 68 and 90. The one at (68,
    // 79) is green, as the marked day.
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 4; ++col)
        p.Fill(Shape::RoundedRect({24.0f + col * 22, 62.0f + row * 17, 14, 11}, 3),
               row == 1 && col == 2 ? Color::Hex(0x43A047) : Color::Hex(0x90A4AE));
    for (float x : {c.x - 28, c.x + 28}) p.FillOutlined(Shape::Capsule({x, 8}, {x, 28}, 7), Color::Hex(0x78909C), 5);
  }, icon);

  a.Register(sprites::kBullets, kIcon, kIcon, [](Painter& p) {
    for (int i = 0; i < 3; ++i) {
      // The middle round starts 10 px lower and its case is 10 px shorter, so all three stand on
      // the same line: 18 + 34 + 74 and 28 + 34 + 64 both give 126.
      float x = 34.0f + i * 30, top = 18.0f + (i % 2) * 10;
      p.FillOutlined(Shape::Capsule({x, top + 12}, {x, top + 30}, 12), Color::Hex(0xFFD54F), 5);
      p.FillOutlined(Shape::RoundedRect({x - 12, top + 34, 24, 74 - (i % 2) * 10.0f}, 4), Lit(p.size(), Color::Hex(0xD4A13A)), 5);
    }
  }, icon);
}

// A ring's part on one side of a cut-out box: the arcs of the speaker, signal and restart icons.
Shape Arc(Vec2 centre, float outer, float width, Rect keep) {
  // Takes the inner disc out of the outer one and then keeps what lies in the box. With radius 30
  // and width 10 around (60, 64), the ring runs from 20 to 30 px, and a box starting at x 76
  // leaves just its right-hand part.
  return Shape::Intersect(Shape::Subtract(Shape::Circle(centre, outer), Shape::Circle(centre, outer - width)),
                          Shape::RoundedRect(keep, 0));
}

void RegisterMenuIcons(SpriteAtlas& a) {
  SpriteOptions icon;
  icon.pixelsPerUnit = kIcon;
  const Vec2 c{kIcon * 0.5f, kIcon * 0.5f};

  a.Register(sprites::kLock, kIcon, kIcon, [](Painter& p) {
    // The two nested rectangles leave a band 15 px thick. It closes again at the bottom, but the
    // lock's body, painted next from y 54 down, covers that part.
    Shape shackle = Shape::Subtract(Shape::RoundedRect({34, 10, 60, 76}, 30), Shape::RoundedRect({49, 25, 30, 60}, 15));
    p.FillOutlined(shackle, Color::Hex(0xB0BEC5), 6);
    OutlinedIcon(p, Shape::RoundedRect({20, 54, 88, 66}, 14), Color::Hex(0xFFCA28));
    p.Fill(Shape::Union(Shape::Circle({64, 80}, 9), Shape::RoundedRect({60, 82, 8, 22}, 3)), pal::kInk);
  }, icon);

  a.Register(sprites::kHome, kIcon, kIcon, [](Painter& p) {
    OutlinedIcon(p, Shape::RoundedRect({26, 54, 76, 64}, 6), Color::Hex(0xFFE0B2));
    // The roof is painted over the walls and overlaps their top edge, which starts at y 54. The
    // door ends at y 118, level with the walls.
    p.FillOutlined(Shape::Polygon({{64, 8}, {122, 62}, {6, 62}}).Offset(2), Lit(p.size(), Color::Hex(0xE53935)), 7);
    p.FillOutlined(Shape::RoundedRect({52, 80, 24, 38}, 5), Color::Hex(0x8D6E63), 5);
  }, icon);

  a.Register(sprites::kMusic, kIcon, kIcon, [](Painter& p) {
    // All parts are joined before painting, so a single outline runs around the whole note and
    // none crosses it where head, stem and beam meet.
    Shape note = Shape::Union(Shape::Ellipse({36, 98}, {20, 15}), Shape::Ellipse({92, 86}, {20, 15}));
    note = Shape::Union(note, Shape::Capsule({52, 98}, {52, 34}, 6));
    note = Shape::Union(note, Shape::Capsule({108, 86}, {108, 22}, 6));
    note = Shape::Union(note, Shape::Polygon({{46, 24}, {114, 8}, {114, 32}, {46, 48}}));
    OutlinedIcon(p, note, Color::Hex(0xFFD54F));
  }, icon);

  a.Register(sprites::kSpeaker, kIcon, kIcon, [](Painter& p) {
    OutlinedIcon(p, Shape::Polygon({{10, 46}, {36, 46}, {66, 16}, {66, 112}, {36, 82}, {10, 82}}), Color::Hex(0x4FC3F7));
    for (float r : {30.0f, 52.0f})
      p.FillOutlined(Arc({60, 64}, r, 10, {76, 0, 52, 128}), Color::Hex(0xFAFAFA), 5);
  }, icon);

  a.Register(sprites::kVibrate, kIcon, kIcon, [](Painter& p) {
    Shape phone = Shape::RoundedRect({38, 10, 52, 108}, 12);
    OutlinedIcon(p, phone, Color::Hex(0x546E7A));
    p.Fill(Shape::RoundedRect({46, 24, 36, 70}, 4), Color::Hex(0x81D4FA));
    // The bars come in pairs mirrored about x 64, and the outer pair is shorter and thinner, so
    // the shaking seems to fade outward.
    for (float x : {22.0f, 106.0f}) p.FillOutlined(Shape::Capsule({x, 42}, {x, 86}, 5), Color::Hex(0xFFCA28), 4);
    for (float x : {8.0f, 120.0f}) p.FillOutlined(Shape::Capsule({x, 52}, {x, 76}, 4), Color::Hex(0xFFCA28), 4);
  }, icon);

  a.Register(sprites::kShare, kIcon, kIcon, [](Painter& p) {
    const Vec2 dots[] = {{96, 28}, {32, 64}, {96, 100}};
    // The links are joined and painted first; the dots then cover their ends.
    Shape links = Shape::Union(Shape::Capsule(dots[0], dots[1], 7), Shape::Capsule(dots[1], dots[2], 7));
    p.FillOutlined(links, Color::Hex(0xFAFAFA), 6);
    for (Vec2 d : dots) OutlinedIcon(p, Shape::Circle(d, 20), Color::Hex(0x66BB6A));
  }, icon);

  a.Register(sprites::kDocument, kIcon, kIcon, [](Painter& p) {
    OutlinedIcon(p, Shape::RoundedRect({22, 8, 84, 112}, 12), Color::Hex(0xFAFAFA));
    for (int i = 0; i < 4; ++i)
      p.Fill(Shape::RoundedRect({38, 30.0f + i * 18, i == 3 ? 32.0f : 52.0f, 8}, 4), Color::Hex(0x90A4AE));
    p.FillOutlined(Shape::Polygon({{92, 78}, {118, 86}, {116, 106}, {92, 124}, {68, 106}, {66, 86}}), pal::kShield, 5);
  }, icon);

  a.Register(sprites::kNoSignal, kIcon, kIcon, [](Painter& p) {
    const Vec2 base{64, 104};
    for (float r : {40.0f, 68.0f, 96.0f}) {
      // The wedge opens from the base point at the same angle for each arc, about 40 degrees to
      // either side. For r = 40 its upper corners lie 40.3 px to the side and 48 px up; being
      // higher than the arc, the wedge trims its sides and not its top.
      const float half = r * 0.72f;
      p.FillOutlined(Shape::Intersect(Arc(base, r, 14, {0, 0, 128, 128}),
                                      Shape::Polygon({base, {base.x - half * 1.4f, base.y - r * 1.2f},
                                                      {base.x + half * 1.4f, base.y - r * 1.2f}})),
                     Color::Hex(0xFAFAFA), 5);
    }
    p.FillOutlined(Shape::Circle({64, 108}, 11), Color::Hex(0xFAFAFA), 5);
    // Last, so that the red bar crosses the arcs and the dot.
    p.FillOutlined(Shape::Capsule({20, 18}, {108, 112}, 8), Color::Hex(0xE53935), 5);
  }, icon);

  a.Register(sprites::kArrowUp, kIcon, kIcon, [](Painter& p) {
    OutlinedIcon(p, Shape::Polygon({{64, 8}, {118, 62}, {86, 62}, {86, 118}, {42, 118}, {42, 62}, {10, 62}}),
                 Color::Hex(0x66BB6A));
  }, icon);

  a.Register(sprites::kBag, kIcon, kIcon, [](Painter& p) {
    // The box ends at y 46, which keeps the upper half of the ring. The bag starts at y 42 and
    // covers the handle's cut ends.
    p.FillOutlined(Arc({64, 46}, 28, 10, {0, 0, 128, 46}), Color::Hex(0x8D6E63), 5);
    OutlinedIcon(p, Shape::RoundedRect({16, 42, 96, 78}, 16), Color::Hex(0xAB47BC));
    p.Fill(Shape::Star({64, 82}, 22, 10, 5), pal::kStar);
  }, icon);

  a.Register(sprites::kPicture, kIcon, kIcon, [](Painter& p) {
    Shape frame = Shape::RoundedRect({8, 18, 112, 92}, 12);
    p.FillOutlined(frame, Paint::Linear({0, 18}, Color::Hex(0x4FC3F7), {0, 110}, Color::Hex(0xB3E5FC)), kIconOutline);
    // Sun and hills are clipped to this inner area, because the hills are drawn out to the frame's
    // own edges.
    Shape inside = frame.Offset(-kIconOutline);
    p.FillClipped(Shape::Circle({88, 44}, 12), Paint::Solid(pal::kStar), inside);
    p.FillClipped(Shape::Polygon({{8, 110}, {46, 52}, {76, 92}, {92, 74}, {120, 110}}),
                  Paint::Solid(Color::Hex(0x43A047)), inside);
  }, icon);

  a.Register(sprites::kRestart, kIcon, kIcon, [c](Painter& p) {
    // The triangle from the centre cuts a gap at the upper right, from about 21 to 45 degrees
    // above the horizontal. The arrowhead is joined on afterwards, as the cut would otherwise take
    // a piece of it too.
    Shape ring = Shape::Subtract(Arc(c, 50, 18, {0, 0, 128, 128}), Shape::Polygon({c, {128, 0}, {128, 40}}));
    ring = Shape::Union(ring, Shape::Polygon({{92, 4}, {122, 46}, {74, 50}}));
    OutlinedIcon(p, ring, Color::Hex(0x4FC3F7));
  }, icon);

  a.Register(sprites::kDoor, kIcon, kIcon, [](Painter& p) {
    OutlinedIcon(p, Shape::RoundedRect({18, 8, 70, 112}, 8), Color::Hex(0x8D6E63));
    p.Fill(Shape::Circle({74, 66}, 6), pal::kStar);
    // Shaft and head are joined first, so no outline separates them.
    p.FillOutlined(Shape::Union(Shape::Capsule({70, 64}, {112, 64}, 8), Shape::Polygon({{102, 44}, {124, 64}, {102, 84}})),
                   Color::Hex(0xE53935), 5);
  }, icon);
}

// Shapes for tinting are painted in greys here, while parts with a fixed look, such as the tracks
// and flames, carry their own colours.
void RegisterPlayArea(SpriteAtlas& a) {
  for (int i = 0; i < sprites::kRockShapes; ++i) {
    SpriteOptions rock;
    rock.pixelsPerUnit = 256;  // one unit across
    // The index is part of the name, so code asking for a rock must build the same text. Seeds run
    // 11, 42, 73 and so on; the bump counts go 8, 11, 9, 12, 10 and then repeat.
    a.Register(std::string(sprites::kRock) + std::to_string(i), 256, 256,
               [i](Painter& p) { PaintRock(p, 11u + 31u * static_cast<uint32_t>(i), 8 + (i * 3) % 5); }, rock);
  }
  SpriteOptions unit256;
  unit256.pixelsPerUnit = 256;
  a.Register(sprites::kRockFrost, 256, 256, [](Painter& p) {
    Vec2 c = p.centre();
    Shape ring = Shape::Subtract(Shape::Circle(c, 124), Shape::Circle(c, 100));
    // The gradient starts at the centre, but the clip shows just its outer part, between radius
    // 100 and 124, where the frost is already dense.
    p.FillClipped(Shape::Circle(c, 124), Paint::Radial(c, 124, Color::Hex(0xB3E5FC, 0), Color::Hex(0xE1F5FE, 0.9f)), ring);
    for (int i = 0; i < 7; ++i) {
      // Seven crystals at equal angles, turned a little by the 0.3 radians. At 104 px from the
      // centre with points of 16 px they reach 120, inside the ring's outer edge.
      float ang = engine::kPi * 2 * i / 7 + 0.3f;
      Vec2 at = c + Vec2{std::cos(ang), std::sin(ang)} * 104;
      p.FillOutlined(Shape::Star(at, 16, 5, 4, 45.0f * i), Color::Hex(0xFFFFFF), 3, Color::Hex(0x4FC3F7));
    }
  }, unit256);

  a.Register(sprites::kShieldBubble, 256, 256, [](Painter& p) {
    Vec2 c = p.centre();
    Shape bubble = Shape::Circle(c, 122);
    // Faint in the middle and denser at the rim, so what is behind the bubble stays visible.
    p.Fill(bubble, Paint::Radial(c, 122, Color::Hex(0x4DD0E1, 0.12f), Color::Hex(0x4DD0E1, 0.45f)));
    p.Stroke(bubble.Offset(-4), 8, Color::Hex(0xE0F7FA, 0.95f));
    p.Highlight(bubble, {c.x - 50, c.y - 56}, {44, 26}, 0.6f);
  }, unit256);

  SpriteOptions tank;
  tank.pixelsPerUnit = 256;
  a.Register(sprites::kTankBody, 256, 144, [](Painter& p) {
    Shape hull = Shape::Polygon({{16, 30}, {240, 30}, {252, 80}, {236, 138}, {20, 138}, {4, 80}}).Offset(-2);
    p.FillOutlined(hull.Offset(2), Paint::Linear({0, 30}, kGrey(1), {0, 140}, kGrey(0.72f)), 9);
    // The painted edge is the hull grown by 2 px and the outline is 9 px wide, so the area within
    // the outline is the hull shrunk by 7.
    p.FillClipped(Shape::RoundedRect({0, 70, 256, 8}, 0), Paint::Solid(kGrey(0.6f)), hull.Offset(-7));
    p.Highlight(hull.Offset(-7), {80, 50}, {70, 16}, 0.5f);
    for (float x : {40.f, 216.f}) p.FillOutlined(Shape::Circle({x, 104}, 9), kGrey(0.8f), 4);
  }, tank);
  a.Register(sprites::kTankTurret, 144, 112, [](Painter& p) {
    Shape dome = Shape::RoundedRect({8, 8, 128, 96}, 40);
    p.FillOutlined(dome, Paint::Radial({50, 30}, 120, kGrey(1), kGrey(0.7f)), 9);
    p.Highlight(dome.Offset(-9), {52, 32}, {34, 16}, 0.55f);
    p.FillOutlined(Shape::Circle({100, 62}, 11), kGrey(0.75f), 4);
  }, tank);
  SpriteOptions barrel = tank;
  barrel.pivot = {0.5f, 0.0f};  // rotates about its base
  // The muzzle is painted at the top and the base touches y 160, the lower edge. The pivot's 0
  // means that edge, so pivots count upward while painting counts downward.
  a.Register(sprites::kTankBarrel, 48, 160, [](Painter& p) {
    p.FillOutlined(Shape::RoundedRect({10, 20, 28, 140}, 6), Paint::Linear({10, 0}, kGrey(1), {38, 0}, kGrey(0.65f)), 7);
    p.FillOutlined(Shape::RoundedRect({4, 4, 40, 30}, 6), Paint::Linear({4, 0}, kGrey(0.95f), {44, 0}, kGrey(0.6f)), 7);
  }, barrel);
  a.Register(sprites::kTankTracks, 288, 80, [](Painter& p) {
    Shape belt = Shape::RoundedRect({4, 4, 280, 72}, 36);
    p.FillOutlined(belt, pal::kTrack, 8);
    Shape inside = belt.Offset(-8);
    // Fourteen links, one every 20 px, from x 10 to 279. The clip rounds off those at the ends of
    // the belt.
    for (int i = 0; i < 14; ++i)
      p.FillClipped(Shape::RoundedRect({10.0f + i * 20, 8, 9, 64}, 3), Paint::Solid(pal::Shade(pal::kTrack, 1.45f)), inside);
    for (int i = 0; i < 5; ++i) {
      // The wheels stand at x 44 to 244, centred on 144, the middle of the 288 px sprite.
      Vec2 at{44.0f + i * 50, 40};
      p.FillOutlined(Shape::Circle(at, 19), Color::Hex(0x546E7A), 5);
      p.Fill(Shape::Circle(at, 7), Color::Hex(0x90A4AE));
    }
  }, tank);

  SpriteOptions bullet;
  bullet.pixelsPerUnit = 256;
  a.Register(sprites::kBullet, 40, 96, [](Painter& p) {
    // Three overlapping glows form one long halo. They come before the capsule so that the bullet
    // itself stays crisp.
    for (float y : {30.f, 48.f, 66.f}) p.Glow({20, y}, 22, Color::Hex(0xFF9800, 0.55f));
    p.FillOutlined(Shape::Capsule({20, 22}, {20, 74}, 11), Paint::Linear({0, 20}, kGrey(1), {0, 76}, pal::kBulletCore), 3.5f,
                   pal::kBulletGlow);
  }, bullet);
  a.Register(sprites::kMissile, 64, 160, [](Painter& p) {
    // Painted from back to front: flame, fins, body, nose. The body hides the middle of the fins,
    // and the nose covers its round upper end.
    p.Glow({32, 140}, 24, Color::Hex(0xFF9800, 0.8f));
    p.FillOutlined(Shape::Polygon({{8, 120}, {32, 88}, {56, 120}, {56, 140}, {8, 140}}), Color::Hex(0x1E88E5), 5);
    p.FillOutlined(Shape::Capsule({32, 28}, {32, 124}, 16), Lit(p.size(), Color::Hex(0xECEFF1)), 5);
    p.FillOutlined(Shape::Polygon({{32, 4}, {46, 30}, {18, 30}}).Offset(2), Color::Hex(0xE53935), 5);
  }, bullet);

  SpriteOptions fx;
  fx.pixelsPerUnit = 128;
  // A radius of 63 in a 128 px sprite leaves one pixel at each side, so the soft edge is not cut
  // off.
  a.Register(sprites::kGlow, 128, 128, [](Painter& p) { p.Glow(p.centre(), 63, Color{1, 1, 1, 1}); }, fx);
  a.Register(sprites::kShard, 48, 48, [](Painter& p) {
    p.FillOutlined(Shape::Polygon({{6, 10}, {42, 4}, {30, 44}}).Offset(1), Lit(p.size(), kGrey(1), 0.7f), 4);
  }, fx);
  a.Register(sprites::kDust, 128, 128, [](Painter& p) {
    // The puffs overlap, so the cloud is densest in the middle. Centres at x 40 and 88 with radius
    // 40 reach exactly from 0 to 128.
    const Vec2 puffs[] = {{64, 64}, {40, 52}, {88, 50}, {52, 86}, {84, 84}};
    for (Vec2 at : puffs) p.Glow(at, 40, Color{1, 1, 1, 0.55f});
  }, fx);
  a.Register(sprites::kVignette, 128, 128, [](Painter& p) {
    Vec2 c = p.centre();
    // The corners lie about 90.5 px from the centre, so a radius of 92 brings them almost to the
    // full 0.55. Both ends use the same dark blue and differ in alpha alone, which keeps the fade
    // from changing hue.
    p.Fill(Shape::RoundedRect({0, 0, 128, 128}, 0), Paint::Radial(c, 92, Color::Hex(0x1B1B2F, 0), Color::Hex(0x1B1B2F, 0.55f)));
  }, fx);
}

void RegisterInterface(SpriteAtlas& a) {
  SpriteOptions circle;
  circle.pixelsPerUnit = 128;
  a.Register(sprites::kCircle, 128, 128, [](Painter& p) { p.Fill(Shape::Circle(p.centre(), 63), Color{1, 1, 1, 1}); }, circle);
  a.Register(sprites::kCircleOutlined, 128, 128, [](Painter& p) {
    p.FillOutlined(Shape::Circle(p.centre(), 63), Color{1, 1, 1, 1}, kIconOutline);
  }, circle);

  // Panels: radius 28 and a 6 px rim at the reference size; the borders cover the
  // corners, so the 9-slice keeps them round at any size.
  SpriteOptions panel;
  // The outer corner radius is 28 + 6 = 34 px, within the 40 px border; 128 - 80 = 48 px remain in
  // the middle to stretch.
  panel.border = {40, 40, 40, 40};
  a.Register(sprites::kPanel, 128, 128, [](Painter& p) {
    // The rim is added to the radius so that the corner inside the rim keeps the panel radius
    // itself.
    Shape s = Shape::RoundedRect({0, 0, 128, 128}, pal::kPanelRadiusPx + pal::kOutlinePx);
    p.FillOutlined(s, pal::kPanel, pal::kOutlinePx, pal::kPanelRim);
  }, panel);
  a.Register(sprites::kPanelFlat, 128, 128, [](Painter& p) {
    p.Fill(Shape::RoundedRect({0, 0, 128, 128}, pal::kPanelRadiusPx), Color{1, 1, 1, 1});
  }, panel);
  a.Register(sprites::kPanelRimmed, 128, 128, [](Painter& p) {
    Shape s = Shape::RoundedRect({0, 0, 128, 128}, pal::kPanelRadiusPx + pal::kOutlinePx);
    p.FillOutlined(s, Color{1, 1, 1, 1}, pal::kOutlinePx, pal::kPanelRim);
  }, panel);

  SpriteOptions pill;
  // The 60s equal the radius of the face's round ends, 120 / 2. Both states share size and
  // borders, so switching between them does not shift the button.
  pill.border = {60, 60, 60, 48};
  a.Register(sprites::kPill, 200, 132, [](Painter& p) { PaintPill(p, false); }, pill);
  a.Register(sprites::kPillPressed, 200, 132, [](Painter& p) { PaintPill(p, true); }, pill);

  SpriteOptions bar;
  // The borders equal the end radius and together take up the full 48 px of height, leaving 48
  // columns to stretch.
  bar.border = {24, 24, 24, 24};
  a.Register(sprites::kBar, 96, 48, [](Painter& p) {
    p.FillOutlined(Shape::RoundedRect({0, 0, 96, 48}, 24), Color{1, 1, 1, 1}, pal::kOutlinePx);
  }, bar);
}

}  // namespace

// Registers everything in a fixed order. The white square is one unit across, 8 px at 8 pixels per
// unit, with no outline, so it can be scaled and tinted into any plain rectangle.
void RegisterBasicSprites(SpriteAtlas& a) {
  SpriteOptions white;
  white.pixelsPerUnit = 8;
  a.Register(sprites::kWhite, 8, 8, [](Painter& p) { p.Fill(Shape::RoundedRect({0, 0, 8, 8}, 0), Color{1, 1, 1, 1}); },
             white);
  RegisterInterface(a);
  RegisterIcons(a);
  RegisterMenuIcons(a);
  RegisterPlayArea(a);
}

}  // namespace render
