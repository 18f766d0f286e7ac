#include "app/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Time.h"
#include "render/BasicSprites.h"
#include "render/Camera.h"
#include "render/DrawPass.h"
#include "render/Font.h"
#include "render/Palette.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "render/SpriteAtlas.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"

namespace app {

using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace pal = render::palette;
namespace sprites = render::sprites;

namespace {

constexpr float kViewHalfHeight = 8;
constexpr float kGroundTop = -6.2f;
constexpr float kWallWidth = 0.45f;

DemoUiBuilder& UiBuilder() {
  static DemoUiBuilder builder;
  return builder;
}

render::Sprite Find(const char* name) { return render::SpriteAtlas::Default().Find(name); }

float HalfWidth() { return kViewHalfHeight * static_cast<float>(render::Screen::width()) / render::Screen::height(); }

// Desert dusk: a sky gradient, two layers of mesas and the ground strip, laid over the
// camera's view so it fills any aspect.
class Backdrop : public render::RenderComponent {
 public:
  void Draw(render::DrawPass& w) const override {
    render::Camera* cam = render::Camera::main();
    if (!cam) return;
    Rect v = cam->viewRect();
    w.FillGradient(v, Color::Hex(0xFF9E6B), Color::Hex(0x3B2A5C));
    w.DrawSprite(Find(sprites::kGlow), {v.x + v.w * 0.55f, kGroundTop + 1.0f, 5, 5}, Color::Hex(0xFFE082, 0.8f));
    Ridge(w, v, kGroundTop + 3.2f, 1.6f, 0.9f, Color::Hex(0x7B4E7E));
    Ridge(w, v, kGroundTop + 1.6f, 1.3f, 1.7f, Color::Hex(0x5A3663));
    w.FillGradient({v.x, v.y, v.w, kGroundTop - v.y}, Color::Hex(0xC9773F), Color::Hex(0xE8A15C));
    w.FillRect({v.x, kGroundTop - 0.06f, v.w, 0.12f}, pal::kInk);
    for (int i = 0; i < 14; ++i) {
      float x = v.x + v.w * (static_cast<float>(i) + 0.3f) / 14.0f;
      w.FillRect({x, kGroundTop - 0.6f - 0.35f * static_cast<float>(i % 3), 0.35f, 0.08f}, Color::Hex(0xB5652F));
    }
  }

 private:
  // Flat-topped mesas from a few sines: deterministic and cheap.
  static void Ridge(render::DrawPass& w, Rect v, float base, float height, float seed, Color c) {
    constexpr int kSteps = 48;
    std::vector<render::PassVertex> tri;
    auto top = [&](float x) {
      float h = 0.55f + 0.3f * std::sin(x * 0.9f + seed) + 0.2f * std::sin(x * 2.3f + seed * 3);
      h = std::min(h, 0.8f);  // the flat tops
      return base + height * h;
    };
    for (int i = 0; i < kSteps; ++i) {
      float x0 = v.x + v.w * static_cast<float>(i) / kSteps, x1 = v.x + v.w * static_cast<float>(i + 1) / kSteps;
      Vec2 a{x0, top(x0)}, b{x1, top(x1)}, c0{x1, kGroundTop}, d{x0, kGroundTop};
      for (Vec2 p : {a, b, c0, a, c0, d}) tri.push_back({p, {0.5f, 0.5f}, c});
    }
    w.DrawTriangles(Find(sprites::kWhite), tri.data(), tri.size());
  }
};

// Keeps the rocks lively: ballistic flight, bounces off the floor and the walls.
class Bouncer : public engine::Behaviour {
 public:
  Vec2 velocity;
  float radius = 0.5f;
  void Update() override {
    float dt = engine::Time::deltaTime();
    velocity.y -= 9.8f * dt;
    Vec2 p = transform().position() + velocity * dt;
    float wall = HalfWidth() - kWallWidth - radius;
    if (p.x < -wall || p.x > wall) {
      p.x = engine::Clamp(p.x, -wall, wall);
      velocity.x = -velocity.x;
    }
    if (p.y < kGroundTop + radius) {
      p.y = kGroundTop + radius;
      velocity.y = std::max(std::fabs(velocity.y) * 0.85f, 7.0f);
    }
    transform().SetPosition(p);
    transform().SetRotation(transform().rotation() - velocity.x * 40 * dt);
  }
};

// Straight flight that wraps from the top back to the barrel (the tank's shots).
class Shot : public engine::Behaviour {
 public:
  float speed = 14, bottom = 0, top = 9;
  void Update() override {
    Vec2 p = transform().position();
    p.y += speed * engine::Time::deltaTime();
    if (p.y > top) p.y = bottom;
    transform().SetPosition(p);
  }
};

class Pulse : public engine::Behaviour {
 public:
  float base = 1, amount = 0.05f, speed = 4;
  void Update() override {
    float s = base * (1 + amount * std::sin(engine::Time::time() * speed));
    transform().SetLocalScale({s, s});
  }
};

// The HUD of a level in progress, drawn through the screen pass at the reference
// layout scaled to the screen width.
class Hud : public engine::Behaviour {
 public:
  void OnEnable() override { pass_ = render::Renderer::AddScreenPass(0, [](render::DrawPass& s) { Draw(s); }); }
  void OnDisable() override { render::Renderer::RemoveScreenPass(pass_); }

 private:
  static void Draw(render::DrawPass& s) {
    float k = s.pixelSize().x / pal::kReferenceWidth, top = s.pixelSize().y;
    auto box = [&](float x, float y, float w, float h) { return Rect{x * k, top - (y + h) * k, w * k, h * k}; };
    render::TextStyle text;
    text.outline = 5 * k;
    s.DrawSliced(Find(sprites::kPanelFlat), box(0, -40, 1080, 250), pal::kInk.WithAlpha(0.45f), k);
    for (int i = 0; i < 3; ++i)
      s.DrawSprite(Find(sprites::kHeart), box(36 + i * 84.0f, 36, 80, 80), i < 2 ? Color{} : Color{0.35f, 0.35f, 0.4f, 0.9f});
    text.size = pal::kHeaderSize * k;
    s.DrawText("LEVEL 7", box(240, 22, 600, 70), text);
    s.DrawSliced(Find(sprites::kBar), box(240, 100, 600, 36), pal::Shade(pal::kInk, 1.6f), 0.75f * k);
    s.DrawSliced(Find(sprites::kBar), box(240, 100, 600 * 0.64f, 36), Color::Hex(0xFFB74D), 0.75f * k);
    text.size = pal::kBodySize * k;
    s.DrawText("12,450", box(240, 140, 600, 60), text);
    s.DrawSprite(Find(sprites::kStar), box(860, 30, 64, 64));
    s.DrawSprite(Find(sprites::kMedal), box(860, 108, 64, 64));
    text.size = pal::kSmallSize * k;
    text.anchor = render::TextAnchor::MiddleLeft;
    s.DrawText("1,250", box(930, 30, 140, 64), text);
    s.DrawText("38", box(930, 108, 140, 64), text);
    s.DrawSprite(Find(sprites::kGear), box(960, 210, 92, 92));
    // Powerup buttons along the bottom with their counts.
    const char* icons[] = {sprites::kBomb, sprites::kSnowflake, sprites::kShield};
    const Color fills[] = {pal::kButtonDanger, pal::kButtonSecondary, pal::kButtonPremium};
    for (int i = 0; i < 3; ++i) {
      Rect b = box(60 + i * 150.0f, 1740, 130, 140);
      s.DrawSliced(Find(sprites::kPill), b, fills[i], 0.6f * k);
      s.DrawSprite(Find(icons[i]), box(78 + i * 150.0f, 1752, 94, 94));
      render::TextStyle count = text;
      count.anchor = render::TextAnchor::MiddleCenter;
      s.DrawSprite(Find(sprites::kCircleOutlined), box(150 + i * 150.0f, 1720, 52, 52), pal::kButtonPrimary);
      s.DrawText(std::to_string(3 - i), box(150 + i * 150.0f, 1720, 52, 52), count);
    }
  }
  int pass_ = 0;
};

engine::GameObject* Sprite(engine::World& world, engine::GameObject* parent, const char* name, const char* sprite,
                           Vec2 pos, Vec2 size, int order, Color tint = {}) {
  engine::GameObject* o = world.CreateGameObject(name, parent);
  o->transform().SetLocalPosition(pos);
  o->AddComponent<render::SpriteRenderer>(Find(sprite), tint, order, size);
  return o;
}

void AddRock(engine::World& world, engine::GameObject* root, int index, int number, float radius, Color color, Vec2 pos,
             Vec2 velocity) {
  std::string shape = std::string(sprites::kRock) + std::to_string(index % sprites::kRockShapes);
  engine::GameObject* rock = world.CreateGameObject("Rock" + std::to_string(index), root);
  rock->transform().SetPosition(pos);
  rock->AddComponent<render::SpriteRenderer>(Find(shape.c_str()), color, 10, Vec2{radius * 2, radius * 2});
  auto* b = rock->AddComponent<Bouncer>();
  b->velocity = velocity;
  b->radius = radius;
  engine::GameObject* label = world.CreateGameObject("Number", rock);
  std::string digits = std::to_string(number);
  // Capitals about 0.9 of the radius high, narrower for long numbers.
  float size = 0.9f * radius / 0.73f;
  float width = render::Font::Default().Measure(digits, size).x;
  if (width > radius * 1.3f) size *= radius * 1.3f / width;
  auto* t = label->AddComponent<render::TextRenderer>(digits, size, 11);
  t->upright = true;
}

}  // namespace

void SetDemoUiBuilder(DemoUiBuilder builder) { UiBuilder() = std::move(builder); }

void BuildDemoScene(engine::World& world) {
  engine::GameObject* root = world.CreateGameObject("DemoScene");
  engine::GameObject* camera = world.CreateGameObject("Main Camera", root);
  camera->AddComponent<render::Camera>()->orthographicSize = kViewHalfHeight;
  world.CreateGameObject("Backdrop", root)->AddComponent<Backdrop>()->sortingOrder = -100;
  float hw = HalfWidth();
  for (float side : {-1.0f, 1.0f}) {
    // From the ground up past the top edge, so only the wall's lower corners are round.
    float height = kViewHalfHeight - kGroundTop + 1;
    auto* wall = Sprite(world, root, "Wall", sprites::kPanelFlat, {side * (hw - kWallWidth * 0.5f), kGroundTop + height * 0.5f},
                        {kWallWidth + 0.3f, height}, -10, Color::Hex(0x4A2F55));
    wall->GetComponent<render::SpriteRenderer>()->sliced = true;
  }

  struct RockSpec {
    int number;
    float radius;
    Color color;
  };
  const RockSpec rocks[] = {{12, 0.55f, pal::kRockSmall},      {48, 0.8f, pal::kRockMedium},  {150, 1.1f, pal::kRockLarge},
                            {7, 0.5f, pal::kRockSmall},        {320, 1.35f, pal::kRockExtraLarge}, {64, 0.85f, pal::kRockMedium},
                            {96, 1.0f, pal::kRockLarge}};
  for (int i = 0; i < static_cast<int>(std::size(rocks)); ++i) {
    const RockSpec& r = rocks[i];
    float x = -hw * 0.6f + hw * 1.2f * static_cast<float>(i) / (std::size(rocks) - 1);
    float y = 2.5f + 2.2f * std::sin(static_cast<float>(i) * 1.7f);
    AddRock(world, root, i, r.number, r.radius, r.color, {x, y}, {engine::Random::Range(-2.0f, 2.0f), 0});
  }

  engine::GameObject* tank = world.CreateGameObject("Tank", root);
  tank->transform().SetPosition({0, kGroundTop + 0.55f});
  Sprite(world, tank, "Barrel", sprites::kTankBarrel, {0, 0.35f}, {0.32f, 1.05f}, 19)->transform().SetLocalRotation(-8);
  Sprite(world, tank, "Tracks", sprites::kTankTracks, {0, -0.18f}, {1.9f, 0.52f}, 20);
  Sprite(world, tank, "Body", sprites::kTankBody, {0, 0.12f}, {1.7f, 0.95f}, 21, pal::kButtonPrimary);
  Sprite(world, tank, "Turret", sprites::kTankTurret, {0, 0.52f}, {0.9f, 0.7f}, 22, Color::Hex(0x66BB6A));
  auto* bubble = Sprite(world, tank, "Shield", sprites::kShieldBubble, {0, 0.25f}, {2.5f, 2.5f}, 25);
  bubble->AddComponent<Pulse>();

  for (int i = 0; i < 5; ++i) {
    auto* shot = Sprite(world, root, "Shot", sprites::kBullet, {-0.12f + 0.04f * (i % 2), kGroundTop + 1.8f + i * 1.9f},
                        {0.22f, 0.55f}, 15);
    auto* s = shot->AddComponent<Shot>();
    s->bottom = kGroundTop + 1.6f;
    s->top = kViewHalfHeight;
  }
  auto* star = Sprite(world, root, "Star", sprites::kStar, {hw * 0.55f, kGroundTop + 2.4f}, {0.8f, 0.8f}, 30);
  star->AddComponent<Pulse>()->amount = 0.12f;
  for (int i = 0; i < 6; ++i) {
    float ang = static_cast<float>(i) * 1.05f;
    auto* shard = Sprite(world, root, "Shard", sprites::kShard, {-hw * 0.5f + std::cos(ang) * 0.9f, 0.5f + std::sin(ang) * 0.9f},
                         {0.35f, 0.35f}, 12, pal::kRockMedium);
    shard->transform().SetLocalRotation(ang * 60);
  }
  Sprite(world, root, "Dust", sprites::kDust, {-hw * 0.5f, 0.5f}, {1.6f, 1.6f}, 13, Color{1, 1, 1, 0.6f});

  world.CreateGameObject("Hud", root)->AddComponent<Hud>();
  // The UI toolkit's panel goes on top of the HUD.
  if (UiBuilder()) UiBuilder()(world, *root);
}

}  // namespace app
