#pragma once
// The tank's flag stays rolled up (a sliver of its width) until the destruction
// sequence unfurls it; rolled up it would read as a stray white line beside the
// barrel, so its picture is shown only once it has opened out.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace render {
class SpriteRenderer;
}

namespace game {

class FurledFlag : public engine::Behaviour {
 public:
  // Below this share of its full width the flag counts as rolled up.
  static constexpr float kShownFrom = 0.3f;
  engine::Ref<render::SpriteRenderer> _picture;

  static bool Shown(float widthScale) { return widthScale >= kShownFrom; }
  void LateUpdate() override;
};

}  // namespace game
