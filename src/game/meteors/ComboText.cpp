#include "game/meteors/ComboText.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/session/EventHandler.h"
#include "render/TextRenderer.h"

namespace game {

void ComboText::Show(const std::string& text, engine::Color color) {
  if (render::TextRenderer* t = _text.get()) {
    t->text = text;
    t->style.color = color;
  }
  gameObject().SetActive(true);
  engine::TweenManager& tw = engine::Tweens();
  engine::Transform& tr = transform();
  tr.SetLocalScale({0, 0});
  SetAlpha(1);
  const float startY = tr.position().y;
  tw.DOMoveY(tr, startY + 0.8f, 1.0f).SetUpdate(true).SetEase(engine::Ease::Linear).OnComplete([this] { Hide(); });
  engine::Sequence s = tw.NewSequence();
  s.Append(tw.DOScale(tr, kShownScale, 0.3f))
      .Append(tw.DOScale(tr, kShownScale, 0.5f))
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
  engine::Tweens().Kill(&gameObject());
  transform().SetLocalScale({kShownScale, kShownScale});
}

void ComboText::OnStartGameCalled(bool) { Hide(); }

void ComboText::OnBossLevelStarted(bool started) {
  if (!started) Hide();
}

}  // namespace game
