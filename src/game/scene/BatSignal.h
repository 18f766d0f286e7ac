#pragma once
// A searchlight over a night battleground, on real time and for ever, 3 s after it
// starts: the beam grows, the sign fades in on the clouds, holds, fades out, and the
// beam shrinks away.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
}

namespace render {
class SpriteRenderer;
}

namespace game {

class BatSignal : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> lightEffect;  // the beam, scaled from its foot
  engine::Ref<render::SpriteRenderer> batSignal;  // the sign, faded

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence _loop{};
};

}  // namespace game
