/*
 * Draws the powerup pictures from shapes and gradients and hands them to an atlas under fixed
 * names. Get is the usual way in: it calls Register on the default atlas, which stores one painter
 * per name, and then looks the name up. The shape helpers take a centre and a size r, so icons
 * scale with their picture, while the carrier and the ad icon use fixed pixel coordinates. In
 * both, y grows downwards and later fills cover earlier ones.
 */
#include "game/powerups/PowerupArt.h"

#include <cmath>

#include "game/powerups/PowerupStyle.h"
#include "render/Painter.h"
#include "render/SpriteAtlas.h"

namespace game {

namespace {
using engine::Color;
using engine::Vec2;
using render::Paint;
using render::Painter;
using render::Shape;
namespace pal = render::palette;
namespace ps = powerup_style;

constexpr float kLine = 7;

render::SpriteOptions Options() {
  render::SpriteOptions o;
  o.pixelsPerUnit = ps::kPixelsPerUnit;
  return o;
}

// The gradient and the gloss follow the shape's bounds, lighter at the top left and darker at the
// bottom right. For the carrier's body, with bounds from (90, 26) and 144 by 88 in size, the gloss
// sits near (136, 51). The shape passed to Highlight is shrunk by the line width to keep the gloss
// off the outline.
void Lit(Painter& p, const Shape& s, Color c) {
  const engine::Rect b = s.Bounds();
  p.FillOutlined(s, Paint::Linear({b.x, b.y}, pal::Shade(c, 1.15f), {b.x + b.w, b.y + b.h}, pal::Shade(c, 0.75f)), kLine);
  p.Highlight(s.Offset(-kLine), {b.x + b.w * 0.32f, b.y + b.h * 0.28f}, {b.w * 0.25f, b.h * 0.16f}, 0.55f);
}

// Each lobe lies 0.5 r from the axis with radius 0.55 r, so the two overlap in the middle and
// reach 1.05 r to the side. The triangle's upper corners at 1.02 r fall just inside the lobes, so
// they do not stick out.
Shape Heart(Vec2 c, float r) {
  const Shape lobes = Shape::Union(Shape::Circle({c.x - r * 0.5f, c.y - r * 0.2f}, r * 0.55f),
                                   Shape::Circle({c.x + r * 0.5f, c.y - r * 0.2f}, r * 0.55f));
  return Shape::Union(lobes, Shape::Polygon({{c.x - r * 1.02f, c.y - r * 0.05f}, {c.x + r * 1.02f, c.y - r * 0.05f}, {c.x, c.y + r}}));
}

// The points run once around the edge, mirrored about c.x, from the shallow peak at the top to the
// tip at the bottom.
Shape ShieldShape(Vec2 c, float r) {
  return Shape::Polygon({{c.x - r * 0.8f, c.y - r * 0.85f}, {c.x, c.y - r}, {c.x + r * 0.8f, c.y - r * 0.85f},
                         {c.x + r * 0.75f, c.y + r * 0.05f}, {c.x, c.y + r}, {c.x - r * 0.75f, c.y + r * 0.05f}});
}

Shape Snowflake(Vec2 c, float r) {
  Shape s = Shape::Circle(c, r * 0.18f);
  for (int i = 0; i < 3; ++i) {
    // The angles are 90, 150 and 210 degrees. Each bar runs through the centre, so three bars make
    // six arms 60 degrees apart.
    const float a = static_cast<float>(i) * 3.14159265f / 3.0f + 3.14159265f / 2.0f;
    const Vec2 d{std::cos(a) * r, std::sin(a) * r};
    s = Shape::Union(s, Shape::Capsule({c.x - d.x, c.y - d.y}, {c.x + d.x, c.y + d.y}, r * 0.13f));
    for (float end : {-1.0f, 1.0f}) {
      const Vec2 tip{c.x + d.x * end * 0.62f, c.y + d.y * end * 0.62f};
      // This is the arm's direction turned by 90 degrees. A barb goes 0.28 r outwards (from 0.62
      // to 0.9) and 0.28 r sideways, so it leaves the arm at 45 degrees.
      const Vec2 side{-d.y * 0.28f, d.x * 0.28f};
      const Vec2 back{c.x + d.x * end * 0.9f, c.y + d.y * end * 0.9f};
      s = Shape::Union(s, Shape::Capsule(tip, {back.x + side.x, back.y + side.y}, r * 0.08f));
      s = Shape::Union(s, Shape::Capsule(tip, {back.x - side.x, back.y - side.y}, r * 0.08f));
    }
  }
  return s;
}

// The middle bullet starts 0.3 r higher than the outer two, which makes it lead the group.
Shape Bullets(Vec2 c, float r) {
  Shape s = Shape::Capsule({c.x, c.y - r * 0.75f}, {c.x, c.y + r * 0.7f}, r * 0.22f);
  for (float dx : {-0.55f, 0.55f}) s = Shape::Union(s, Shape::Capsule({c.x + dx * r, c.y - r * 0.45f}, {c.x + dx * r, c.y + r * 0.8f}, r * 0.2f));
  return s;
}

void PaintPickup(Painter& p, PowerupType type) {
  const Vec2 c = p.centre();
  // The disc stays 2 px inside the picture: a width of 100 gives r = 48, and the heart then gets
  // 24.
  const float r = p.size().x * 0.5f - 2;
  Color bubble = ps::kShieldBubble;
  // The shield icon and its bubble are the starting values, kept by a type that has no case below.
  Shape icon = ShieldShape(c, r * 0.52f);
  Color iconColor = pal::kWhite;
  switch (type) {
    case PowerupType::freeze: bubble = ps::kFreezeBubble, icon = Snowflake(c, r * 0.55f); break;
    case PowerupType::powerMissiles: bubble = ps::kMissileBubble, icon = Bullets(c, r * 0.55f); break;
    case PowerupType::health: bubble = ps::kHealthBubble, icon = Heart({c.x, c.y + r * 0.02f}, r * 0.5f); break;
    default: break;
  }
  const Shape disc = Shape::Circle(c, r);
  p.FillOutlined(disc, Paint::Radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.5f, pal::Shade(bubble, 1.3f), pal::Shade(bubble, 0.8f)), kLine);
  p.FillOutlined(icon, iconColor, 5);
  p.Highlight(disc.Offset(-kLine), {c.x - r * 0.38f, c.y - r * 0.45f}, {r * 0.32f, r * 0.18f}, 0.7f);
}

// The coordinates do not follow the painter's size, so a change of the carrier's pixel size needs
// new numbers here. The order matters too: the body is painted after the crate and the tail and
// hides the crate's top and the tail's root.
void PaintCarrier(Painter& p) {
  // Skids, a crate hanging under the body, a round body with a window, a short tail.
  for (float x : {80.f, 176.f}) p.FillOutlined(Shape::Capsule({x, 118}, {x, 138}, 5), pal::kInk, 0);
  p.FillOutlined(Shape::Capsule({52, 140}, {204, 140}, 7), Color::Hex(0x455A64), 4);
  const Shape crate = Shape::RoundedRect({100, 96, 56, 40}, 6);
  p.FillOutlined(crate, ps::kCarrierCrate, 5);
  p.Fill(Shape::Capsule({108, 116}, {148, 116}, 3), pal::Shade(ps::kCarrierCrate, 0.6f));
  p.FillOutlined(Shape::Polygon({{8, 56}, {30, 48}, {110, 62}, {110, 82}, {30, 74}}), ps::kCarrierBody, kLine);
  p.FillOutlined(Shape::Polygon({{4, 30}, {22, 30}, {34, 60}, {16, 66}}), pal::Shade(ps::kCarrierBody, 0.85f), 5);
  const Shape body = Shape::Ellipse({162, 70}, {72, 44});
  Lit(p, body, ps::kCarrierBody);
  p.FillOutlined(Shape::Ellipse({194, 62}, {28, 20}), Color::Hex(0x81D4FA), 5);
  p.Highlight(Shape::Ellipse({194, 62}, {22, 14}), {186, 56}, {12, 6}, 0.8f);
  p.FillOutlined(Shape::RoundedRect({150, 18, 20, 16}, 4), Color::Hex(0x455A64), 4);
}

void PaintRotor(Painter& p) {
  const float w = p.size().x, h = p.size().y;
  p.FillOutlined(Shape::Capsule({8, h * 0.5f}, {w - 8, h * 0.5f}, h * 0.28f), Color::Hex(0x37474F), 4);
  p.FillOutlined(Shape::Circle({w * 0.5f, h * 0.5f}, h * 0.42f), Color::Hex(0x263238), 4);
}

// The gradient's radius is half the width. At 256 by 48 the white therefore fades along the blades
// towards the left and right ends, while the top and bottom, only 22 px from the centre, stay
// nearly as dense as the middle.
void PaintRotorBlur(Painter& p) {
  const Vec2 c = p.centre();
  p.Fill(Shape::Ellipse(c, {c.x - 2, c.y - 2}), Paint::Radial(c, c.x, Color{1, 1, 1, 0.55f}, Color{1, 1, 1, 0.1f}));
  p.Stroke(Shape::Ellipse(c, {c.x - 6, c.y - 6}), 3, Color{1, 1, 1, 0.5f});
}

void PaintAdIcon(Painter& p) {
  // A white clapper board with a play mark, tinted with the level's colour.
  const Shape board = Shape::RoundedRect({6, 20, 116, 86}, 16);
  p.FillOutlined(board, pal::kWhite, 6);
  p.Fill(Shape::Polygon({{50, 42}, {50, 86}, {88, 64}}), pal::kInk);
  // Painted last, this strip covers the board's upper edge, since it reaches down to y = 26 and
  // the board begins at 20.
  p.FillOutlined(Shape::RoundedRect({14, 4, 100, 22}, 8), pal::kWhite, 5);
}

}  // namespace

std::string PowerupArt::PickupName(PowerupType type) {
  switch (type) {
    case PowerupType::Shield: return "pickup_Shield";
    case PowerupType::powerMissiles: return "pickup_powerMissiles";
    case PowerupType::freeze: return "pickup_freeze";
    case PowerupType::health: return "pickup_health";
    case PowerupType::bomb: return "pickup_bomb";
  }
  // Reached only by a value outside the enum; the shield's name serves as the fallback.
  return "pickup_Shield";
}

void PowerupArt::Register(render::SpriteAtlas& atlas) {
  // One name stands for the whole set because all of them are registered together below. This
  // makes it cheap for Get to call Register each time.
  if (atlas.Find(kCarrierBody).valid()) return;  // already registered with this atlas
  // Each painter captures its own copy of t, so it draws the right kind however late it runs.
  for (PowerupType t : {PowerupType::Shield, PowerupType::powerMissiles, PowerupType::freeze, PowerupType::health})
    atlas.Register(PickupName(t), ps::kPickupPx, ps::kPickupPx, [t](Painter& p) { PaintPickup(p, t); }, Options());
  atlas.Register(kCarrierBody, ps::kCarrierPxW, ps::kCarrierPxH, PaintCarrier, Options());
  atlas.Register(kCarrierRotor, ps::kCarrierRotorPxW, ps::kCarrierRotorPxH, PaintRotor, Options());
  atlas.Register(kRotorBlur, 256, 48, PaintRotorBlur, Options());
  atlas.Register(kAdIcon, 128, 112, PaintAdIcon, Options());
}

render::Sprite PowerupArt::Get(const std::string& name) {
  render::SpriteAtlas& atlas = render::SpriteAtlas::Default();
  Register(atlas);
  return atlas.Find(name);
}

}  // namespace game
