/*
 * Turns a JSON table of themes into battleground scenery: painted sprites and one world template
 * per theme. All() loads and checks the table once and keeps it, or keeps a generated table when
 * loading fails. RegisterTemplates first registers the painters with the shared sprite atlas, once
 * per process, then gives the world a builder for each theme that stacks sky, skyline and ground
 * and adds the theme's decoration. The sprites have to be registered before a builder runs,
 * because its layers look them up by name. A theme's id doubles as its index in the table.
 */
#include "game/scene/BattlegroundThemes.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "engine/CrashReporter.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/progression/ShopData.h"
#include "game/progression/ThemeShopItem.h"
#include "game/scene/BatSignal.h"
#include "game/scene/LightningScript.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"
#include "render/Painter.h"
#include "render/Palette.h"
#include "render/Shape.h"
#include "render/SpriteAtlas.h"
#include "render/SpriteRenderer.h"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;
using render::Painter;
using render::Shape;

// Pixel sizes of the painted layers; the renderer stretches them to world size.
constexpr int kSkyW = 32, kSkyH = 256;
constexpr int kFarW = 768, kFarH = 320;
constexpr int kGroundW = 512, kGroundH = 96;
constexpr float kFarHeight = 5.0f;     // world height of the silhouette layer
constexpr float kGroundHeight = 3.0f;  // world height of the ground strip
// Lower orders lie further back. The searchlight's sign also takes -294, one above the
// decorations, so a new layer has to fit around -300, -295, -294, -290 and -280.
constexpr int kSkyOrder = -300, kFarOrder = -290, kGroundOrder = -280;
constexpr int kDecorationOrder = -295;  // in the sky, behind the skyline
constexpr const char* kLightning = "lightning";
constexpr const char* kSearchlight = "searchlight";
constexpr const char* kBoltSprite = "bg_bolt";
constexpr const char* kBeamSprite = "bg_beam";
constexpr const char* kSignSprite = "bg_sign";
constexpr int kBoltW = 96, kBoltH = 256, kBeamW = 128, kBeamH = 320, kSignW = 192, kSignH = 128;

Color ParseHex(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') throw platform::JsonError("colour \"" + text + "\" is not #RRGGBB");
  size_t used = 0;
  const unsigned long v = std::stoul(text.substr(1), &used, 16);
  // stoul stops at the first character that is not a hexadecimal digit: "#12G456" passes the
  // length test but leaves used at 2, and is refused here.
  if (used != 6) throw platform::JsonError("colour \"" + text + "\" is not #RRGGBB");
  return Color::Hex(static_cast<uint32_t>(v));
}

// Throws on the first defect instead of returning a partial table; All() then replaces the whole
// table with Fallback().
std::vector<BattlegroundTheme> Load() {
  const platform::Json doc = platform::json::Parse(platform::Resources::LoadText("BattlegroundThemes"));
  const platform::Json* list = platform::json::Find(doc, "themes");
  if (!list) throw platform::JsonError("no \"themes\"");
  auto themes = platform::json::ReadList(*list, [](const platform::Json& t) {
    using platform::json::Required;
    BattlegroundTheme b;
    b.id = Required<int32_t>(t, "id");
    b.name = Required<std::string>(t, "name");
    b.silhouette = Required<std::string>(t, "silhouette");
    b.uiCol = ParseHex(Required<std::string>(t, "uiCol"));
    b.skyTop = ParseHex(Required<std::string>(t, "skyTop"));
    b.skyBottom = ParseHex(Required<std::string>(t, "skyBottom"));
    b.farColor = ParseHex(Required<std::string>(t, "farColor"));
    b.ground = ParseHex(Required<std::string>(t, "ground"));
    b.groundTop = ParseHex(Required<std::string>(t, "groundTop"));
    b.accent = ParseHex(Required<std::string>(t, "accent"));
    b.decoration = platform::json::Optional<std::string>(t, "decoration", "");
    // The decoration may be left out, and empty means none. An unknown word is refused here
    // because the template builder compares against these two names and would silently add
    // nothing.
    if (!b.decoration.empty() && b.decoration != kLightning && b.decoration != kSearchlight)
      throw platform::JsonError("decoration \"" + b.decoration + "\" is not lightning or searchlight");
    return b;
  });
  if (themes.size() != BattlegroundThemes::kCount) throw platform::JsonError("expected eleven themes");
  // Other code indexes the table by id, so entry i must carry id i; a gap, a duplicate or a
  // different order is an error.
  for (size_t i = 0; i < themes.size(); ++i)
    if (themes[i].id != static_cast<int>(i)) throw platform::JsonError("theme ids must run 0..10 in order");
  return themes;
}

// Needs no resource, so it works when the document is absent or broken. It keeps the same promises
// as Load(): kCount entries, with id equal to index.
std::vector<BattlegroundTheme> Fallback() {
  std::vector<BattlegroundTheme> out;
  for (int i = 0; i < BattlegroundThemes::kCount; ++i) {
    const float h = static_cast<float>(i) / BattlegroundThemes::kCount;
    // Three sine waves about a third of a turn apart walk round the colour wheel as h goes from 0
    // towards 1, so each id gets its own hue. Theme 0 comes out near (0.50, 0.93, 0.06), a green.
    const Color c{0.5f + 0.5f * std::sin(6.283f * h), 0.5f + 0.5f * std::sin(6.283f * h + 2.1f),
                  0.5f + 0.5f * std::sin(6.283f * h + 4.2f), 1};
    BattlegroundTheme t;
    t.id = i;
    t.name = "Theme " + std::to_string(i);
    t.silhouette = "hills";
    t.uiCol = c;
    t.skyTop = render::palette::Shade(c, 0.5f);
    t.skyBottom = render::palette::Shade(c, 1.3f);
    t.farColor = render::palette::Shade(c, 0.7f);
    t.ground = render::palette::Shade(c, 0.6f);
    t.groundTop = render::palette::Shade(c, 0.9f);
    t.accent = c;
    out.push_back(t);
  }
  return out;
}

// Deterministic jitter so each theme's skyline is the same every run.
float Jitter(uint32_t& state) {
  // The unsigned product wraps modulo 2^32, which is part of the generator. The caller's state
  // advances with each call, so adding or removing a draw changes everything painted after it.
  state = state * 1664525u + 1013904223u;
  // Keeps the upper 24 bits, which a float holds exactly. The largest value is 16777215 /
  // 16777216, so the result is in [0, 1) and never reaches 1.
  return static_cast<float>(state >> 8) / 16777216.0f;
}

void PaintSky(Painter& p, const BattlegroundTheme& t) {
  p.Fill(Shape::RoundedRect({0, 0, static_cast<float>(kSkyW), static_cast<float>(kSkyH)}, 0),
         render::Paint::Linear({0, 0}, t.skyTop, {0, static_cast<float>(kSkyH)}, t.skyBottom));
}

// The far layer: a row of the theme's silhouettes standing on the bottom edge.
void PaintFar(Painter& p, const BattlegroundTheme& t) {
  // Coordinates are those of the full far layer, with y growing downward and H as the bottom edge,
  // even when the preview's narrower canvas is being painted.
  const float W = kFarW, H = kFarH, o = p.Outline();
  const Color body = t.farColor, light = render::palette::Shade(t.farColor, 1.25f), acc = t.accent;
  // The start depends on the id alone, so the preview in the shop shows the same shapes as the
  // battleground, while themes sharing a silhouette still differ.
  uint32_t seed = 0x9E3779B9u ^ static_cast<uint32_t>(t.id * 7919);
  const std::string& k = t.silhouette;
  if (k == "dunes" || k == "hills") {
    if (k == "hills") p.Glow({W * 0.75f, H * 0.3f}, H * 0.25f, acc.WithAlpha(0.9f));
    // The ellipses are centred on the bottom edge, so just their upper halves show, 80 to 144 px
    // high. Each is 0.56 W wide at a spacing of about 0.3 W, which makes neighbours overlap into
    // one ridge.
    for (int i = 0; i < 4; ++i) {
      const float cx = W * (0.1f + 0.3f * i) + Jitter(seed) * 40, ry = H * (0.25f + 0.2f * Jitter(seed));
      p.FillOutlined(Shape::Ellipse({cx, H}, {W * 0.28f, ry}), i % 2 ? body : light, o);
    }
  } else if (k == "icebergs") {
    for (int i = 0; i < 5; ++i) {
      const float cx = W * (0.08f + 0.21f * i), h = H * (0.45f + 0.4f * Jitter(seed)), w = W * 0.12f;
      p.FillOutlined(Shape::Polygon({{cx - w, H}, {cx - w * 0.3f, H - h}, {cx + w * 0.2f, H - h * 0.8f}, {cx + w, H}}),
                     i % 2 ? body : light, o);
    }
  } else if (k == "trees" || k == "maples" || k == "lollipops") {
    for (int i = 0; i < 7; ++i) {
      const float cx = W * (0.06f + 0.148f * i) + Jitter(seed) * 20, h = H * (0.4f + 0.35f * Jitter(seed));
      const Color trunk = k == "lollipops" ? Color::Hex(0xFFFFFF) : render::palette::Shade(body, 0.6f);
      // The trunk goes first and reaches 0.6 h, so that the crown covers its top: a round tree
      // crown spans 0.4 h to h, a lollipop's 0.5 h to 0.9 h.
      p.FillOutlined(Shape::RoundedRect({cx - 8, H - h * 0.6f, 16, h * 0.6f}, 6), trunk, o);
      const Color crown = k == "lollipops" ? (i % 2 ? acc : light) : (i % 2 ? body : light);
      if (k == "maples") {
        p.FillOutlined(Shape::Star({cx, H - h * 0.75f}, h * 0.32f, h * 0.18f, 5), crown, o);
      } else {
        p.FillOutlined(Shape::Circle({cx, H - h * 0.7f}, h * (k == "lollipops" ? 0.2f : 0.3f)), crown, o);
      }
    }
  } else if (k == "volcanoes") {
    for (int i = 0; i < 3; ++i) {
      const float cx = W * (0.18f + 0.32f * i), h = H * (0.55f + 0.3f * Jitter(seed)), w = W * 0.2f;
      // Painted before the cone, which then hides the lower part of the glow and leaves it
      // standing over the crater.
      p.Glow({cx, H - h}, 50, acc.WithAlpha(0.8f));
      p.FillOutlined(Shape::Polygon({{cx - w, H}, {cx - 22, H - h}, {cx + 22, H - h}, {cx + w, H}}), body, o);
      p.Fill(Shape::Polygon({{cx - 22, H - h + 4}, {cx + 22, H - h + 4}, {cx + 8, H - h + 40}, {cx - 10, H - h + 30}}),
             acc);
    }
  } else if (k == "buildings") {
    for (int i = 0; i < 9; ++i) {
      const float x = W * (0.01f + 0.11f * i), w = W * 0.1f, h = H * (0.35f + 0.55f * Jitter(seed));
      // The extra 10 px push the rounded lower corners and their outline below the canvas, so the
      // block meets the ground squarely.
      p.FillOutlined(Shape::RoundedRect({x, H - h, w, h + 10}, 6), i % 2 ? body : light, o);
      // Each window spends one draw, lit or not, and about 55% are lit. The next building's height
      // comes from the same sequence, so changing the window spacing also reshapes the buildings
      // to the right. A block is 76.8 px wide and fits three columns, at 12, 34 and 56 px.
      for (float wy = H - h + 18; wy < H - 20; wy += 30)
        for (float wx = x + 12; wx < x + w - 16; wx += 22)
          if (Jitter(seed) > 0.45f) p.Fill(Shape::RoundedRect({wx, wy, 10, 14}, 2), acc);
    }
  } else if (k == "waves") {
    p.Glow({W * 0.2f, H * 0.35f}, H * 0.2f, acc.WithAlpha(0.7f));
    // The second row sits 60 px higher, is shifted by half a step and is painted over the first.
    // Circles 120 px wide at steps of about 92 px leave no gaps within a row.
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < 9; ++i)
        p.FillOutlined(Shape::Circle({W * (0.12f * i + 0.06f * row), H - 30 - row * 60.0f}, 60),
                       row ? light : body, o);
  } else if (k == "planets") {
    for (int i = 0; i < 40; ++i) p.Fill(Shape::Circle({Jitter(seed) * W, Jitter(seed) * H * 0.8f}, 2 + 2 * Jitter(seed)), Color::Hex(0xFFFFFF));
    p.FillOutlined(Shape::Circle({W * 0.7f, H * 0.45f}, H * 0.22f), light, o);
    p.Stroke(Shape::Ellipse({W * 0.7f, H * 0.45f}, {H * 0.38f, H * 0.07f}), 8, acc);
    p.FillOutlined(Shape::Circle({W * 0.2f, H * 0.7f}, H * 0.1f), body, o);
  } else if (k == "grid") {
    p.Glow({W * 0.5f, H * 0.55f}, H * 0.35f, acc.WithAlpha(0.9f));
    p.FillOutlined(Shape::Circle({W * 0.5f, H * 0.62f}, H * 0.26f), body, o);
    // Bars in the sky's top colour slice the lower half of the disc into stripes. They start at
    // its centre, y = 198, and the last begins at 268, just above the disc's foot at about 282.
    for (int i = 0; i < 6; ++i) p.Fill(Shape::RoundedRect({0, H * 0.62f + i * 14.0f, W, 5}, 2), t.skyTop);
  }
}

void PaintGround(Painter& p, const BattlegroundTheme& t) {
  const float W = kGroundW, H = kGroundH;
  p.Fill(Shape::RoundedRect({0, 0, W, H}, 0), render::Paint::Linear({0, 0}, t.groundTop, {0, H}, t.ground));
  p.Fill(Shape::RoundedRect({0, 0, W, 10}, 0), render::palette::kInk);
  // The half step centres the twelve spots in equal cells, the first at x = 21 and the last at
  // 491, so none is cut by an edge.
  for (int i = 0; i < 12; ++i)
    p.Fill(Shape::Ellipse({W * (i + 0.5f) / 12, H * 0.55f}, {14, 5}), render::palette::Shade(t.ground, 0.85f));
}

// A theme's picture in the battleground grid: its sky, the left part of its skyline and
// a strip of its ground.
constexpr int kPreviewW = 480, kPreviewH = kFarH;
constexpr float kPreviewGround = 56;
void PaintPreview(Painter& p, const BattlegroundTheme& t) {
  const float W = kPreviewW, H = kPreviewH;
  p.Fill(Shape::RoundedRect({0, 0, W, H}, 0), render::Paint::Linear({0, 0}, t.skyTop, {0, H}, t.skyBottom));
  // The skyline stands on y = kFarH, so kPreviewH has to equal kFarH for it to meet the bottom
  // edge here. The canvas cuts it off at 480 of 768 px, and the ground strip painted next covers
  // its lowest 56 px.
  PaintFar(p, t);
  p.Fill(Shape::RoundedRect({0, H - kPreviewGround, W, kPreviewGround}, 0),
         render::Paint::Linear({0, H - kPreviewGround}, t.groundTop, {0, H}, t.ground));
}

// A jagged bolt, white hot in the middle of its glow.
void PaintBolt(Painter& p) {
  const float W = kBoltW, H = kBoltH;
  const std::vector<Vec2> bolt = {{W * 0.55f, 0},         {W * 0.3f, H * 0.45f}, {W * 0.5f, H * 0.45f},
                                  {W * 0.25f, H},         {W * 0.75f, H * 0.38f}, {W * 0.55f, H * 0.38f},
                                  {W * 0.8f, 0}};
  p.Glow({W * 0.5f, H * 0.45f}, W * 0.5f, Color::Hex(0xFFF59D).WithAlpha(0.6f));
  p.Fill(Shape::Polygon(bolt), Color::Hex(0xFFFDE7));
}

// The searchlight's beam, from its foot at the bottom, fading as it widens.
void PaintBeam(Painter& p) {
  const float W = kBeamW, H = kBeamH;
  // The foot is centred on the bottom edge of the picture, which is the point AddSearchlight turns
  // and scales the beam about.
  p.Fill(Shape::Polygon({{W * 0.42f, H}, {W * 0.58f, H}, {W, 0}, {0, 0}}),
         render::Paint::Linear({0, H}, Color::Hex(0xFFF8C4).WithAlpha(0.75f), {0, 0}, Color::Hex(0xFFF8C4).WithAlpha(0.1f)));
}

// The sign the beam draws on the clouds: a pale disc with a tank's shadow in it.
void PaintSign(Painter& p) {
  const float W = kSignW, H = kSignH;
  const Color ink = render::palette::kInk.WithAlpha(0.85f);
  p.Glow({W * 0.5f, H * 0.5f}, H * 0.55f, Color::Hex(0xFFF8C4).WithAlpha(0.5f));
  p.Fill(Shape::Ellipse({W * 0.5f, H * 0.5f}, {W * 0.46f, H * 0.42f}), Color::Hex(0xFFF3B0).WithAlpha(0.9f));
  p.Fill(Shape::RoundedRect({W * 0.28f, H * 0.52f, W * 0.44f, H * 0.16f}, 6), ink);
  p.Fill(Shape::RoundedRect({W * 0.4f, H * 0.38f, W * 0.2f, H * 0.16f}, 6), ink);
  p.Fill(Shape::RoundedRect({W * 0.58f, H * 0.42f, W * 0.2f, H * 0.05f}, 3), ink);
  p.Fill(Shape::RoundedRect({W * 0.25f, H * 0.66f, W * 0.5f, H * 0.1f}, 8), ink);
}

// Gives names such as "bg3_far". Registration and the template builder both go through here, so
// the two cannot drift apart.
std::string SpriteName(int id, const char* layer) { return "bg" + std::to_string(id) + "_" + layer; }

void RegisterSprites(const std::vector<BattlegroundTheme>& themes) {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a shop document that fails to load is not tried again by a
  // later world.
  done = true;
  render::SpriteAtlas& atlas = render::SpriteAtlas::Default();
  atlas.Register(kBoltSprite, kBoltW, kBoltH, PaintBolt);
  atlas.Register(kBeamSprite, kBeamW, kBeamH, PaintBeam);
  atlas.Register(kSignSprite, kSignW, kSignH, PaintSign);
  for (const BattlegroundTheme& t : themes) {
    // The painters hold their own copy of the theme and do not depend on the vector passed in.
    atlas.Register(SpriteName(t.id, "sky"), kSkyW, kSkyH, [t](Painter& p) { PaintSky(p, t); });
    atlas.Register(SpriteName(t.id, "far"), kFarW, kFarH, [t](Painter& p) { PaintFar(p, t); });
    atlas.Register(SpriteName(t.id, "ground"), kGroundW, kGroundH, [t](Painter& p) { PaintGround(p, t); });
  }
  // The shop document names each theme's preview; the built-in one is painted here.
  try {
    // Comes after the battleground's own sprites, so a bad shop document costs previews but no
    // scenery. Entries whose id lies outside the theme table are passed over.
    const std::string document = platform::Resources::LoadText("ShopData");
    atlas.AddCacheInput(document);  // which theme each preview paints
    for (const ThemeData& entry : ShopData::FromJson(document).themeData)
      if (entry.id >= 0 && static_cast<size_t>(entry.id) < themes.size())
        atlas.Register(ThemeShopItem::PreviewPath(entry.spriteName), kPreviewW, kPreviewH,
                       [t = themes[static_cast<size_t>(entry.id)]](Painter& p) { PaintPreview(p, t); });
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("ShopData", e);
  }
}

// The position is the layer's centre, relative to root, and size is in world units whatever the
// sprite's pixel size. The new object is named after its sprite.
render::SpriteRenderer* AddLayer(engine::World& world, engine::GameObject& root, const std::string& sprite,
                                 Vec2 position, Vec2 size, int order) {
  engine::GameObject* layer = world.CreateGameObject(sprite, &root);
  layer->transform().SetLocalPosition(position);
  return layer->AddComponent<render::SpriteRenderer>(render::SpriteAtlas::Default().Find(sprite), Color{}, order, size);
}

// Two bolts in the sky over the skyline.
void AddLightning(engine::World& world, engine::GameObject& root) {
  engine::GameObject* storm = world.CreateGameObject("Lightning", &root);
  auto* lightning = storm->AddComponent<LightningScript>();
  // Both bolts stretch the same sprite. Given by their centres, they span y from 0.7 to 3.1 and
  // from 1.3 to 3.3 relative to the root.
  lightning->_lightning_1 = &AddLayer(world, *storm, kBoltSprite, {-1.4f, 1.9f}, {0.9f, 2.4f}, kDecorationOrder)->gameObject();
  lightning->_lightning_2 = &AddLayer(world, *storm, kBoltSprite, {1.5f, 2.3f}, {0.7f, 2.0f}, kDecorationOrder)->gameObject();
}

// A beam rising from among the buildings, leaning right, with its sign at the top.
void AddSearchlight(engine::World& world, engine::GameObject& root) {
  engine::GameObject* holder = world.CreateGameObject("Searchlight", &root);
  auto* signal = holder->AddComponent<BatSignal>();
  constexpr Vec2 kFoot{0.9f, 0.2f};
  constexpr float kBeamLength = 2.5f, kLean = -16;
  // An empty object at the beam's foot carries the rotation and the scale that BatSignal animates.
  // The beam hangs under it, raised by half its length, so it grows and leans from its lower end
  // and not from its middle.
  engine::GameObject* foot = world.CreateGameObject("Beam", holder);
  foot->transform().SetLocalPosition(kFoot);
  foot->transform().SetLocalRotation(kLean);
  AddLayer(world, *foot, kBeamSprite, {0, kBeamLength * 0.5f}, {1.4f, kBeamLength}, kDecorationOrder);
  signal->lightEffect = foot;
  const float lean = kLean * 3.14159265f / 180;
  // The sign belongs to the holder, not to the foot, so it stays upright and at full size while
  // the beam scales. Its place is therefore worked out as the beam's far end: with a lean of -16
  // degrees and a length of 2.5, (0.9 + 0.69, 0.2 + 2.40) = (1.59, 2.60).
  signal->batSignal = AddLayer(world, *holder, kSignSprite,
                               {kFoot.x - std::sin(lean) * kBeamLength, kFoot.y + std::cos(lean) * kBeamLength},
                               {1.3f, 0.85f}, kDecorationOrder + 1);
}

}  // namespace

const std::vector<BattlegroundTheme>& BattlegroundThemes::All() {
  // The static is initialised on the first call and kept for the life of the process, so
  // references to its entries stay valid. Catching inside the initialiser makes the fallback
  // final; an exception that escaped would make the next call load again.
  static const std::vector<BattlegroundTheme> themes = [] {
    try {
      return Load();
    } catch (const std::exception& e) {
      engine::CrashReporter::RecordException("BattlegroundThemes", e);
      return Fallback();
    }
  }();
  return themes;
}

// The name to instantiate a theme by, such as "Background3" for id 3.
std::string BattlegroundThemes::TemplateName(int id) { return "Background" + std::to_string(id); }

// Call it for each world that shows battlegrounds: templates belong to the world, while the
// sprites are shared and registered on the first call. The builders keep a reference to the world,
// so it must still exist when they run.
void BattlegroundThemes::RegisterTemplates(engine::World& world) {
  const auto& themes = All();
  RegisterSprites(themes);
  for (const BattlegroundTheme& t : themes) {
    world.RegisterTemplate(TemplateName(t.id), [&world, id = t.id](engine::GameObject& root) {
      AddLayer(world, root, SpriteName(id, "sky"), {0, 0}, {kWidth, kSkyHeight}, kSkyOrder);
      // The skyline's lower edge lies 0.1 below kGroundTop, where the ground, drawn in front,
      // covers the seam.
      AddLayer(world, root, SpriteName(id, "far"), {0, kGroundTop + kFarHeight * 0.5f - 0.1f}, {kWidth, kFarHeight},
               kFarOrder);
      // Lowering the centre by half the strip's height puts its upper edge exactly at kGroundTop.
      AddLayer(world, root, SpriteName(id, "ground"), {0, kGroundTop - kGroundHeight * 0.5f}, {kWidth, kGroundHeight},
               kGroundOrder);
      // Indexing by id relies on the order that Load() checks and Fallback() produces.
      const std::string& decoration = All()[static_cast<size_t>(id)].decoration;
      if (decoration == kLightning) AddLightning(world, root);
      if (decoration == kSearchlight) AddSearchlight(world, root);
    });
  }
}

}  // namespace game
