#pragma once
// Feeds the platform's touches (the desktop mouse is the first touch) to the UI event
// system once per frame, so buttons and the HUD's touch area see the same fingers the
// tank reads. Both sides use drawable pixels with the origin at the bottom-left and y
// up, so positions pass through unchanged.
#include <array>
#include <cstdint>

#include "engine/Behaviour.h"
#include "ui/EventSystem.h"

namespace game {

class PointerRelay : public engine::Behaviour {
 public:
  void Update() override;
  void OnDisable() override;

 private:
  // The event system's pointer id of each platform finger (-1: free). The last id is
  // kept free for scripted taps.
  static constexpr int kSlots = ui::EventSystem::kMaxPointers - 1;
  std::array<int, kSlots> fingerOfSlot_ = [] {
    std::array<int, kSlots> a{};
    a.fill(-1);
    return a;
  }();
  std::array<engine::Vec2, kSlots> lastPos_{};
  int SlotOf(int fingerId) const;
  int FreeSlot() const;
};

}  // namespace game
