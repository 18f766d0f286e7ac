/*
 * Shows a short text that pops up, rises and vanishes. Show measures the text, picks a scale and a
 * position that keep it inside the play area, then starts a rise tween and a scale and fade
 * sequence side by side. The end of the rise, a game start or the end of a boss level hides the
 * object, and OnDisable then clears up for the next Show.
 */
#include "game/meteors/ComboText.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/session/EventHandler.h"
#include "game/session/Game.h"
#include "render/Font.h"
#include "render/TextRenderer.h"

namespace game {
namespace {
// Average advance of a bold glyph, as a share of the line height, for when no font is
// loaded (headless runs): wide enough that a real font never comes out larger.
constexpr float kFallbackAdvance = 0.72f;
}  // namespace

// A text that fits keeps kShownScale; a wider one is scaled to fill the room exactly. With
// halfWidth 2.5 the room is 4: width 10 needs 3.7 and stays at 0.37, width 16 would need 5.92 and
// gets 0.25. A width of 0, as when there is no renderer, also gives kShownScale.
float ComboText::FittedScale(float width, float halfWidth) {
  const float room = 2.0f * halfWidth * kMaxWidthShare;
  if (!(width > 0) || !(room > 0) || width * kShownScale <= room) return kShownScale;
  return room / width;
}

float ComboText::ClampedX(float x, float width, float scale, float halfWidth) {
  // The limit is where the text's edge meets the play area's edge: halfWidth 2.5, width 10 and
  // scale 0.37 give 0.65. The floor of 0 centres a text that is too wide and keeps the bounds of
  // std::clamp in order.
  const float limit = std::max(halfWidth - 0.5f * width * scale, 0.0f);
  return std::clamp(x, -limit, limit);
}

float ComboText::TextWidth(const std::string& text, float size, float outline) {
  // The outline adds its width on both sides.
  const render::Font& font = render::Font::Default();
  const float glyphs =
      font.available() ? font.Measure(text, size).x : static_cast<float>(text.size()) * size * kFallbackAdvance;
  return glyphs + 2.0f * outline;
}

void ComboText::Show(const std::string& text, engine::Color color, engine::Vec2 at) {
  float width = 0;
  if (render::TextRenderer* t = _text.get()) {
    t->text = text;
    t->style.color = color;
    width = TextWidth(text, t->style.size, t->style.outline);
  }
  _shownScale = FittedScale(width, Game::screenWidth);
  engine::Transform& tr = transform();
  tr.SetPosition({ClampedX(at.x, width, _shownScale, Game::screenWidth), at.y});
  gameObject().SetActive(true);
  engine::TweenManager& tw = engine::Tweens();
  tr.SetLocalScale({0, 0});
  // The previous run faded the text out, so a reused object needs its alpha back.
  SetAlpha(1);
  const float startY = tr.position().y;
  tw.DOMoveY(tr, startY + 0.8f, 1.0f).SetUpdate(true).SetEase(engine::Ease::Linear).OnComplete([this] { Hide(); });
  engine::Sequence s = tw.NewSequence();
  // The second DOScale has the same target as the first and so acts as a hold of 0.5 s, during
  // which the fade starts.
  s.Append(tw.DOScale(tr, _shownScale, 0.3f))
      .Append(tw.DOScale(tr, _shownScale, 0.5f))
      .Join(tw.Value<float>(&gameObject(), 1.0f, 0.0f, 0.65f, [this](float a) { SetAlpha(a); }))
      .Append(tw.DOScale(tr, 0.0f, 0.2f))
      .SetTarget(&gameObject())
      .SetUpdate(true);
}

void ComboText::SetAlpha(float a) {
  if (render::TextRenderer* t = _text.get()) {
    t->style.color.a = a;
    t->style.outlineColor.a = a;
  }
}

void ComboText::Hide() { gameObject().SetActive(false); }

void ComboText::OnEnable() {
  EventHandler::StartGameCalled.Subscribe(this, &ComboText::OnStartGameCalled);
  EventHandler::BossLevelStarted.Subscribe(this, &ComboText::OnBossLevelStarted);
}

void ComboText::OnDisable() {
  EventHandler::StartGameCalled.Unsubscribe(this, &ComboText::OnStartGameCalled);
  EventHandler::BossLevelStarted.Unsubscribe(this, &ComboText::OnBossLevelStarted);
  // The sequence names the game object as its target, so this stops it from changing a hidden
  // text.
  engine::Tweens().Kill(&gameObject());
  transform().SetLocalScale({kShownScale, kShownScale});
}

void ComboText::OnStartGameCalled(bool) { Hide(); }

void ComboText::OnBossLevelStarted(bool started) {
  if (!started) Hide();
}

}  // namespace game
