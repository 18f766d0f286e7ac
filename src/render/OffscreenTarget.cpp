/*
 * Creates a memory surface with a software renderer drawing into it, and publishes the surface's
 * size to Screen.
 */
#include "render/OffscreenTarget.h"

#include <SDL.h>

#include "render/Screen.h"

namespace render {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, std::string& error) {
  std::unique_ptr<OffscreenTarget> t(new OffscreenTarget());
  t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (t->surface_) t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
  // Also catches a failed surface, as renderer_ is then still null; returning drops the partly
  // built target.
  if (!t->renderer_) {
    error = std::string("cannot create the offscreen renderer: ") + SDL_GetError();
    return nullptr;
  }
  t->software_ = true;
  t->UpdateSize();
  return t;
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer goes first because it draws into the surface.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::UpdateSize() {
  width_ = surface_->w;
  height_ = surface_->h;
  Screen::Set(width_, height_, 1.0f);
}

}  // namespace render
