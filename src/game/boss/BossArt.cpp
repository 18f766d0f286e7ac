/*
 * Draws the boss helicopter, its pilot, rotor and bombs in code and registers them as named
 * sprites in an atlas. Get is the way in: it makes sure the set is registered with the default
 * atlas, then looks the name up. Register creates one body and one pilot per look, one bomb per
 * state, and a single white body and rotor shared by the looks. Names come from the same small
 * functions on both sides, so registration and lookup agree.
 */
#include "game/boss/BossArt.h"

#include "game/boss/BossStyle.h"
#include "render/Painter.h"
#include "render/SpriteAtlas.h"

namespace game {

namespace {
using engine::Color;
using engine::Rect;
using engine::Vec2;
using render::Paint;
using render::Painter;
using render::Shape;
namespace pal = render::palette;
namespace bs = boss_style;

constexpr float kLine = 9;

render::SpriteOptions Options() {
  render::SpriteOptions o;
  o.pixelsPerUnit = bs::kPixelsPerUnit;
  return o;
}

// Draws one outlined piece. Normally it is shaded from top to bottom, from 1.2 times the colour to
// 0.7 times; in white mode the colour is ignored and the piece is flat white with the same outline
// width.
void Part(Painter& p, const Shape& s, Color c, bool white, float line = kLine) {
  if (white) {
    p.FillOutlined(s, pal::kWhite, line);
    return;
  }
  const Rect b = s.Bounds();
  p.FillOutlined(s, Paint::Linear({b.x, b.y}, pal::Shade(c, 1.2f), {b.x, b.y + b.h}, pal::Shade(c, 0.7f)), line);
}

// A gunship seen from the side, nose to the right (facing 0).
void PaintHelicopter(Painter& p, Color body, Color accent, bool white) {
  // Skids and struts.
  for (float x : {250.f, 390.f}) Part(p, Shape::Capsule({x, 200}, {x - 14, 236}, 7), accent, white, 5);
  Part(p, Shape::Capsule({190, 238}, {460, 238}, 9), accent, white, 5);
  // Tail boom, fin and tail rotor.
  Part(p, Shape::Polygon({{40, 96}, {250, 100}, {250, 150}, {40, 118}}), body, white);
  Part(p, Shape::Polygon({{14, 28}, {58, 36}, {84, 112}, {34, 124}}), accent, white);
  p.Stroke(Shape::Circle({52, 96}, 34), 7, white ? pal::kWhite : Color{1, 1, 1, 0.45f});
  // Main body.
  const Shape hull = Shape::Union(Shape::Ellipse({320, 140}, {150, 78}), Shape::RoundedRect({200, 96, 140, 90}, 30));
  // Painted after the skids and tail boom so that it hides their inner ends: a strut starts at y =
  // 200, inside the hull, whose lower edge at x = 250 is near y = 209.
  Part(p, hull, body, white);
  // The white version skips these surface details, which would break up its plain shape.
  if (!white) {
    // A dark band along the belly, the window and a highlight.
    p.FillClipped(Shape::RoundedRect({160, 170, 320, 60}, 0), Paint::Solid(pal::Shade(accent, 1.0f)), hull.Offset(-kLine));
    p.FillOutlined(Shape::Ellipse({402, 118}, {58, 40}), Color::Hex(0x81D4FA).WithAlpha(0.9f), 6);
    p.Highlight(Shape::Ellipse({402, 118}, {52, 34}), {390, 104}, {26, 10}, 0.8f);
    // The hull is shrunk by the outline width first, so the shine does not spill over the dark
    // edge.
    p.Highlight(hull.Offset(-kLine), {290, 92}, {90, 18}, 0.35f);
    // Exhaust grille.
    for (int i = 0; i < 3; ++i) p.Fill(Shape::RoundedRect({232.0f + 18.0f * static_cast<float>(i), 110, 8, 30}, 4), pal::kInk);
  }
  // Stub wing with a rocket pod.
  Part(p, Shape::RoundedRect({268, 160, 110, 22}, 10), accent, white, 6);
  Part(p, Shape::Capsule({300, 196}, {372, 196}, 13), white ? pal::kWhite : Color::Hex(0x455A64), white, 6);
  if (!white) p.Fill(Shape::Circle({384, 196}, 6), pal::kButtonDanger);
  // Mast.
  Part(p, Shape::RoundedRect({300, 40, 40, 34}, 8), accent, white, 6);
}

// Paints face, helmet and visor in that order, each covering part of the one before. The visor
// sits right of the centre, to match the helicopter's nose.
void PaintPilot(Painter& p, Color helmet) {
  const Vec2 c = p.centre();
  p.FillOutlined(Shape::Circle({c.x, c.y + 4}, 22), Color::Hex(0xFFCC80), 5);
  p.FillOutlined(Shape::Ellipse({c.x, c.y - 8}, {26, 18}), helmet, 5);
  p.FillOutlined(Shape::RoundedRect({c.x + 2, c.y - 2, 22, 12}, 5), pal::kInk, 0);
}

// Sized from the canvas. At the registered 512 by 40 the blade runs from x = 10 to x = 502 at y =
// 20, and the hub has a radius of 18, so it fits the height.
void PaintRotor(Painter& p) {
  const float w = p.size().x, h = p.size().y;
  p.FillOutlined(Shape::Capsule({10, h * 0.5f}, {w - 10, h * 0.5f}, h * 0.3f), Color::Hex(0x263238), 5);
  p.FillOutlined(Shape::Circle({w * 0.5f, h * 0.5f}, h * 0.45f), pal::kInk, 0);
}

void PaintBomb(Painter& p, Color stripe) {
  // Sits 8 below the canvas centre to leave room above for the cap, fuse and spark; the spark's
  // centre is 80 above the ball's centre, while the ball itself reaches only 50.
  const Vec2 c{p.centre().x, p.centre().y + 8};
  const float r = 50;
  const Shape ball = Shape::Circle(c, r);
  p.FillOutlined(ball, Paint::Radial({c.x - 16, c.y - 18}, r * 1.4f, Color::Hex(0x546E7A), Color::Hex(0x101418)), kLine);
  // The stripe is as wide as the ball, so it is clipped to the ball less its outline to keep the
  // round edge intact.
  p.FillClipped(Shape::RoundedRect({c.x - r, c.y - 8, 2 * r, 16}, 0), Paint::Solid(stripe), ball.Offset(-kLine));
  p.FillOutlined(Shape::RoundedRect({c.x - 14, c.y - r - 12, 28, 18}, 5), Color::Hex(0x78909C), 5);
  p.Stroke(Shape::Capsule({c.x, c.y - r - 14}, {c.x + 16, c.y - r - 28}, 1), 6, Color::Hex(0x8D6E63));
  p.Glow({c.x + 18, c.y - r - 30}, 14, Color::Hex(0xFFEB3B));
  p.Highlight(ball.Offset(-kLine), {c.x - 18, c.y - 20}, {16, 10}, 0.6f);
}

}  // namespace

// The look is not range-checked, unlike the state in BombName; only 0 to kLooks - 1 have a
// registered picture.
std::string BossArt::BodyName(int look) { return "boss_body" + std::to_string(look); }
std::string BossArt::PilotName(int look) { return "boss_pilot" + std::to_string(look); }
std::string BossArt::BombName(int state) {
  // A state outside the range uses picture 0, so -1 gives "boss_bomb0".
  return "boss_bomb" + std::to_string(state >= 0 && state < bs::kBombStates ? state : 0);
}

void BossArt::Register(render::SpriteAtlas& atlas) {
  // The white body stands for the whole set, which is registered together.
  if (atlas.Find(kWhiteBody).valid()) return;  // already registered with this atlas
  for (int i = 0; i < bs::kLooks; ++i) {
    const Color body = bs::kLookBody[i], accent = bs::kLookAccent[i];
    // Colours are captured by value, so the painter does not depend on the loop's variables.
    atlas.Register(BodyName(i), bs::kBodyPxW, bs::kBodyPxH, [body, accent](Painter& p) { PaintHelicopter(p, body, accent, false); },
                   Options());
    atlas.Register(PilotName(i), bs::kPilotPx, bs::kPilotPx, [accent](Painter& p) { PaintPilot(p, pal::Shade(accent, 1.6f)); },
                   Options());
  }
  // Empty colours are enough here, because white mode does not read them.
  atlas.Register(kWhiteBody, bs::kBodyPxW, bs::kBodyPxH, [](Painter& p) { PaintHelicopter(p, {}, {}, true); }, Options());
  atlas.Register(kRotor, 512, 40, PaintRotor, Options());
  for (int s = 0; s < bs::kBombStates; ++s) {
    const Color stripe = bs::kBombStripe[s];
    atlas.Register(BombName(s), bs::kBombPx, bs::kBombPx, [stripe](Painter& p) { PaintBomb(p, stripe); }, Options());
  }
}

render::Sprite BossArt::Get(const std::string& name) {
  render::SpriteAtlas& atlas = render::SpriteAtlas::Default();
  // Called on each lookup, so callers need no set-up step; after the first time it returns at
  // once.
  Register(atlas);
  return atlas.Find(name);
}

}  // namespace game
