/*
 * Copies the renderer's current picture into a temporary surface and writes it out as a PNG,
 * logging whichever step fails.
 */
#include "render/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace render {

RenderTarget::~RenderTarget() = default;

bool RenderTarget::SavePng(const std::string& path) const {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    engine::Log::Error("screenshot: no memory for a {0}x{1} picture", width_, height_);
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  if (!ok) engine::Log::Error("screenshot: cannot read the frame: {0}", SDL_GetError());
  if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
    engine::Log::Error("screenshot: cannot write {0}: {1}", path, IMG_GetError());
    ok = false;
  }
  // Reached after a failed read or write as well, so the surface is freed on each path once it
  // exists.
  SDL_FreeSurface(shot);
  if (ok) engine::Log::Info("screenshot saved to {0} ({1}x{2})", path, width_, height_);
  return ok;
}

}  // namespace render
