/*
 * Turns the scene and the registered screen passes into one shared geometry list and submits it to
 * SDL. RenderFrame fixes the order: BeginFrame empties the list, DrawWorld and DrawScreen append
 * to it through a DrawPass, and Flush uploads changed textures before drawing the batches.
 * Textures follow the atlas pages and the glyph cache by comparing version numbers. The screen
 * passes and the current renderer are process-wide state.
 */
#include "render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/Log.h"
#include "engine/World.h"
#include "render/Camera.h"
#include "render/DrawPass.h"
#include "render/Font.h"
#include "render/GlyphCache.h"
#include "render/RenderComponent.h"
#include "render/RenderTarget.h"
#include "render/SpriteAtlas.h"

namespace render {

namespace {
Renderer* gCurrent = nullptr;

// Keyed by (order, id): equal orders draw in registration order.
std::map<std::pair<int, int>, Renderer::ScreenPassFn>& ScreenPasses() {
  static std::map<std::pair<int, int>, Renderer::ScreenPassFn> passes;
  return passes;
}
// Ids count up and are not reused, so a stale id given to RemoveScreenPass matches nothing.
int gNextPassId = 1;

SDL_Texture* MakeTexture(SDL_Renderer* r, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) {
    engine::Log::Error("cannot create a {0}x{1} texture: {2}", w, h, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// Hierarchy order: a parent before its children, siblings in their order.
void Collect(const engine::GameObject& o, std::vector<const RenderComponent*>& out) {
  // An inactive object ends the descent and hides its whole subtree, while a disabled component
  // hides only itself.
  if (!o.activeInHierarchy()) return;
  for (const auto& c : o.components())
    if (auto* rc = engine::ComponentCast<const RenderComponent>(c.get()); rc && rc->enabled()) out.push_back(rc);
  for (const auto& child : o.children()) Collect(*child, out);
}

// Screen and world passes draw y up; the target wants y down from the top.
engine::Affine2 FlipToTarget(float height) { return {1, 0, 0, -1, 0, height}; }
}  // namespace

Renderer::Renderer(RenderTarget& target) : Renderer(target, SpriteAtlas::Default(), Font::Default()) {}

Renderer::Renderer(RenderTarget& target, SpriteAtlas& atlas, Font& font) : target_(target), atlas_(atlas), font_(font) {
  // Remembers the renderer that was current, so the destructor can hand the slot back to it.
  previous_ = gCurrent;
  gCurrent = this;
  if (!font_.available()) engine::Log::Error("text is disabled: {0}", font_.error());
}

Renderer::~Renderer() {
  for (SDL_Texture* t : pages_)
    if (t) SDL_DestroyTexture(t);
  if (glyphTexture_) SDL_DestroyTexture(glyphTexture_);
  if (gCurrent == this) gCurrent = previous_;
}

Renderer* Renderer::Current() { return gCurrent; }

int Renderer::AddScreenPass(int order, ScreenPassFn fn) {
  int id = gNextPassId++;
  ScreenPasses().emplace(std::make_pair(order, id), std::move(fn));
  return id;
}

// The map key starts with the order, which the caller does not pass, so the id is found by a scan;
// an unknown id changes nothing.
void Renderer::RemoveScreenPass(int id) {
  auto& passes = ScreenPasses();
  for (auto it = passes.begin(); it != passes.end(); ++it)
    if (it->first.second == id) {
      passes.erase(it);
      return;
    }
}

// Baking comes first because it can add pages, make one taller or raise its version, and the loop
// below reacts to all three.
void Renderer::SyncTextures() {
  if (atlas_.pending()) atlas_.Bake();
  const auto& pages = atlas_.pages();
  pages_.resize(pages.size(), nullptr);
  pageVersions_.resize(pages.size(), 0);
  pageHeights_.resize(pages.size(), 0);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (pages_[i] && pageHeights_[i] != pages[i].height) {
      SDL_DestroyTexture(pages_[i]);
      pages_[i] = nullptr;
    }
    // Version 0 stands for nothing uploaded, so the test below fills the new texture. A failed
    // creation leaves null here and is tried again at the next sync.
    if (!pages_[i]) {
      pages_[i] = MakeTexture(target_.sdl(), pages[i].width, pages[i].height);
      pageHeights_[i] = pages[i].height;
      pageVersions_[i] = 0;
    }
    if (pages_[i] && pageVersions_[i] != pages[i].version) {
      SDL_UpdateTexture(pages_[i], nullptr, pages[i].pixels.data(), pages[i].width * 4);
      pageVersions_[i] = pages[i].version;
    }
  }
}

// Any id other than the glyph texture's that lies outside the pages gives null, which SDL takes as
// untextured geometry.
SDL_Texture* Renderer::TextureFor(int id) const {
  if (id == kGlyphTexture) return glyphTexture_;
  return id >= 0 && static_cast<size_t>(id) < pages_.size() ? pages_[static_cast<size_t>(id)] : nullptr;
}

void Renderer::BeginFrame(engine::Color clear) {
  // The size is refreshed first because both passes build their transforms from the target's width
  // and height.
  target_.UpdateSize();
  SyncTextures();
  list_.Clear();
  stats_ = {};
  // Adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, where a bare cast would
  // give 127.
  auto byte = [](float v) { return static_cast<Uint8>(engine::Clamp01(v) * 255.0f + 0.5f); };
  SDL_RenderSetClipRect(target_.sdl(), nullptr);
  SDL_SetRenderDrawColor(target_.sdl(), byte(clear.r), byte(clear.g), byte(clear.b), 255);
  SDL_RenderClear(target_.sdl());
}

void Renderer::DrawWorld(engine::World& world, const Camera& camera) {
  static thread_local std::vector<const RenderComponent*> found;
  found.clear();
  for (const auto& root : world.roots()) Collect(*root, found);
  items_.clear();
  for (const RenderComponent* rc : found) items_.push_back({rc->sortingOrder, rc});
  // Stability keeps hierarchy order among equals: A, B, C with orders 0, 5, 0 draw as A, C, B.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  float h = static_cast<float>(target_.height());
  // The camera yields pixels with y up, then the flip makes y into height - y: in a target 1920
  // high, y = 0 lands at 1920, the bottom edge.
  DrawPass pass(list_, atlas_, font_, FlipToTarget(h) * camera.WorldToScreenMatrix(),
                {static_cast<float>(target_.width()), h});
  for (const Item& item : items_) item.component->Draw(pass);
  stats_.renderers = static_cast<int>(items_.size());
}

void Renderer::DrawScreen() {
  float h = static_cast<float>(target_.height());
  DrawPass pass(list_, atlas_, font_, FlipToTarget(h), {static_cast<float>(target_.width()), h});
  // Appends to the same list after the world, so these passes draw on top. A callback must not
  // remove its own pass, since erasing the running entry would invalidate this loop.
  for (auto& [key, fn] : ScreenPasses()) fn(pass);
}

void Renderer::Flush() {
  GlyphCache& glyphs = font_.glyphs();
  // Glyphs are uploaded after the passes have run, so ones added to the cache while drawing are in
  // the texture before a batch uses it.
  if (!glyphTexture_) glyphTexture_ = MakeTexture(target_.sdl(), glyphs.width(), glyphs.height());
  if (glyphTexture_ && glyphVersion_ != glyphs.version()) {
    SDL_UpdateTexture(glyphTexture_, nullptr, glyphs.pixels().data(), glyphs.width() * 4);
    glyphVersion_ = glyphs.version();
  }
  // Sprites baked since BeginFrame (registered while drawing) are uploaded too.
  SyncTextures();
  const auto& v = list_.vertices();
  const auto& idx = list_.indices();
  SDL_Renderer* r = target_.sdl();
  bool clipped = false;
  for (const DrawBatch& b : list_.batches()) {
    // Skipping empty batches also keeps the element addresses taken below from indexing empty
    // vectors.
    if (b.indexCount == 0) continue;
    if (b.clipped) {
      SDL_Rect c{static_cast<int>(b.clip.x), static_cast<int>(b.clip.y), static_cast<int>(b.clip.w + 0.5f),
                 static_cast<int>(b.clip.h + 0.5f)};
      SDL_RenderSetClipRect(r, &c);
      clipped = true;
    } else if (clipped) {
      // SDL keeps a clip rectangle until told otherwise, so the first unclipped batch after a
      // clipped one must drop it.
      SDL_RenderSetClipRect(r, nullptr);
      clipped = false;
    }
    // Position, colour and texture coordinates come from one interleaved array, so in DrawVertex y
    // must follow x, v must follow u, and r, g, b, a must stay adjacent bytes. The whole array is
    // passed each time, so indices count from its start, not from the batch's.
    SDL_RenderGeometryRaw(r, TextureFor(b.texture), &v[0].x, sizeof(DrawVertex), reinterpret_cast<const SDL_Color*>(&v[0].r),
                          sizeof(DrawVertex), &v[0].u, sizeof(DrawVertex), static_cast<int>(v.size()), &idx[b.firstIndex],
                          static_cast<int>(b.indexCount), sizeof(int));
    ++stats_.batches;
  }
  if (clipped) SDL_RenderSetClipRect(r, nullptr);
  SDL_RenderFlush(r);  // the frame is complete when Flush returns (screenshots, timing)
  stats_.vertices = static_cast<int>(v.size());
}

void Renderer::RenderFrame(engine::World& world) {
  Camera* cam = Camera::main();
  // Without a main camera the frame is cleared to a fixed colour and the world is skipped, but the
  // screen passes still draw.
  BeginFrame(cam ? cam->backgroundColor : engine::Color::Hex(0x1B1B2F));
  if (cam) DrawWorld(world, *cam);
  DrawScreen();
  Flush();
}

}  // namespace render
