/*
 * Turns the frame's touches into Down, Move, Up and Cancel events for the UI. A finger keeps one
 * slot from its Down to its Up, and the slot index is the pointer id the UI sees. Update claims
 * and frees slots; OnDisable cancels those still held.
 */
#include "game/menus/PointerRelay.h"

#include "platform/input/Input.h"

namespace game {

int PointerRelay::SlotOf(int fingerId) const {
  for (int i = 0; i < kSlots; ++i)
    if (fingerOfSlot_[static_cast<size_t>(i)] == fingerId) return i;
  return -1;
}

// Free slots hold -1, so looking up finger -1 finds the lowest free one, or gives -1 when all are
// taken.
int PointerRelay::FreeSlot() const { return SlotOf(-1); }

void PointerRelay::Update() {
  ui::EventSystem* events = ui::EventSystem::Current();
  if (!events) return;
  const int count = platform::Input::touchCount();
  for (int i = 0; i < count; ++i) {
    const platform::Touch touch = platform::Input::GetTouch(i);
    // A negative id would match the free marker in SlotOf.
    if (touch.fingerId < 0) continue;
    int slot = SlotOf(touch.fingerId);
    if (touch.phase == platform::TouchPhase::Ended) {
      if (slot < 0) continue;
      events->Pointer(ui::PointerPhase::Up, touch.position, slot);
      fingerOfSlot_[static_cast<size_t>(slot)] = -1;
      continue;
    }
    // An unknown finger counts as a press whatever its phase, so an ignored extra finger gets its
    // Down once a slot frees up.
    if (slot < 0) {
      slot = FreeSlot();
      if (slot < 0) continue;  // more fingers than pointers: the extra ones are ignored
      fingerOfSlot_[static_cast<size_t>(slot)] = touch.fingerId;
      lastPos_[static_cast<size_t>(slot)] = touch.position;
      events->Pointer(ui::PointerPhase::Down, touch.position, slot);
      continue;
    }
    if (touch.position.x != lastPos_[static_cast<size_t>(slot)].x ||
        touch.position.y != lastPos_[static_cast<size_t>(slot)].y) {
      lastPos_[static_cast<size_t>(slot)] = touch.position;
      events->Pointer(ui::PointerPhase::Move, touch.position, slot);
    }
  }
}

// Fingers held when the relay goes away would never be released in the UI.
void PointerRelay::OnDisable() {
  ui::EventSystem* events = ui::EventSystem::Current();
  for (int slot = 0; slot < kSlots; ++slot) {
    if (fingerOfSlot_[static_cast<size_t>(slot)] < 0) continue;
    if (events) events->Pointer(ui::PointerPhase::Cancel, lastPos_[static_cast<size_t>(slot)], slot);
    fingerOfSlot_[static_cast<size_t>(slot)] = -1;
  }
}

}  // namespace game
