/*
 * Plays the reveal of a present as one tween sequence and blocks closing until that ends.
 * SetFreeGiftPopup fills in the name, amount and sprite beforehand; OnEnable then locks closing,
 * puts the parts back into their starting pose with Reset and starts Reveal. The sequence's
 * completion enables the close button and sets animationComplete, which Close and the back action
 * both check. OnDisable kills a sequence that is still running.
 */
#include "game/retention/FreeGiftPopup.h"

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/audio/SoundController.h"
#include "game/menus/MenuController.h"
#include "game/menus/kit/Icon.h"
#include "game/retention/ScaleAnimationDailyReward.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

namespace {

constexpr float kLidClosed = -8.235f;
constexpr float kLidOpen = 26.4f;

// Each part keeps its own colour and starts at the start colour's opacity.
void StartFaded(ui::Graphic* g, float alpha) {
  if (g) g->color.a = alpha;
}

}  // namespace

void FreeGiftPopup::Awake() {
  Menu::Awake();
  engine::Ref<FreeGiftPopup> self(this);
  if (ui::Button* b = _closeButton.get())
    b->onClick.AddListener([self] {
      if (self) self->Close();
    });
  // The back key does not go through the close button, so disabling that button would not stop it;
  // it tests the flag itself.
  backAction = [self] {
    if (self && self->animationComplete) MenuController::CloseTop();
  };
}

void FreeGiftPopup::SetFreeGiftPopup(const std::string& name, const std::string& sprite, const std::string& quantity) {
  if (ui::Text* t = _giftName.get()) t->text = name;
  if (ui::Text* t = _giftQuantity.get()) t->text = quantity;
  // An empty sprite name keeps the picture that was there before.
  if (ui::Image* icon = _giftIcon.get(); icon && !sprite.empty()) icon->sprite = kit::Icon::Find(sprite.c_str());
}

void FreeGiftPopup::Close() {
  if (!animationComplete) return;
  SoundController::PlaySound(AudioType::Click);
  MenuController* mc = MenuController::Instance();
  if (mc && mc->GetCurrentMenu() != MenuType::Main) mc->CloseMenu();
}

void FreeGiftPopup::OnEnable() {
  if (ui::Button* b = _closeButton.get()) b->interactable = false;
  animationComplete = false;
  // Reset has to come first, because Reveal tweens from the current pose: a second showing would
  // otherwise start with the lid open and the box and lid faded out.
  Reset();
  Reveal();
}

void FreeGiftPopup::OnDisable() { _seq.Kill(); }

void FreeGiftPopup::Reset() {
  if (ui::RectTransform* box = _box.get()) box->transform().SetLocalRotation(0);
  if (ui::RectTransform* cap = _cap.get()) {
    cap->transform().SetLocalRotation(kLidClosed);
    cap->anchoredPosition = _capPos1;
  }
  if (ui::Image* gift = _giftIcon.get()) {
    gift->transform().SetLocalScale({0, 0});
    gift->rectTransform()->anchoredPosition = {0, 0};
  }
  if (ui::RectTransform* p = _particals.get()) p->gameObject().SetActive(false);
  // The casts give the list one element type. A missing part becomes a null pointer, which
  // StartFaded skips.
  for (ui::Graphic* g : {static_cast<ui::Graphic*>(_giftName.get()), static_cast<ui::Graphic*>(_giftQuantity.get()),
                         static_cast<ui::Graphic*>(_closeBtnIcon.get()), static_cast<ui::Graphic*>(_rays.get()),
                         static_cast<ui::Graphic*>(CloseLabel())})
    StartFaded(g, _textStartCol.a);
  if (ScaleAnimationDailyReward* pulse = _scaleAnim.get()) pulse->SetEnabled(false);
  for (const engine::Ref<ui::RectTransform>& part : {_cap, _box})
    if (ui::RectTransform* rt = part.get())
      if (auto* image = rt->gameObject().GetComponent<ui::Image>()) image->color = {1, 1, 1, 1};
}

ui::Text* FreeGiftPopup::CloseLabel() const {
  ui::Button* b = _closeButton.get();
  return b ? b->gameObject().GetComponentInChildren<ui::Text>(true) : nullptr;
}

void FreeGiftPopup::Reveal() {
  ui::RectTransform* box = _box.get();
  ui::RectTransform* cap = _cap.get();
  ui::Image* gift = _giftIcon.get();
  if (!box || !cap || !gift) return;
  engine::TweenManager& tw = engine::Tweens();
  engine::Ref<FreeGiftPopup> self(this);
  _seq = tw.NewSequence();
  // Timeline in seconds: the box shakes from 0 to 1.5, the lid flies from 1.5 to 1.7, and the
  // present grows from 1.7 to 2.0 while it rises to 400. From 2.0 it sinks to -15.28 as the box
  // and lid fade out and the texts and rays fade in. The 0.6 s fades end last, so the completion
  // comes at 2.6.
  _seq.Append(tw.DOShakeRotation(box->transform(), 1.5f, 15, 6, 90));
  _seq.AppendCallback([] { SoundController::PlaySound(AudioType::gameWin); });
  _seq.Append(ui::UITweens::DOAnchorPos(*cap, _capPos2, 0.2f)).Join(tw.DOLocalRotate(cap->transform(), kLidOpen, 0.2f));
  _seq.Append(tw.DOScale(gift->transform(), 1, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (!self) return;
        if (ui::RectTransform* p = self->_particals.get()) p->gameObject().SetActive(true);
        if (ScaleAnimationDailyReward* pulse = self->_scaleAnim.get()) pulse->SetEnabled(true);
        SoundController::PlaySound(AudioType::confetti);
      }))
      .Join(ui::UITweens::DOAnchorPosY(*gift->rectTransform(), 400, 0.2f));
  _seq.Append(ui::UITweens::DOAnchorPosY(*gift->rectTransform(), -15.28f, 0.2f));
  for (const engine::Ref<ui::RectTransform>& part : {_cap, _box})
    if (auto* image = part->gameObject().GetComponent<ui::Image>())
      _seq.Join(ui::UITweens::DOFade(*image, 0, 0.6f).SetEase(engine::Ease::OutCubic));
  for (ui::Text* t : {_giftName.get(), _giftQuantity.get()})
    if (t) _seq.Join(ui::UITweens::DOFade(*t, 1, 0.6f).SetEase(engine::Ease::OutCubic));
  if (ui::Image* rays = _rays.get()) _seq.Join(ui::UITweens::DOFade(*rays, 1, 0.4f));
  _seq.OnComplete([self] {
    if (!self) return;
    if (ui::Button* b = self->_closeButton.get()) b->interactable = true;
    self->animationComplete = true;
    // These two fades run outside _seq and so need their own SetUpdate(true). The button already
    // takes taps while it fades in.
    if (ui::Image* icon = self->_closeBtnIcon.get()) ui::UITweens::DOFade(*icon, 1, 0.3f).SetUpdate(true);
    if (ui::Text* label = self->CloseLabel()) ui::UITweens::DOFade(*label, 1, 0.3f).SetUpdate(true);
  });
  _seq.SetUpdate(true).SetTarget(this);
}

}  // namespace game
