#pragma once
// Base of everything drawn in the world pass. The renderer walks the scene tree in
// hierarchy order, collects enabled renderers on active objects, sorts them stably
// by sortingOrder (lower is behind) and asks each to draw.
#include "engine/Behaviour.h"

namespace render {

class DrawPass;

class RenderComponent : public engine::Behaviour {
 public:
  int sortingOrder = 0;
  virtual void Draw(DrawPass& world) const = 0;
};

}  // namespace render
