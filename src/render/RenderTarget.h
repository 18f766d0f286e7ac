#pragma once
// Where frames go: a window or an offscreen surface. Owns the SDL renderer.
#include <memory>
#include <string>

struct SDL_Renderer;

namespace render {

class RenderTarget {
 public:
  virtual ~RenderTarget();
  SDL_Renderer* sdl() const { return renderer_; }
  // Drawable size in pixels; also published through Screen.
  int width() const { return width_; }
  int height() const { return height_; }
  // Re-reads the drawable size (after a resize) and publishes it to Screen.
  virtual void UpdateSize() = 0;
  virtual void Present() = 0;
  // Saves what has been drawn (before Present) as a PNG; false and a log line on failure.
  bool SavePng(const std::string& path) const;
  bool software() const { return software_; }

 protected:
  RenderTarget() = default;
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0, height_ = 0;
  bool software_ = false;
};

}  // namespace render
