// 3,000 sprites and 200 texts per frame, offscreen: the renderer (scene walk, sort,
// batching, SDL_RenderGeometry) against a plain SDL_RenderCopy per quad of exactly the
// same quads, textures and colours.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Random.h"
#include "engine/World.h"
#include "render/BasicSprites.h"
#include "render/Camera.h"
#include "render/DrawList.h"
#include "render/OffscreenTarget.h"
#include "render/Renderer.h"
#include "render/SpriteAtlas.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"

namespace {

constexpr int kSprites = 3000, kTexts = 200, kWidth = 720, kHeight = 1280;

// The target is declared before the renderer, which is built from it, so destruction in reverse
// order removes the world, then the renderer, then the target.
struct Scene {
  std::unique_ptr<render::OffscreenTarget> target;
  std::unique_ptr<render::Renderer> renderer;
  engine::World world;

  Scene() {
    std::string error;
    target = render::OffscreenTarget::Create(kWidth, kHeight, error);
    renderer = std::make_unique<render::Renderer>(*target);
    // The fixed seed gives each process the same positions, sizes, tints and numbers, so results
    // can be compared. Adding or moving a Random call changes everything drawn after it.
    engine::Random::InitState(7);
    // A half height of 8 units over 1280 pixels gives 80 pixels a unit and a view 9 units wide.
    // Centres within 4 and 7.5 with sizes up to 0.8 therefore keep whole sprites in view.
    world.CreateGameObject("cam")->AddComponent<render::Camera>()->orthographicSize = 8;
    render::SpriteAtlas& atlas = render::SpriteAtlas::Default();
    const render::Sprite kinds[] = {atlas.Find("rock0"), atlas.Find("rock1"), atlas.Find(render::sprites::kStar),
                                    atlas.Find(render::sprites::kBullet), atlas.Find(render::sprites::kCircleOutlined)};
    for (int i = 0; i < kSprites; ++i) {
      engine::GameObject* o = world.CreateGameObject("s");
      o->transform().SetPosition({engine::Random::Range(-4.0f, 4.0f), engine::Random::Range(-7.5f, 7.5f)});
      float size = engine::Random::Range(0.3f, 0.8f);
      // Kinds repeat every 5 and sorting orders every 3, so each of the 15 pairs occurs 200 times
      // and neighbours in creation order differ in both.
      o->AddComponent<render::SpriteRenderer>(kinds[i % 5], engine::Color{engine::Random::value(), 0.8f, 0.6f, 1}, i % 3,
                                              engine::Vec2{size, size});
    }
    for (int i = 0; i < kTexts; ++i) {
      engine::GameObject* o = world.CreateGameObject("t");
      o->transform().SetPosition({engine::Random::Range(-4.0f, 4.0f), engine::Random::Range(-7.5f, 7.5f)});
      o->AddComponent<render::TextRenderer>(std::to_string(engine::Random::Range(1, 999)), 0.4f, 5);
    }
    renderer->RenderFrame(world);  // bakes the atlas and fills the glyph cache
  }
};

// Built on the first call and shared by both benchmarks. Each calls it before its timed loop, so
// building the scene is never measured.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_Renderer(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    s.renderer->RenderFrame(s.world);
    benchmark::DoNotOptimize(s.target->surface()->pixels);
  }
  state.counters["batches"] = s.renderer->stats().batches;
  // A quad is two triangles of six indices, so 600 indices count as 100 quads.
  state.counters["quads"] = static_cast<double>(s.renderer->drawList().indices().size() / 6);
}
BENCHMARK(BM_Renderer)->Unit(benchmark::kMillisecond);

void BM_PlainRenderCopy(benchmark::State& state) {
  Scene& s = TheScene();
  s.renderer->RenderFrame(s.world);
  // The renderer's own quads, replayed one SDL_RenderCopyF each.
  struct Copy {
    SDL_Texture* tex;
    SDL_Rect src;
    SDL_FRect dst;
    SDL_Color c;
  };
  // The copies are prepared before the timed loop, so only the SDL calls are measured, not the
  // walk through the draw list.
  std::vector<Copy> copies;
  const render::DrawList& list = s.renderer->drawList();
  SDL_Renderer* r = s.target->sdl();
  for (const render::DrawBatch& b : list.batches()) {
    SDL_Texture* tex = s.renderer->Texture(b.texture);
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // Steps one quad at a time: the first of its six indices is the top left corner and the third
    // the bottom right. Texture coordinates become pixels, so u 0.25 on a texture 1024 wide is
    // source x 256.
    for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; i += 6) {
      const render::DrawVertex& tl = list.vertices()[static_cast<size_t>(list.indices()[i])];
      const render::DrawVertex& br = list.vertices()[static_cast<size_t>(list.indices()[i + 2])];
      copies.push_back({tex,
                        {static_cast<int>(tl.u * tw), static_cast<int>(tl.v * th), static_cast<int>((br.u - tl.u) * tw),
                         static_cast<int>((br.v - tl.v) * th)},
                        {tl.x, tl.y, br.x - tl.x, br.y - tl.y},
                        {tl.r, tl.g, tl.b, tl.a}});
    }
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 27, 27, 47, 255);
    SDL_RenderClear(r);
    for (const Copy& c : copies) {
      // Colour and alpha modulation belong to the texture, not to the copy, so they are set again
      // before each one; otherwise a quad would take the tint of the last one with the same
      // texture.
      SDL_SetTextureColorMod(c.tex, c.c.r, c.c.g, c.c.b);
      SDL_SetTextureAlphaMod(c.tex, c.c.a);
      SDL_RenderCopyF(r, c.tex, &c.src, &c.dst);
    }
    // SDL may queue render commands. The flush makes them run inside the iteration that issued
    // them.
    SDL_RenderFlush(r);
    benchmark::DoNotOptimize(s.target->surface()->pixels);
  }
  state.counters["quads"] = static_cast<double>(copies.size());
}
BENCHMARK(BM_PlainRenderCopy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
