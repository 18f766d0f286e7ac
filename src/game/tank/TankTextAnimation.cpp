#include "game/tank/TankTextAnimation.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/session/EventHandler.h"
#include "game/session/GameManager.h"
#include "render/TextRenderer.h"

namespace game {

void TankTextAnimation::Awake() {
  if (!_text) _text = gameObject().GetComponent<render::TextRenderer>();
  _restY = transform().localPosition().y;
}

void TankTextAnimation::OnEnable() { EventHandler::BossLevelStarted.Subscribe(this, &TankTextAnimation::ResetText); }

void TankTextAnimation::OnDisable() {
  EventHandler::BossLevelStarted.Unsubscribe(this, &TankTextAnimation::ResetText);
  StopTweens();
}

void TankTextAnimation::StopTweens() {
  engine::TweenManager& tw = engine::Tweens();
  tw.Kill(&gameObject());
  if (render::TextRenderer* text = _text.get()) tw.Kill(text);
}

void TankTextAnimation::ResetText(bool /*bossLevel*/) {
  StopTweens();
  engine::Transform& t = transform();
  t.SetLocalPosition({t.localPosition().x, _restY});
  gameObject().SetActive(false);
}

void TankTextAnimation::PlayAnim(const std::string& text) {
  render::TextRenderer* label = _text.get();
  if (!label) return;
  StopTweens();
  const GameManager* gm = GameManager::Instance;
  label->sortingOrder = (gm ? gm->maxNumberInLayers : 10) + 10;
  label->style.color = (gm ? gm->levelCol : render::palette::kWhite).WithAlpha(kAlpha);
  label->text = text;

  engine::Transform& t = transform();
  t.SetLocalPosition({t.localPosition().x, _restY});
  t.SetLocalScale({0, 0});
  engine::TweenManager& tw = engine::Tweens();
  engine::Ref<TankTextAnimation> self(this);
  engine::Ref<render::TextRenderer> labelRef(label);
  engine::Sequence seq = tw.NewSequence();
  seq.Append(tw.DOLocalMoveY(t, _restY + 1, 0.9f).SetEase(engine::Ease::OutSine))
      .Join(tw.DOScale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutSine))
      .AppendInterval(0.5f)
      .Append(tw.To<float>(label, [labelRef] { return labelRef ? labelRef->style.color.a : 0.0f; },
                           [labelRef](float a) {
                             if (render::TextRenderer* l = labelRef.get()) l->style.color.a = a;
                           },
                           0.0f, 0.4f))
      .AppendCallback([self] {
        TankTextAnimation* anim = self.get();
        if (!anim) return;
        engine::Transform& tr = anim->transform();
        tr.SetLocalPosition({tr.localPosition().x, anim->_restY});
        anim->gameObject().SetActive(false);
      })
      .SetTarget(&gameObject());
}

}  // namespace game
