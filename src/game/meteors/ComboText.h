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
  // Line height of the template's text, so that at kShownScale a compliment is as tall
  // as a header (64 px of the 1080x1920 reference: 0.33 of the 10-unit view).
  static constexpr float kTextSize = 0.9f;
  // A compliment never takes more than this share of the play area's width; longer
  // ones are drawn smaller so they fit the narrowest phone (9:20) too.
  static constexpr float kMaxWidthShare = 0.8f;
  engine::Ref<render::TextRenderer> _text;

  // Sets the words and colour and plays the animation from `at`, moved sideways as
  // far as needed to keep the whole text inside the play area.
  void Show(const std::string& text, engine::Color color, engine::Vec2 at);
  // The scale the text grows to and where its centre may sit, for a text `width`
  // world units wide at scale 1 in a play area `halfWidth` either side of x = 0.
  static float FittedScale(float width, float halfWidth);
  static float ClampedX(float x, float width, float scale, float halfWidth);
  // Width at scale 1 of `text` drawn `size` tall with an outline `outline` thick.
  static float TextWidth(const std::string& text, float size, float outline);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStartGameCalled(bool started);
  void OnBossLevelStarted(bool started);
  void Hide();
  void SetAlpha(float a);

  float _shownScale = kShownScale;
};

}  // namespace game
