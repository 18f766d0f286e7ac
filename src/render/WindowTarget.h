#pragma once
// A resizable, high-DPI aware window with a vsynced hardware renderer, falling back to
// the software renderer when no accelerated one is available.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "render/RenderTarget.h"

struct SDL_Window;

namespace render {

class WindowTarget final : public RenderTarget {
 public:
  // Null and `error` set when no window can be opened (no display).
  static std::unique_ptr<WindowTarget> Create(const std::string& title, int width, int height, std::string& error);
  ~WindowTarget() override;

  SDL_Window* window() const { return window_; }
  void UpdateSize() override;
  void Present() override;
  // Window coordinates of mouse and touch events (points, top-left origin) to screen
  // space (drawable pixels, bottom-left origin, y up).
  engine::Vec2 WindowToScreen(float x, float y) const;

 private:
  WindowTarget() = default;
  SDL_Window* window_ = nullptr;
  float dpiScale_ = 1;
};

}  // namespace render
