#pragma once
// The wave banner: "WAVE " + (completedWaves + 1) + "/" + totalWaves. When activated the
// text fades in over 0.2 s, holds 0.5 s and fades out over 0.3 s (real time), then the
// panel hides itself. Its tweens stop when it is hidden.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui

namespace game {

class WavePanelScript : public engine::Behaviour {
 public:
  int totalWaves = 0;
  int completedWaves = 0;
  engine::Ref<ui::Text> _waveText;
  engine::Ref<ui::CanvasGroup> _group;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
