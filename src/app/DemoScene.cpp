/*
 * Assembles the demo under a single root: camera and backdrop, then walls and floor, rocks, the
 * tank with its shield and shots, and the UI last. Sprite makes things that are only seen, Solid
 * things that are only hit, and AddRock joins a picture, a body and a number label. Rocks, walls,
 * floor and shield share one physics material. Motion afterwards comes from the physics, from
 * tweens and from the behaviours attached here, so nothing in this code runs per frame.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <iterator>
#include <string>

#include "app/demo/Backdrop.h"
#include "app/demo/DemoLayout.h"
#include "app/demo/RockBounce.h"
#include "app/demo/Shot.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "game/menus/PointerRelay.h"
#include "game/session/Utils.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/BasicSprites.h"
#include "render/Camera.h"
#include "render/Font.h"
#include "render/Palette.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"

namespace app {

using engine::Color;
using engine::Vec2;
namespace pal = render::palette;
namespace sprites = render::sprites;
using namespace app::demo;

namespace {

// Rocks keep all their speed in a bounce; RockBounce keeps the heights in range.
constexpr physics::PhysicsMaterial2D kRockMaterial{0.05f, 1.0f};

// Empty until SetDemoUiBuilder fills it. Being a local static, it is constructed on first use,
// whichever caller comes first.
DemoUiBuilder& UiBuilder() {
  static DemoUiBuilder builder;
  return builder;
}

// The position is local to the parent, unlike the world position that Solid takes.
engine::GameObject* Sprite(engine::World& world, engine::GameObject* parent, const char* name, const char* sprite, Vec2 pos,
                           Vec2 size, int order, Color tint = {}) {
  engine::GameObject* o = world.CreateGameObject(name, parent);
  o->transform().SetLocalPosition(pos);
  o->AddComponent<render::SpriteRenderer>(FindSprite(sprite), tint, order, size);
  return o;
}

// A solid box with a static body of its own (walls and floor).
void Solid(engine::World& world, engine::GameObject* root, const char* name, Vec2 center, Vec2 size) {
  engine::GameObject* o = world.CreateGameObject(name, root);
  o->transform().SetPosition(center);
  o->AddComponent<physics::BoxCollider2D>(size)->SetMaterial(kRockMaterial);
}

struct RockLook {
  int number;
  float radius;
  Color color;
};

void AddRock(engine::World& world, engine::GameObject* root, int index, const RockLook& look, Vec2 pos, Vec2 velocity) {
  // The index wraps round the available shapes, so there may be more rocks than shapes.
  const std::string shape = std::string(sprites::kRock) + std::to_string(index % sprites::kRockShapes);
  engine::GameObject* rock = world.CreateGameObject("Rock" + std::to_string(index), root);
  rock->transform().SetPosition(pos);
  rock->AddComponent<render::SpriteRenderer>(FindSprite(shape.c_str()), look.color, 10, Vec2{look.radius * 2, look.radius * 2});
  auto* body = rock->AddComponent<physics::Rigidbody2D>();
  body->SetVelocity(velocity);
  // The spin has the opposite sign to the sideways speed, so the rock seems to roll the way it
  // moves: 3 to the right gives -120.
  body->SetAngularVelocity(-velocity.x * 40);
  // Mass grows with the area: radius 0.5 weighs 0.25 and radius 1.3 weighs 1.69, nearly seven
  // times as much.
  body->SetMass(look.radius * look.radius);
  // The collider is a little smaller than the picture, 1.196 for a radius of 1.3, so outlines
  // overlap slightly at a bounce.
  rock->AddComponent<physics::CircleCollider2D>(look.radius * 0.92f)->SetMaterial(kRockMaterial);
  rock->AddComponent<RockBounce>()->radius = look.radius;

  engine::GameObject* label = world.CreateGameObject("Number", rock);
  const std::string digits = game::Utils::ConvertNumber(look.number);
  // Capitals about 0.9 of the radius high, narrower for long numbers.
  float size = 0.9f * look.radius / 0.73f;
  const float width = render::Font::Default().Measure(digits, size).x;
  // Width is taken to grow in proportion to size, so one measurement is enough. At radius 1 the
  // size starts near 1.23 and the limit is 1.3; a text 2.6 wide is halved to about 0.62.
  if (width > look.radius * 1.3f) size *= look.radius * 1.3f / width;
  label->AddComponent<render::TextRenderer>(digits, size, 11)->upright = true;
}

}  // namespace

// Takes effect at the next BuildDemoScene, so set it before the scene is built. An empty function
// leaves the demo without UI.
void SetDemoUiBuilder(DemoUiBuilder builder) { UiBuilder() = std::move(builder); }

void BuildDemoScene(engine::World& world) {
  engine::GameObject* root = world.CreateGameObject("DemoScene");
  // Touches reach the panel's widgets the same way they reach the game's screens.
  root->AddComponent<game::PointerRelay>();
  engine::GameObject* camera = world.CreateGameObject("Main Camera", root);
  camera->AddComponent<render::Camera>()->orthographicSize = kViewHalfHeight;
  world.CreateGameObject("Backdrop", root)->AddComponent<Backdrop>()->sortingOrder = -100;
  // Read once, so walls, floor and rock positions all follow from the same width.
  const float hw = HalfWidth();
  // From the ground up past the top edge, so only the wall's lower corners are round.
  const float wallHeight = kViewHalfHeight - kGroundTop + 1;
  for (float side : {-1.0f, 1.0f}) {
    // The centre lies half a wall's width inside the edge, which puts the body's outer face
    // exactly at the edge of the view. The picture is 0.3 wider than the body, 0.15 on each side.
    const Vec2 center{side * (hw - kWallWidth * 0.5f), kGroundTop + wallHeight * 0.5f};
    auto* wall = Sprite(world, root, "Wall", sprites::kPanelFlat, center, {kWallWidth + 0.3f, wallHeight}, -10, Color::Hex(0x4A2F55));
    wall->GetComponent<render::SpriteRenderer>()->sliced = true;
    Solid(world, root, "WallBody", center, {kWallWidth, wallHeight});
  }
  // A box 2 high centred 1 below the ground line has its upper face exactly on that line.
  Solid(world, root, "Floor", {0, kGroundTop - 1}, {hw * 2, 2});

  const RockLook rocks[] = {{12, 0.55f, pal::kRockSmall},          {480, 0.8f, pal::kRockMedium}, {1500, 1.1f, pal::kRockLarge},
                            {7, 0.5f, pal::kRockSmall},            {32000, 1.3f, pal::kRockExtraLarge},
                            {64, 0.85f, pal::kRockMedium},         {960, 1.0f, pal::kRockLarge}};
  for (int i = 0; i < static_cast<int>(std::size(rocks)); ++i) {
    // Spreads the rocks evenly from -0.62 to 0.62 of the half width, with the fourth of the seven
    // at 0. The division needs at least two rocks in the table.
    const float x = -hw * 0.62f + hw * 1.24f * static_cast<float>(i) / (std::size(rocks) - 1);
    // The sine staggers the heights between -3.8 and -1.4: the first rock starts at -2.6, the
    // second near -1.41.
    const float y = -2.6f + 1.2f * std::sin(static_cast<float>(i) * 1.7f);
    AddRock(world, root, i, rocks[i], {x, y}, {engine::Random::Range(-3.0f, 3.0f), 0});
  }

  auto& tw = engine::Tweens();
  // All parts are children of this object, so the one sideways tween moves them together. Sorting
  // orders put the shots (15) behind the barrel (19), then tracks, body and turret, with the
  // shield (25) in front.
  engine::GameObject* tank = world.CreateGameObject("Tank", root);
  tank->transform().SetPosition({0, kGroundTop + 0.55f});
  Sprite(world, tank, "Barrel", sprites::kTankBarrel, {0, 0.35f}, {0.32f, 1.05f}, 19)->transform().SetLocalRotation(-8);
  Sprite(world, tank, "Tracks", sprites::kTankTracks, {0, -0.18f}, {1.9f, 0.52f}, 20);
  Sprite(world, tank, "Body", sprites::kTankBody, {0, 0.12f}, {1.7f, 0.95f}, 21, pal::kButtonPrimary);
  Sprite(world, tank, "Turret", sprites::kTankTurret, {0, 0.52f}, {0.9f, 0.7f}, 22, Color::Hex(0x66BB6A));
  auto* bubble = Sprite(world, tank, "Shield", sprites::kShieldBubble, {0, 0.25f}, {2.5f, 2.5f}, 25);
  tw.DOScale(bubble->transform(), 1.06f, 0.4f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  // The rocks bounce off the shield; the tween drives the body, so it is kinematic.
  tank->AddComponent<physics::Rigidbody2D>()->SetBodyType(physics::RigidbodyType2D::Kinematic);
  // The collider has an object of its own beside the bubble, so the pulsing scale does not reach
  // it. It stays at 1.15 while the bubble's radius goes from 1.25 to 1.325.
  engine::GameObject* guard = world.CreateGameObject("ShieldBody", tank);
  guard->transform().SetLocalPosition({0, 0.25f});
  guard->AddComponent<physics::CircleCollider2D>(1.15f)->SetMaterial(kRockMaterial);
  // The tank drives to and fro under the rocks.
  tw.DOMoveX(tank->transform(), hw * 0.45f, 2.4f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);

  for (int i = 0; i < 5; ++i) {
    // Shots start 1.9 apart, at heights 1.25 to 8.85 above the tank, and alternate between x -0.12
    // and -0.08.
    auto* shot = Sprite(world, tank, "Shot", sprites::kBullet, {-0.12f + 0.04f * (i % 2), 1.25f + i * 1.9f}, {0.22f, 0.55f}, 15);
    auto* s = shot->AddComponent<Shot>();
    s->bottom = kGroundTop + 1.6f;
    s->top = kPanelBottom;  // they vanish under the showcase panel
  }

  if (UiBuilder()) UiBuilder()(world, *root);
}

}  // namespace app
