#pragma once
// Desert dusk behind the demo: a sky gradient, a low sun, two layers of mesas and the
// ground strip, laid over the camera's view so it fills any aspect.
#include <vector>

#include "engine/Math.h"
#include "render/DrawPass.h"
#include "render/RenderComponent.h"

namespace app::demo {

class Backdrop : public render::RenderComponent {
 public:
  void Draw(render::DrawPass& w) const override;

 private:
  void Ridge(render::DrawPass& w, engine::Rect view, float base, float height, float seed, engine::Color c) const;
  // Reused every frame, so drawing allocates nothing once it has grown.
  mutable std::vector<render::PassVertex> triangles_;
};

}  // namespace app::demo
