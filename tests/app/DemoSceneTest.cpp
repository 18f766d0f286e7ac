/*
 * Runs the demo scene briefly, renders one frame off screen and judges it twice: by the renderer's
 * draw statistics, then by the pixels read back from the PNG it was saved as, which covers the
 * saving too.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>

#include "app/DemoScene.h"
#include "engine/World.h"
#include "render/OffscreenTarget.h"
#include "render/Renderer.h"
#include "support/TempFolder.h"

namespace {

TEST(Screenshot, DemoFrameIsColourfulAndSavesAsPng) {
  std::string error;
  auto target = render::OffscreenTarget::Create(360, 640, error);
  ASSERT_TRUE(target) << error;
  render::Renderer renderer(*target);
  engine::World world;
  world.RegisterScene(0, app::BuildDemoScene);
  world.LoadSceneImmediate(0);
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60);
  renderer.RenderFrame(world);
  EXPECT_GT(renderer.stats().renderers, 20);
  EXPECT_LT(renderer.stats().batches, 40);  // batched, not one call per sprite

  const testing_support::TempFolder folder;
  const auto path = folder.path() / "demo_frame.png";
  ASSERT_TRUE(target->SavePng(path.string()));
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 fixes the byte order in memory as R, G, B, A whatever the PNG loader chose; the
  // sampling below relies on it.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 360);
  std::set<uint32_t> colours;
  const auto* px = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; y += 2)
    for (int x = 0; x < rgba->w; x += 2) {
      // Rows are stepped by pitch, not by width * 4, because a surface may pad its rows.
      const uint8_t* p = px + y * rgba->pitch + x * 4;
      colours.insert((uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]);
    }
  SDL_FreeSurface(rgba);
  EXPECT_GT(colours.size(), 500u);
}

}  // namespace
