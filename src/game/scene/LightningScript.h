#pragma once
// Lightning in a stormy battleground's sky, on real time: every 2.5 s two flashes, each
// one of the two bolts, stretched into place from a random height and gone after
// 0.08 s.
#include <random>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class LightningScript : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _lightning_1, _lightning_2;
  float _wait_1 = 0.08f;  // a flash and the gaps between flashes
  float _wait_2 = 2.5f;   // between storms
  engine::Ref<engine::GameObject> _reff1, _reff2;  // this cycle's two flashes
  float _ran = 0;    // the height a flash starts at, as a factor of its own
  float _scale = 1;  // the height it grows to

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Coroutine Cycle();
  engine::GameObject* Pick();
  void Show(engine::GameObject& flash);
  void ResetFlashes(bool shown);

  // A stream of its own: the sky must not move the draws the rocks are made from.
  std::minstd_rand _random{0x5EED};
};

}  // namespace game
