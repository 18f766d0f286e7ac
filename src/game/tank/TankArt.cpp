/*
 * Draws the tank's sprites as vector shapes in pixel coordinates, with y growing downwards, and
 * hands them to an atlas as named painter callbacks. Register pairs each name with a size, a
 * painter and its options; Get makes sure the default atlas has the set and then looks a name up.
 * Small helpers carry the common look: Lit for the diagonal shade, Body for an outlined part with
 * a highlight, HullShape for the silhouettes. Tank, colour, phase and variant are captured by
 * value, so a callback does not depend on the loop variables that produced it.
 */
#include "game/tank/TankArt.h"

#include <cmath>
#include <vector>

#include "render/BasicSprites.h"
#include "render/Painter.h"
#include "render/SpriteAtlas.h"
#include "game/tank/TankStyle.h"

namespace game {

namespace {
using engine::Color;
using engine::Rect;
using engine::Vec2;
using render::Paint;
using render::Painter;
using render::Shape;
namespace pal = render::palette;
namespace st = tank_style;

constexpr float kLine = 8;  // outline of tank parts at 256 px per unit
constexpr float kTextPillRadius = 30;  // nearly half the pill sprite: round ends

Paint Lit(Rect box, Color c, float dark = 0.72f) {
  // The gradient line is tied to the box, from 20% of its width on the top edge to 80% on the
  // bottom edge, so parts of different sizes are lit from the same side.
  return Paint::Linear({box.x + box.w * 0.2f, box.y}, pal::Shade(c, 1.12f), {box.x + box.w * 0.8f, box.y + box.h},
                       pal::Shade(c, dark));
}

void Body(Painter& p, const Shape& s, Color c) {
  const Rect b = s.Bounds();
  p.FillOutlined(s, Lit(b, c), kLine);
  // The highlight uses the shape shrunk by the outline width to stay off the outline. Tank 0's
  // hull spans x 4 to 252 and y 30 to 136, which puts the centre near (78, 62).
  p.Highlight(s.Offset(-kLine), {b.x + b.w * 0.3f, b.y + b.h * 0.3f}, {b.w * 0.28f, b.h * 0.18f}, 0.5f);
}

// The hull of each tank has its own silhouette: Tiger a classic wedge, Falcon a long
// sloped deck with fins, Rhino a heavy box with a ram plate.
Shape HullShape(int tank) {
  // Tank 0 and the placeholder tank 3 both take the default. Every outline must fit the 256 by 144
  // sprite that Register asks for.
  switch (tank) {
    case 1: return Shape::Polygon({{10, 60}, {40, 24}, {216, 24}, {246, 60}, {238, 132}, {18, 132}});
    case 2:
      return Shape::Union(Shape::RoundedRect({8, 30, 240, 104}, 18), Shape::RoundedRect({96, 12, 64, 30}, 10));
    default: return Shape::Polygon({{16, 30}, {240, 30}, {252, 80}, {236, 136}, {20, 136}, {4, 80}});
  }
}

void PaintBody(Painter& p, int tank, Color c) {
  const Shape hull = HullShape(tank);
  Body(p, hull, c);
  // A darker deck line and rivets keep the big shape from reading flat.
  p.FillClipped(Shape::RoundedRect({0, 88, 256, 10}, 0), Paint::Solid(pal::Shade(c, 0.62f)), hull.Offset(-kLine));
  for (float x : {40.f, 216.f}) p.FillOutlined(Shape::Circle({x, 112}, 9), pal::Shade(c, 0.85f), 4);
  if (tank == 1)
    for (float x : {22.f, 234.f}) p.FillOutlined(Shape::Polygon({{x - 12, 70}, {x + 12, 70}, {x, 30}}), pal::Shade(c, 0.8f), 5);
  // The plate reaches y 140, below the hull's edge at 134, so it goes on last to keep its own
  // outline whole.
  if (tank == 2) p.FillOutlined(Shape::RoundedRect({60, 120, 136, 20}, 8), pal::Shade(c, 0.6f), 5);
}

void PaintTurret(Painter& p, int tank, Color c) {
  const Shape dome = tank == 2 ? Shape::RoundedRect({10, 18, 124, 86}, 22) : Shape::RoundedRect({12, 14, 120, 90}, 42);
  // The hatch ring the lid is hinged to, on top of the dome right of the barrel.
  p.FillOutlined(Shape::RoundedRect({80, 4, 36, 22}, 8), pal::Shade(c, 0.75f), 5);
  // The hatch ring reaches down to y 26 and the dome starts at 14, or 18 on tank 2, so painting
  // the dome second hides the ring's lower part.
  Body(p, dome, pal::Shade(c, 1.08f));
  p.FillOutlined(Shape::Circle({100, 62}, 11), pal::Shade(c, 0.8f), 4);
  if (tank == 1) p.FillOutlined(Shape::RoundedRect({28, 40, 40, 26}, 8), Color::Hex(0x81D4FA), 4);
}

void PaintTracks(Painter& p, float phase) {
  // The belt is 280 wide with a margin of 4 on each side, matching kTrackPixels at 288; changing
  // that constant alone would leave the belt off centre.
  const Shape belt = Shape::RoundedRect({4, 4, 280, 72}, 36);
  p.FillOutlined(belt, st::kTrack, kLine);
  const Shape inside = belt.Offset(-kLine);
  constexpr float pitch = 20;
  // Slats start one pitch before the belt so that one can slide in from the left: at phase 2/3,
  // slat -1 covers x 3.3 to 12.3 and just reaches the clipped inside at 12. Slats beyond either
  // end are cut away by the clip.
  for (int i = -1; i < 15; ++i)
    p.FillClipped(Shape::RoundedRect({10.0f + (static_cast<float>(i) + phase) * pitch, 8, 9, 64}, 3), Paint::Solid(st::kTread),
                  inside);
  for (int i = 0; i < 5; ++i) {
    // Centres run from x 44 to 244, symmetric about the sprite's middle at 144.
    const Vec2 at{44.0f + static_cast<float>(i) * 50, 40};
    p.FillOutlined(Shape::Circle(at, 19), st::kWheel, 5);
    p.Fill(Shape::Circle(at, 7), Color::Hex(0x90A4AE));
  }
}

// The open hatch stands on its hinge beside the barrel, so it must not look like a
// tube: a short domed lid, olive rather than the barrel's steel, with a handle.
void PaintHatch(Painter& p) {
  // Cutting the ellipse off at y 28 gives the lid its flat lower edge.
  const Shape lid = Shape::Intersect(Shape::Ellipse({28, 31}, {25, 27}), Shape::RoundedRect({0, 0, 64, 28}, 0));
  p.FillOutlined(lid, Lit(lid.Bounds(), st::kHatch), 5);
  p.FillOutlined(Shape::Circle({28, 16}, 5), pal::Shade(st::kHatch, 0.7f), 3);
}

void PaintDriver(Painter& p) {
  const Shape torso = Shape::RoundedRect({14, 44, 36, 32}, 12);
  p.FillOutlined(torso, Color::Hex(0x558B2F), 5);
  const Shape head = Shape::Circle({32, 30}, 16);
  p.FillOutlined(head, st::kDriverSkin, 5);
  p.Fill(Shape::Circle({27, 29}, 2.5f), pal::kInk);
  p.Fill(Shape::Circle({37, 29}, 2.5f), pal::kInk);
}

void PaintHelmet(Painter& p) {
  // The cut at y 34 passes through the circle's centre, leaving exactly the upper half as the
  // helmet.
  const Shape helmet = Shape::Intersect(Shape::Circle({32, 34}, 22), Shape::RoundedRect({0, 0, 64, 34}, 0));
  p.FillOutlined(helmet, Lit(helmet.Bounds(), st::kHelmet), 5);
}

void PaintFlag(Painter& p) {
  p.FillOutlined(Shape::RoundedRect({0, 0, 10, 96}, 4), Color::Hex(0x8D6E63), 4);
  const Shape cloth = Shape::Polygon({{10, 6}, {90, 14}, {80, 34}, {92, 54}, {10, 50}});
  p.FillOutlined(cloth, st::kFlag, 5);
}

void PaintSmoke(Painter& p) {
  const Vec2 puffs[] = {{64, 100}, {42, 78}, {86, 70}, {58, 46}, {78, 24}};
  float r = 34;
  for (Vec2 at : puffs) {
    const Shape puff = Shape::Circle(at, r * 0.7f);
    p.Fill(puff, Paint::Radial(at, r * 0.7f, pal::Shade(st::kSmoke, 1.5f).WithAlpha(0.95f), st::kSmoke.WithAlpha(0.85f)));
    // Puffs shrink as they rise: r falls from 34 to 18, so the drawn radii are 23.8, 21, 18.2,
    // 15.4 and 12.6.
    r -= 4;
  }
}

// The fade radius equals the ellipse's half width, so the shadow reaches zero alpha at its left
// and right tips.
void PaintShadow(Painter& p) { p.Fill(Shape::Ellipse({144, 24}, {140, 20}), Paint::Radial({144, 24}, 140, pal::kInk.WithAlpha(0.45f), pal::kInk.WithAlpha(0))); }

void PaintBarrel(Painter& p) {
  const Shape tube = Shape::RoundedRect({12, 18, 24, 138}, 6);
  p.FillOutlined(tube, Paint::Linear({12, 0}, pal::Shade(st::kBarrel, 1.3f), {36, 0}, pal::Shade(st::kBarrel, 0.8f)), 6);
  // Painted after the tube because it overlaps the tube's top end, from y 18 to 30.
  p.FillOutlined(Shape::RoundedRect({4, 4, 40, 26}, 6), Paint::Linear({4, 0}, pal::Shade(st::kBarrel, 1.2f), {44, 0}, st::kBarrel), 6);
}

void PaintPod(Painter& p) {
  const Shape pod = Shape::RoundedRect({6, 8, 36, 52}, 10);
  p.FillOutlined(pod, Lit(pod.Bounds(), Color::Hex(0x607D8B)), 5);
  p.Fill(Shape::Circle({24, 18}, 7), pal::kInk);
}

void PaintMuzzle(Painter& p, int variant) {
  const Vec2 c{48, 56};
  p.Glow(c, 44, Color::Hex(0xFFB300, 0.9f));
  // Variants 0, 1 and 2 give 5, 6 and 7 points with outer radii 34, 31 and 28, so the flashes
  // differ in outline as well as size.
  const int points = 5 + variant;
  p.FillOutlined(Shape::Star(c, 34 - 3.0f * static_cast<float>(variant), 14, points, 10.0f * static_cast<float>(variant)),
                 Color::Hex(0xFFF59D), 3, Color::Hex(0xFF6F00));
}

void PaintBullet(Painter& p, int tank) {
  const float r = tank == 2 ? 13.0f : 11.0f;
  for (float y : {30.f, 48.f, 66.f}) p.Glow({20, y}, 20, pal::kBulletGlow.WithAlpha(0.6f));
  const Color tip = tank == 1 ? Color::Hex(0xE1F5FE) : Color::Hex(0xFFFFFF);
  // Adding r to the upper centre keeps the nose at y 20 for either radius; the tail ends at 81.5
  // for r 11 and at 82.5 for r 13.
  p.FillOutlined(Shape::Capsule({20, 20 + r}, {20, 76 - r * 0.5f}, r), Paint::Linear({0, 16}, tip, {0, 80}, pal::kBulletCore),
                 3.5f, pal::kBulletGlow);
}

void PaintShieldRim(Painter& p) {
  const Vec2 c = p.centre();
  const Shape ring = Shape::Subtract(Shape::Circle(c, 124), Shape::Circle(c, 110));
  p.Fill(ring, st::kShieldRim.WithAlpha(0.95f));
  // Radius 117 is midway between the ring's edges at 110 and 124, so the line runs along the
  // middle of the band.
  p.Stroke(Shape::Circle(c, 117), 3, Color::Hex(0x26C6DA));
}

void PaintSaw(Painter& p) {
  const Vec2 c = p.centre();
  const Shape blade = Shape::Star(c, 60, 44, 12);
  p.FillOutlined(blade, Paint::Radial({c.x - 16, c.y - 16}, 70, Color::Hex(0xFFFFFF), st::kSawSteel), 6);
  p.FillOutlined(Shape::Circle(c, 16), Color::Hex(0xE53935), 5);
}

void PaintFragment(Painter& p) {
  p.Glow({24, 24}, 22, st::kFragment.WithAlpha(0.7f));
  p.FillOutlined(Shape::Capsule({12, 24}, {36, 24}, 9), Color::Hex(0xFFCC80), 3, st::kFragment);
}

void PaintTextPill(Painter& p) {
  p.Fill(Shape::RoundedRect({0, 0, static_cast<float>(p.width()), static_cast<float>(p.height())}, kTextPillRadius),
         Color{1, 1, 1, 1});
}

void PaintConfetti(Painter& p) {
  const Color colours[] = {Color::Hex(0xFFD54F), Color::Hex(0x4FC3F7), Color::Hex(0xEF5350), Color::Hex(0x7ED957),
                           Color::Hex(0xBA68C8)};
  for (int i = 0; i < 14; ++i) {
    // Each piece turns about 137.5 degrees from the last while moving 3.4 px further out, which
    // scatters them in a spiral instead of rows. The last one sits 58.2 px from the centre, close
    // to the edge of the 128 px sprite.
    const float a = static_cast<float>(i) * 2.39996f;
    const float d = 14.0f + 3.4f * static_cast<float>(i);
    const Vec2 at{64 + std::cos(a) * d, 64 + std::sin(a) * d};
    p.FillOutlined(Shape::RoundedRect({at.x - 6, at.y - 4, 12, 8}, 2), colours[i % 5], 2);
  }
}

// The garage picture of one skin: the whole tank, drawn from the same shapes.
void PaintIcon(Painter& p, int tank, Color c) {
  p.Fill(Shape::Ellipse({128, 178}, {112, 10}), pal::kInk.WithAlpha(0.3f));
  const Shape tube = Shape::RoundedRect({118, 14, 20, 80}, 5);
  p.FillOutlined(tube, st::kBarrel, 6);
  const Shape tracks = Shape::RoundedRect({14, 126, 228, 50}, 25);
  p.FillOutlined(tracks, st::kTrack, 7);
  for (int i = 0; i < 5; ++i) p.FillOutlined(Shape::Circle({44.0f + 42.0f * static_cast<float>(i), 151}, 13), st::kWheel, 4);
  const Shape hull = tank == 2 ? Shape::RoundedRect({20, 80, 216, 60}, 14)
                               : Shape::Polygon({{30, 82}, {226, 82}, {238, 112}, {224, 140}, {32, 140}, {18, 112}});
  Body(p, hull, c);
  // The barrel's lower end at y 94 lies within the dome's 48 to 98, so drawing the dome last makes
  // the barrel seem to emerge from the turret.
  const Shape dome = Shape::RoundedRect({78, 48, 100, 50}, tank == 2 ? 14 : 24);
  Body(p, dome, pal::Shade(c, 1.08f));
}

render::SpriteOptions Options(Vec2 pivot = {0.5f, 0.5f}) {
  render::SpriteOptions o;
  o.pixelsPerUnit = st::kPixelsPerUnit;
  o.pivot = pivot;
  return o;
}
}  // namespace

// These builders supply the atlas keys for both registration and lookup; BodyName(1, 2) gives
// "tank1_body2". Callers should use them so that the two sides cannot drift apart.
std::string TankArt::BodyName(int tank, int skin) { return "tank" + std::to_string(tank) + "_body" + std::to_string(skin); }
std::string TankArt::TurretName(int tank, int skin) {
  return "tank" + std::to_string(tank) + "_turret" + std::to_string(skin);
}
std::string TankArt::IconName(int tank, int skin) {
  return "tank" + std::to_string(tank) + "_skin" + std::to_string(skin) + "_icon";
}
std::string TankArt::TankIconName(int tank) { return "tank" + std::to_string(tank) + "_icon"; }
std::string TankArt::MuzzleName(int i) { return "tank_muzzle" + std::to_string(i); }
std::string TankArt::BulletName(int tank) { return "bullet" + std::to_string(tank); }
std::string TankArt::TreadFrameName(int i) { return "tank_tracks_" + std::to_string(i); }

void TankArt::Register(render::SpriteAtlas& atlas) {
  // One name stands for the whole set, so registering kHatch anywhere else first would make this
  // return early and leave the other pictures out.
  if (atlas.Find(kHatch).valid()) return;  // already registered with this atlas
  for (int tank = 0; tank < st::kTanks; ++tank) {
    for (int skin = 0; skin < st::kSkinsPerTank; ++skin) {
      const Color c = st::SkinColour(tank, skin);
      atlas.Register(BodyName(tank, skin), 256, 144, [tank, c](Painter& p) { PaintBody(p, tank, c); }, Options());
      atlas.Register(TurretName(tank, skin), 144, 112, [tank, c](Painter& p) { PaintTurret(p, tank, c); }, Options());
      render::SpriteOptions icon;
      atlas.Register(IconName(tank, skin), 256, 192, [tank, c](Painter& p) { PaintIcon(p, tank, c); }, icon);
    }
    // Skin 0's colour makes this the same drawing as IconName(tank, 0), under a name without a
    // skin.
    const Color c = st::SkinColour(tank, 0);
    atlas.Register(TankIconName(tank), 256, 192, [tank, c](Painter& p) { PaintIcon(p, tank, c); }, render::SpriteOptions{});
  }
  for (int i = 0; i < st::kTreadFrames; ++i) {
    // Three frames give phases 0, 1/3 and 2/3. Phase 1 would look like phase 0, so the cycle
    // repeats without a jump.
    const float phase = static_cast<float>(i) / static_cast<float>(st::kTreadFrames);
    atlas.Register(TreadFrameName(i), st::kTrackPixels, 80, [phase](Painter& p) { PaintTracks(p, phase); }, Options());
  }
  atlas.Register(kHatch, 64, 32, PaintHatch, Options({0.1f, 0.2f}));
  atlas.Register(kDriver, 64, 80, PaintDriver, Options({0.5f, 0.0f}));
  atlas.Register(kHelmet, 64, 40, PaintHelmet, Options());
  atlas.Register(kFlag, 96, 96, PaintFlag, Options({0.05f, 0.0f}));
  atlas.Register(kSmoke, 128, 128, PaintSmoke, Options({0.5f, 0.1f}));
  atlas.Register(kShadow, st::kTrackPixels, 48, PaintShadow, Options());
  atlas.Register(kBarrel, 48, 160, PaintBarrel, Options({0.5f, 0.0f}));
  atlas.Register(kPod, 48, 64, PaintPod, Options());
  atlas.Register(kShieldRim, 256, 256, PaintShieldRim, Options());
  atlas.Register(kSaw, 128, 128, PaintSaw, Options());
  atlas.Register(kFragment, 48, 48, PaintFragment, Options());
  atlas.Register(kConfetti, 128, 128, PaintConfetti, Options());
  render::SpriteOptions pill = Options();
  // The border equals the corner radius, so only the middle 64 - 2 * 30 = 4 px stretches and the
  // round ends keep their shape.
  pill.border = {kTextPillRadius, kTextPillRadius, kTextPillRadius, kTextPillRadius};
  atlas.Register(kTextPill, 64, 64, PaintTextPill, pill);
  for (int i = 0; i < kMuzzleSprites; ++i)
    atlas.Register(MuzzleName(i), 96, 96, [i](Painter& p) { PaintMuzzle(p, i); }, Options({0.5f, 0.25f}));
  for (int tank = 0; tank < 3; ++tank)
    atlas.Register(BulletName(tank), 40, 96, [tank](Painter& p) { PaintBullet(p, tank); }, Options());
}

render::Sprite TankArt::Get(const std::string& name) {
  render::SpriteAtlas& atlas = render::SpriteAtlas::Default();
  // Once the set is present this costs only the hatch lookup, so callers need no separate setup
  // step.
  Register(atlas);
  return atlas.Find(name);
}

}  // namespace game
