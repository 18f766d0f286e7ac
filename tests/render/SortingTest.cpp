/*
 * Each case builds a small world of overlapping squares, renders one frame off screen and reads
 * the centre pixel, whose colour tells which square was drawn last. The layers of a case become
 * objects in list order, so that order is also the creation order the tie-breaking rule is tested
 * on. Rendering goes through the real Renderer and an SDL surface.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/World.h"
#include "render/BasicSprites.h"
#include "render/Camera.h"
#include "render/OffscreenTarget.h"
#include "render/Renderer.h"
#include "render/SpriteAtlas.h"
#include "render/SpriteRenderer.h"

namespace {

using engine::Color;

// Each case builds full-screen squares; the colour at the centre names the one on top.
struct Layer {
  const char* name;
  // Looked up by name while the layers are being built, so a parent has to be listed before its
  // children.
  const char* parent;  // "" for a root object
  int order;
  Color color;
  bool active = true;
  bool enabled = true;
};

struct SortCase {
  const char* what;
  std::vector<Layer> layers;
  Color expected;
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

Color CentrePixel(render::OffscreenTarget& t) {
  SDL_Surface* s = t.surface();
  // The pitch is in bytes and may exceed the visible width, so the row offset is pitch / 4 pixels
  // of 32 bits each.
  Uint32 px = static_cast<const Uint32*>(s->pixels)[(s->h / 2) * (s->pitch / 4) + s->w / 2];
  Uint8 r, g, b, a;
  SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
  // The surface's own alpha is dropped; only the colour channels matter to the cases.
  return Color::FromRGBA8(r, g, b, 255);
}

class SortingTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortingTest, TopmostIsHighestOrderThenLastInHierarchy) {
  std::string error;
  auto target = render::OffscreenTarget::Create(32, 32, error);
  ASSERT_TRUE(target) << error;
  render::Renderer renderer(*target);
  engine::World world;
  // The view is 2 units high, so the 4 x 4 squares below reach beyond its top and bottom, and all
  // of them cover the centre.
  world.CreateGameObject("cam")->AddComponent<render::Camera>()->orthographicSize = 1;
  std::vector<engine::GameObject*> made;
  for (const Layer& l : GetParam().layers) {
    engine::GameObject* parent = *l.parent ? world.Find(l.parent) : nullptr;
    engine::GameObject* o = world.CreateGameObject(l.name, parent);
    auto* sr = o->AddComponent<render::SpriteRenderer>(render::SpriteAtlas::Default().Find(render::sprites::kWhite), l.color,
                                                       l.order, engine::Vec2{4, 4});
    sr->SetEnabled(l.enabled);
    made.push_back(o);
  }
  // Active flags are applied only after the whole hierarchy exists, so every object is created and
  // found by name while its parents are active.
  for (size_t i = 0; i < made.size(); ++i) made[i]->SetActive(GetParam().layers[i].active);
  renderer.RenderFrame(world);
  Color c = CentrePixel(*target);
  const Color& e = GetParam().expected;
  EXPECT_NEAR(c.r, e.r, 0.01f);
  EXPECT_NEAR(c.g, e.g, 0.01f);
  EXPECT_NEAR(c.b, e.b, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(
        SortCase{"higher order wins though made first", {{"a", "", 5, kRed}, {"b", "", 0, kGreen}}, kRed},
        SortCase{"equal order: later wins", {{"a", "", 0, kRed}, {"b", "", 0, kGreen}}, kGreen},
        SortCase{"child after its parent", {{"p", "", 0, kGreen}, {"c", "p", 0, kRed}}, kRed},
        SortCase{"later root after an earlier child", {{"p", "", 0, kRed}, {"c", "p", 0, kBlue}, {"q", "", 0, kGreen}}, kGreen},
        SortCase{"negative orders behind", {{"a", "", -3, kRed}, {"b", "", -7, kGreen}}, kRed},
        SortCase{"inactive object not drawn", {{"a", "", 0, kRed}, {"b", "", 1, kGreen, false}}, kRed},
        SortCase{"disabled renderer not drawn", {{"a", "", 0, kRed}, {"b", "", 1, kGreen, true, false}}, kRed},
        SortCase{"inactive parent hides the child", {{"a", "", 0, kRed}, {"p", "", -1, kBlue, false}, {"c", "p", 9, kGreen}},
                 kRed}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "equal order: later wins"
      // becomes "equal_order__later_wins". Two cases must not end up with the same name.
      std::string n = info.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

}  // namespace
