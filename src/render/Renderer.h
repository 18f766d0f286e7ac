#pragma once
// Draws a frame: clears to the main camera's background, runs the world pass (every
// RenderComponent, sorted by sortingOrder then hierarchy order), then the screen
// passes (the UI) in their order, and submits everything as one SDL_RenderGeometry
// call per texture run.
//
// The UI plugs in with AddScreenPass: its callback receives the screen DrawPass each
// frame a picture is made. Passes are registered process-wide so they can be added
// before the renderer exists (headless runs only render when a screenshot is due).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "render/DrawList.h"

struct SDL_Texture;

namespace engine {
class World;
}

namespace render {

class Camera;
class DrawPass;
class Font;
class RenderComponent;
class RenderTarget;
class SpriteAtlas;

class Renderer {
 public:
  using ScreenPassFn = std::function<void(DrawPass& screen)>;

  explicit Renderer(RenderTarget& target);
  Renderer(RenderTarget& target, SpriteAtlas& atlas, Font& font);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  static Renderer* Current();  // the live renderer, if any
  // Lower `order` draws first. Returns an id for RemoveScreenPass.
  static int AddScreenPass(int order, ScreenPassFn fn);
  static void RemoveScreenPass(int id);

  // Draws the whole frame of `world` (not presented: call target.Present()).
  void RenderFrame(engine::World& world);

  // The frame in steps, for tools and benchmarks.
  void BeginFrame(engine::Color clear);
  void DrawWorld(engine::World& world, const Camera& camera);
  void DrawScreen();
  void Flush();

  struct Stats {
    int renderers = 0;  // world components drawn
    int batches = 0;    // SDL_RenderGeometry calls
    int vertices = 0;
  };
  const Stats& stats() const { return stats_; }
  // The geometry of the last frame (tools, tests, benchmarks).
  const DrawList& drawList() const { return list_; }
  SDL_Texture* Texture(int id) const { return TextureFor(id); }
  RenderTarget& target() { return target_; }

 private:
  void SyncTextures();
  SDL_Texture* TextureFor(int id) const;

  RenderTarget& target_;
  SpriteAtlas& atlas_;
  Font& font_;
  DrawList list_;
  struct Item {
    int order;
    const RenderComponent* component;
  };
  std::vector<Item> items_;
  std::vector<SDL_Texture*> pages_;
  std::vector<uint64_t> pageVersions_;
  std::vector<int> pageHeights_;  // a page that grew needs a taller texture
  SDL_Texture* glyphTexture_ = nullptr;
  uint64_t glyphVersion_ = 0;
  Stats stats_;
  Renderer* previous_ = nullptr;
};

}  // namespace render
