#pragma once
// The "BOSS INCOMING" banner: from the moment a boss stage starts until the helicopter
// first flies in, the sky is empty for several seconds; the banner says why, pulsing
// on its pill. It hides for good once the helicopter has been seen in the stage and
// comes back only with the next stage. It reads the spawner every frame and pulses on
// real time, so a slowed game (finger lifted) pulses at the same pace.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace ui {
class CanvasGroup;
}

namespace game {

class BossWarning : public engine::Behaviour {
 public:
  static constexpr const char* kText = "BOSS INCOMING";
  // Pulses a second, and the faintest alpha of a pulse.
  static constexpr float kPulseRate = 1.5f;
  static constexpr float kFaintest = 0.6f;

  engine::Ref<engine::GameObject> _panel;
  engine::Ref<ui::CanvasGroup> _group;

  void Update() override;

 private:
  bool _helicopterSeen = false;
};

}  // namespace game
