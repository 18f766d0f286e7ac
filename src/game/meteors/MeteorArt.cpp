/*
 * Paints the rock pictures from shapes and registers them with the sprite atlas under names built
 * from the category. Body, flash and frost start from the same seeded outline, so they line up
 * exactly when drawn over each other. Get registers the set on demand, so callers need no set-up
 * step.
 */
#include "game/meteors/MeteorArt.h"

#include <cmath>

#include "game/meteors/MeteorStyle.h"
#include "render/Painter.h"
#include "render/Shape.h"
#include "render/SpriteAtlas.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using render::Painter;
using render::Shape;
namespace palette = render::palette;

// The outline shrinks its base radius by this same fraction, so raising it makes rocks rougher
// without pushing them out of their cell.
constexpr float kLump = 0.09f;  // how far lumps push out, as a fraction of the radius

// The cell is the rock's diameter in pixels, rounded up so that a fraction of a pixel is not cut
// off.
int CellSize(BombName b) {
  return static_cast<int>(std::ceil(2.0f * meteor_style::Radius(b) * meteor_style::kPixelsPerUnit));
}

// Adding 1 keeps category value 0 from getting seed 0; the unsigned product wraps harmlessly.
uint32_t Seed(BombName b) { return 0x9E3779B9u * (static_cast<uint32_t>(b) + 1u); }

Shape Outline(const Painter& p, BombName b) {
  // Two pixels are left free at the edge. With r = 100 the base radius is 91, and lumps of 9
  // percent still end within 100.
  const float r = p.width() * 0.5f - 2.0f;
  return Shape::Lumpy(p.centre(), r * (1.0f - kLump), meteor_style::kBumps[static_cast<size_t>(b)], kLump, Seed(b));
}

// Three to five craters, placed the same way every time for a category.
void PaintCraters(Painter& p, const Shape& body, BombName b, Color base) {
  const float r = p.width() * 0.5f;
  // Category values 0, 1 and 2 give 3, 4 and 5 craters, and value 3 starts again at 3.
  const int count = 3 + static_cast<int>(b) % 3;
  uint32_t s = Seed(b) ^ 0x5bd1e995u;
  for (int i = 0; i < count; ++i) {
    // One step of a linear congruential generator, with unsigned wrap-around as its modulus. Each
    // crater takes three steps, for angle, distance and size, so adding or reordering a step moves
    // the craters that follow.
    s = s * 1664525u + 1013904223u;
    const float angle = static_cast<float>(s % 3600u) * 0.1f * engine::kDeg2Rad;
    s = s * 1664525u + 1013904223u;
    // Centres lie between 0.18 and 0.6 of the radius, and sizes below run from 0.11 to 0.2, so a
    // bowl reaches at most about 0.8 of the way out.
    const float dist = r * (0.18f + 0.42f * static_cast<float>(s % 1000u) / 1000.0f);
    s = s * 1664525u + 1013904223u;
    const float size = r * (0.11f + 0.09f * static_cast<float>(s % 1000u) / 1000.0f);
    const Vec2 c = p.centre() + Vec2{std::cos(angle), std::sin(angle)} * dist;
    const Shape crater = Shape::Circle(c, size);
    // A dark bowl with a lit lower-right lip reads as a dent at any size.
    p.FillClipped(Shape::Circle(c + Vec2{size * 0.18f, size * 0.18f}, size * 1.08f),
                  render::Paint::Solid(palette::Shade(base, 1.25f)), body);
    // Painted after the lip, so only a thin crescent of the lighter circle stays visible.
    p.FillClipped(crater, render::Paint::Solid(palette::Shade(base, 0.72f)), body);
  }
}

void PaintBody(Painter& p, BombName b) {
  const Color base = meteor_style::ColorOf(b);
  const Shape body = Outline(p, b);
  const float r = p.width() * 0.5f;
  const Vec2 light = p.centre() + Vec2{-r * 0.35f, -r * 0.35f};
  p.FillOutlined(body, render::Paint::Radial(light, r * 1.5f, palette::Shade(base, 1.12f), palette::Shade(base, 0.78f)),
                 p.Outline());
  // Craters and highlight are confined to the area inside the outline, so they cannot paint over
  // the dark edge.
  const Shape inside = body.Offset(-p.Outline());
  PaintCraters(p, inside, b, base);
  p.Highlight(inside, light, {r * 0.42f, r * 0.3f});
}

void PaintFlash(Painter& p, BombName b) { p.Fill(Outline(p, b), palette::kWhite); }

void PaintFrost(Painter& p, BombName b) {
  const Shape body = Outline(p, b);
  const float rim = p.Outline() * 2.2f;
  p.FillClipped(body, render::Paint::Solid(palette::kFrost.WithAlpha(0.35f)), body);
  // A stroke is centred on its path, so moving in by half its width puts its outer edge on the
  // silhouette. With an outline of 1 the rim covers 0 to 2.2 and the white line below about 2.6 to
  // 3.2, leaving a narrow gap.
  p.Stroke(body.Offset(-rim * 0.5f), rim, palette::kFrost.WithAlpha(0.95f));
  p.Stroke(body.Offset(-rim * 1.3f), p.Outline() * 0.6f, palette::kWhite.WithAlpha(0.7f));
}

void PaintShard(Painter& p) {
  const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  const Shape shard = Shape::Polygon({{w * 0.5f, 2}, {w - 2, h * 0.55f}, {w * 0.42f, h - 2}, {2, h * 0.4f}});
  // White body with the dark outline; the blast tints it with the rock's colour.
  p.FillOutlined(shard, palette::kWhite, p.Outline() * 0.6f);
}

void PaintDust(Painter& p) {
  const Vec2 c = p.centre();
  const float r = p.width() * 0.5f;
  p.Glow(c + Vec2{-r * 0.3f, r * 0.1f}, r * 0.55f, Color::Hex(0xFFFFFF, 0.8f));
  p.Glow(c + Vec2{r * 0.3f, r * 0.05f}, r * 0.5f, Color::Hex(0xFFFFFF, 0.75f));
  p.Glow(c + Vec2{0, -r * 0.2f}, r * 0.6f, Color::Hex(0xFFFFFF, 0.85f));
}

void PaintBlastRing(Painter& p) {
  const float r = p.width() * 0.5f;
  p.Glow(p.centre(), r, Color::Hex(0xFFF3C4, 0.9f));
  p.Stroke(Shape::Circle(p.centre(), r * 0.78f), p.Outline() * 1.4f, Color::Hex(0xFFFFFF, 0.9f));
}

}  // namespace

std::string MeteorArt::BodyName(BombName b) { return "meteor_body_" + std::string(BombNameText(b)); }
std::string MeteorArt::FlashName(BombName b) { return "meteor_flash_" + std::string(BombNameText(b)); }
std::string MeteorArt::FrostName(BombName b) { return "meteor_frost_" + std::string(BombNameText(b)); }

void MeteorArt::Register(render::SpriteAtlas& atlas) {
  // The shard stands for the whole set: once it is found, nothing is registered again.
  if (atlas.Find(kShard).valid()) return;
  render::SpriteOptions options;
  options.pixelsPerUnit = meteor_style::kPixelsPerUnit;
  for (int c = 0; c < kBombCategoryCount; ++c) {
    const BombName b = static_cast<BombName>(c);
    const int size = CellSize(b);
    // The category is captured by value, so the painter stays valid if it runs after the loop has
    // moved on.
    atlas.Register(BodyName(b), size, size, [b](Painter& p) { PaintBody(p, b); }, options);
    atlas.Register(FlashName(b), size, size, [b](Painter& p) { PaintFlash(p, b); }, options);
    atlas.Register(FrostName(b), size, size, [b](Painter& p) { PaintFrost(p, b); }, options);
  }
  atlas.Register(kShard, 40, 48, PaintShard, options);
  atlas.Register(kDust, 160, 110, PaintDust, options);
  atlas.Register(kBlastRing, 256, 256, PaintBlastRing, options);
}

render::Sprite MeteorArt::Get(const std::string& name) {
  render::SpriteAtlas& atlas = render::SpriteAtlas::Default();
  Register(atlas);
  return atlas.Find(name);
}

}  // namespace game
