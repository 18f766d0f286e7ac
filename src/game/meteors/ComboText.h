#pragma once
// A compliment that pops up at a rock after three or more kills in a row: it grows and
// rises, then fades and shrinks away, all in real time.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace render {
class TextRenderer;
}

namespace game {

class ComboText : public engine::Behaviour {
 public:
  static constexpr float kShownScale = 0.37f;
  engine::Ref<render::TextRenderer> _text;

  // Sets the words and colour and plays the animation from the current position.
  void Show(const std::string& text, engine::Color color);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStartGameCalled(bool started);
  void OnBossLevelStarted(bool started);
  void Hide();
  void SetAlpha(float a);
};

}  // namespace game
