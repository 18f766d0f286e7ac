#include "app/automation/PointerBridge.h"

#include "platform/input/Input.h"
#include "ui/EventSystem.h"

namespace app {

void PointerBridge::Pump() {
  ui::EventSystem* events = ui::EventSystem::Current();
  if (!events) return;
  for (int i = 0; i < platform::Input::touchCount(); ++i) {
    const platform::Touch t = platform::Input::GetTouch(i);
    // The tap pointer belongs to scripted taps; a tenth finger has no pointer of its own.
    if (t.fingerId < 0 || t.fingerId >= ui::EventSystem::kTapPointerId) continue;
    switch (t.phase) {
      case platform::TouchPhase::Began: events->Pointer(ui::PointerPhase::Down, t.position, t.fingerId); break;
      case platform::TouchPhase::Moved: events->Pointer(ui::PointerPhase::Move, t.position, t.fingerId); break;
      case platform::TouchPhase::Ended: events->Pointer(ui::PointerPhase::Up, t.position, t.fingerId); break;
      case platform::TouchPhase::Stationary: break;
    }
  }
}

}  // namespace app
