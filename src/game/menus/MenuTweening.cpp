/*
 * Closes an animated screen by starting the exit of each live element and hiding the object after
 * the longest one.
 */
#include "game/menus/MenuTweening.h"

#include <algorithm>

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "game/menus/TweenUI.h"

namespace game {

void MenuTweening::SetDisableGameobject() {
  float duration = 0;
  for (const engine::Ref<TweenUI>& ref : _objectToAnimate) {
    TweenUI* element = ref.get();
    if (!element || !element->isActiveAndEnabled()) continue;
    element->HandleOnDisable();
    // Delays count too: exits of 0.1 + 0.2 and 0.3 + 0.2 seconds give a wait of 0.5.
    duration = std::max(duration, element->_onDisable._delay + element->_onDisable._duration);
  }
  if (gameObject().activeSelf()) StartCoroutine(DisableGameobjectRoutine(&gameObject(), duration));
}

engine::Coroutine MenuTweening::DisableGameobjectRoutine(engine::Ref<engine::GameObject> object, float duration) {
  co_await engine::WaitForSecondsRealtime(duration);
  if (engine::GameObject* go = object.get()) go->SetActive(false);
}

}  // namespace game
