/*
 * Opens an SDL window with a renderer and keeps its pixel size and DPI scale. Create picks the
 * renderer by video driver and ends with UpdateSize, which also publishes the size through Screen.
 * WindowToScreen relies on the values UpdateSize stored last, so a resize must reach UpdateSize
 * before new pointer positions are converted.
 */
#include "render/WindowTarget.h"

#include <SDL.h>

#include <string_view>

#include "engine/Log.h"
#include "render/Screen.h"

namespace render {

std::unique_ptr<WindowTarget> WindowTarget::Create(const std::string& title, int width, int height, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  // SDL reads this hint when a texture is created, so it is set before any renderer exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  std::unique_ptr<WindowTarget> t(new WindowTarget());
  t->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!t->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The offscreen video driver's GL context is never swapped, and what it renders
  // piles up in memory frame after frame; the software renderer stays flat there.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool offscreen = driver && std::string_view(driver) == "offscreen";
  if (!offscreen)
    t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (offscreen) {
    t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_SOFTWARE);
  } else if (!t->renderer_) {
    engine::Log::Warning("no accelerated renderer ({0}); using the software renderer", SDL_GetError());
    t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_SOFTWARE);
    t->software_ = true;
  }
  // Returning here destroys t, whose destructor releases the window and the video subsystem.
  if (!t->renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(t->renderer_, &info) == 0) {
    // The renderer's own flags settle software_, which also covers the offscreen branch, where it
    // is not set.
    t->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    engine::Log::Info(offscreen ? "renderer: {0} (the offscreen video driver draws in software)" : "renderer: {0}",
                      info.name);
  }
  t->UpdateSize();
  return t;
}

WindowTarget::~WindowTarget() {
  // The renderer belongs to the window, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowTarget::UpdateSize() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  width_ = pw;
  height_ = ph;
  // An 800 point window with 1600 pixels of output gives 2; a zero width gives 1 instead of a
  // division by zero.
  dpiScale_ = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
  Screen::Set(width_, height_, dpiScale_);
}

void WindowTarget::Present() { SDL_RenderPresent(renderer_); }

engine::Vec2 WindowTarget::WindowToScreen(float x, float y) const {
  // With height 1200 and scale 2, the point (10, 20) becomes (20, 1160).
  return {x * dpiScale_, static_cast<float>(height_) - y * dpiScale_};
}

}  // namespace render
