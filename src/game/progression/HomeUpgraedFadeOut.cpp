/*
 * Fades a set of button groups to transparent and then deactivates the object this script is on;
 * OnEnable makes the groups opaque again for the next showing.
 */
#include "game/progression/HomeUpgraedFadeOut.h"

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "ui/CanvasGroup.h"
#include "ui/UITweens.h"

namespace game {

void HomeUpgraedFadeOut::OnEnable() {
  for (const auto& g : upgradeBtns)
    if (ui::CanvasGroup* group = g.get()) group->alpha = 1;
}

void HomeUpgraedFadeOut::DisableHomeBtns() {
  for (const auto& g : upgradeBtns)
    if (ui::CanvasGroup* group = g.get()) ui::UITweens::DOFade(*group, 0, 0.5f);
  // The wait grows with the list, empty references included: three entries give 1.51 s, though the
  // fades run side by side for 0.5 s.
  StartCoroutine(HideAfterFade(static_cast<float>(upgradeBtns.size()) * 0.5f + 0.01f));
}

engine::Coroutine HomeUpgraedFadeOut::HideAfterFade(float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  gameObject().SetActive(false);
}

}  // namespace game
