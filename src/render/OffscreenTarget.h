#pragma once
// Renders into a memory surface with SDL's software renderer: no display, no video
// driver needed. Used by headless runs, screenshots, tests and benchmarks.
#include <memory>
#include <string>

#include "render/RenderTarget.h"

struct SDL_Surface;

namespace render {

class OffscreenTarget final : public RenderTarget {
 public:
  static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string& error);
  ~OffscreenTarget() override;

  SDL_Surface* surface() const { return surface_; }
  void UpdateSize() override;
  void Present() override {}

 private:
  OffscreenTarget() = default;
  SDL_Surface* surface_ = nullptr;
};

}  // namespace render
