/*
 * Shows a skin's picture and price and runs whatever purchase callback it was handed. SetPanel
 * fills in the content, OnEnable hooks up the buttons and fades the panel in, and OnDisable
 * unhooks them. The popup checks neither balance nor ownership: the callback gets the widgets and
 * decides.
 */
#include "game/progression/BuyTankSkinScript.h"

#include "game/audio/SoundController.h"
#include "game/outcome/ScreenRefs.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

using screen_refs::SetShown;

namespace {
constexpr float kFadeSeconds = 0.2f;
}

void BuyTankSkinScript::SetPanel(render::Sprite icon, const std::string& cost, Callback callback) {
  if (ui::Image* image = _icon.get()) image->sprite = icon;
  screen_refs::SetText(_cost, cost);
  _callback = std::move(callback);
}

void BuyTankSkinScript::OnEnable() {
  if (ui::Button* buy = _skinBtn.get()) buy->onClick.AddListener([this] { BuyPressed(); });
  if (ui::Button* close = _closeBtn.get()) close->onClick.AddListener([this] { ClosePressed(); });
  // The last purchase callback was handed these objects and may have hidden them, so each opening
  // shows them again.
  SetShown(_skinBtn, true);
  SetShown(_star, true);
  SetShown(_lockIcon, true);
  if (ui::CanvasGroup* group = _group.get()) {
    group->alpha = 0;
    ui::UITweens::DOFade(*group, 1, kFadeSeconds).SetUpdate(true);
  }
}

void BuyTankSkinScript::OnDisable() {
  // OnEnable adds the listeners at every opening; left in place, one press would run the purchase
  // twice.
  if (ui::Button* buy = _skinBtn.get()) buy->onClick.RemoveAllListeners();
  if (ui::Button* close = _closeBtn.get()) close->onClick.RemoveAllListeners();
}

void BuyTankSkinScript::BuyPressed() {
  if (_callback) {
    ui::Button* buy = _skinBtn.get();
    _callback(_cost.get(), _lockIcon.get(), _star.get(), buy ? &buy->gameObject() : nullptr);
  }
  SoundController::PlaySound(AudioType::Click);
}

void BuyTankSkinScript::ClosePressed() {
  SoundController::PlaySound(AudioType::Click);
  ui::CanvasGroup* group = _group.get();
  if (!group) {
    gameObject().SetActive(false);
    return;
  }
  // The object stays active until the fade ends, so OnDisable runs about 0.2 s after the press.
  ui::UITweens::DOFade(*group, 0, kFadeSeconds).SetUpdate(true).OnComplete([this] { gameObject().SetActive(false); });
}

}  // namespace game
