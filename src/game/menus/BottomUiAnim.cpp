/*
 * Shows which bottom bar button is selected. Every call first puts all marks and their buttons
 * back to rest, then lights and lifts the chosen one, so no record of the previous choice is kept
 * and picking the same button twice is harmless.
 */
#include "game/menus/BottomUiAnim.h"

#include <exception>

#include "engine/CrashReporter.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"

namespace game {

engine::GameObject* BottomUiAnim::Mark(ButtonType bt) const {
  switch (bt) {
    case ButtonType::theme: return _theme.get();
    case ButtonType::upgrade: return _upgrade.get();
    case ButtonType::tankUpgrade: return _tankUpgrade.get();
    case ButtonType::home: return _home.get();
    case ButtonType::shop: return _shop.get();
  }
  return nullptr;
}

void BottomUiAnim::AnimateButtons(ButtonType bt) {
  try {
    auto& tweens = engine::Tweens();
    for (engine::GameObject* mark : {_theme.get(), _upgrade.get(), _tankUpgrade.get(), _home.get(), _shop.get()}) {
      if (!mark) continue;
      mark->SetActive(false);
      if (engine::GameObject* button = mark->parent()) {
        // A scale tween still running from an earlier choice would go on writing over the reset
        // below.
        tweens.Kill(button->transform());
        button->transform().SetLocalScale({1, 1});
      }
    }
    engine::GameObject* chosen = Mark(bt);
    // The bar is already cleared here, so a button without a mark leaves nothing selected.
    if (!chosen) return;
    chosen->SetActive(true);
    if (engine::GameObject* button = chosen->parent()) {
      tweens.DOScale(button->transform(), kSelectedScale, kSeconds).SetUpdate(true);
      button->SetAsLastSibling();
    }
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("BottomUiAnim.AnimateButtons", e);
  }
}

}  // namespace game
