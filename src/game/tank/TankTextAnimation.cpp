/*
 * Plays one short text at a time over the tank: it pops up, rises, waits, fades and hides its own
 * object. PlayAnim restarts everything from the resting height, while LateUpdate sets the world x
 * each frame, so the tweens touch only height, scale and alpha. PlayAnim does not activate the
 * object, so the caller has to, and Awake must have recorded the resting height before.
 */
#include "game/tank/TankTextAnimation.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/session/EventHandler.h"
#include "game/session/GameManager.h"
#include "game/session/Game.h"
#include "render/Contrast.h"
#include "render/Font.h"
#include "render/Palette.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"

namespace game {

namespace {
constexpr engine::Color kPillColor = render::palette::kPanel;
constexpr float kPillPadX = 0.3f;       // world units beside the text
constexpr float kPillHeight = 1.35f;    // of the text size
constexpr float kEdgeMargin = 0.05f;    // world units kept free at the screen's sides
}  // namespace

void TankTextAnimation::Awake() {
  if (!_text) _text = gameObject().GetComponent<render::TextRenderer>();
  // Read once, before any rise: taken in mid-animation it would make the text climb higher each
  // time.
  _restY = transform().localPosition().y;
}

void TankTextAnimation::OnEnable() { EventHandler::BossLevelStarted.Subscribe(this, &TankTextAnimation::ResetText); }

void TankTextAnimation::OnDisable() {
  EventHandler::BossLevelStarted.Unsubscribe(this, &TankTextAnimation::ResetText);
  StopTweens();
}

// Two targets are in use: the sequence is filed under the object and the fade under the label.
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
  label->style.color =
      render::Contrast::ReadableOn(gm ? gm->levelCol : render::palette::kWhite, kPillColor, kAlpha).WithAlpha(kAlpha);
  label->text = text;
  // Padding goes on both sides: a text 1.4 wide gives a pill of 2.0 and a half width of 1.0.
  const float width = render::Font::Default().Measure(text, label->style.size).x + 2 * kPillPadX;
  _halfWidth = width / 2;
  if (render::SpriteRenderer* pill = _backing.get()) {
    pill->sortingOrder = label->sortingOrder - 1;
    pill->size = {width, label->style.size * kPillHeight};
  }
  // Undoes a fade that was cut short, for the pill as well.
  SetAlpha(kAlpha);

  engine::Transform& t = transform();
  t.SetLocalPosition({t.localPosition().x, _restY});
  t.SetLocalScale({0, 0});
  engine::TweenManager& tw = engine::Tweens();
  engine::Ref<TankTextAnimation> self(this);
  engine::Ref<render::TextRenderer> labelRef(label);
  engine::Sequence seq = tw.NewSequence();
  // Timeline: rising until 0.9 s, with the scale done at 0.3 s, still until 1.4 s, faded out at
  // 1.8 s, then hidden.
  seq.Append(tw.DOLocalMoveY(t, _restY + 1, 0.9f).SetEase(engine::Ease::OutSine))
      .Join(tw.DOScale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutSine))
      .AppendInterval(0.5f)
      .Append(tw.To<float>(label, [labelRef] { return labelRef ? labelRef->style.color.a : 0.0f; },
                           [self](float a) {
                             if (TankTextAnimation* anim = self.get()) anim->SetAlpha(a);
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

// The pill fades with the text: opaque while the text is at its full alpha.
void TankTextAnimation::SetAlpha(float textAlpha) {
  if (render::TextRenderer* label = _text.get()) label->style.color.a = textAlpha;
  if (render::SpriteRenderer* pill = _backing.get()) pill->color = kPillColor.WithAlpha(textAlpha / kAlpha);
}

// Centred over the tank, but never past a side of the screen.
void TankTextAnimation::LateUpdate() {
  const engine::GameObject* tank = gameObject().parent();
  if (!tank) return;
  // Measured from the screen's centre: with a screenWidth of 3 and a half width of 1 the limit is
  // 1.95, so a tank at 2.5 gets its text at 1.95. A pill too wide for the screen is centred at 0.
  const float edge = Game::screenWidth - kEdgeMargin - _halfWidth;
  const float x = engine::Clamp(tank->transform().position().x, -edge, edge);
  engine::Transform& t = transform();
  t.SetPosition({edge > 0 ? x : 0, t.position().y});
}

}  // namespace game
