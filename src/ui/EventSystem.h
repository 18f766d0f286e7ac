#pragma once
// Routes pointer input to UI elements: hit-tests the topmost raycast target (canvases
// by sortingOrder, highest first; inside a canvas later siblings are on top), then
// delivers down / up / click / enter / exit / begin-drag / drag / end-drag.
//
// Input comes from outside through Pointer(). Positions are screen pixels with the
// origin at the bottom-left and y up, the convention of render/Screen.h; a host that
// has SDL's top-left, y-down positions converts them with FromTopLeft().
//
// The rules follow the classic UI event system:
// - the press goes to the nearest element up from the hit that handles pointer down
//   (or, failing that, click); pointer up goes to that same element wherever the
//   pointer is released;
// - a click fires only if the release is over the element that took the press;
// - a drag starts once the pointer moves dragThreshold pixels (immediately for
//   handlers that ask so, e.g. sliders); when the drag goes to another element than
//   the press (a scroll view under a button) the press is released without a click.
//
// Automation taps an element by name with Tap(): a press and a release at its centre
// through the same path, so a covered or hidden element is reported, not clicked.
#include <array>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "ui/PointerEventData.h"

namespace engine {
class World;
}

namespace ui {

enum class PointerPhase { Down, Move, Up, Cancel };

enum class TapResult {
  Tapped,      // pressed and released on the element
  NotFound,    // no active UI element of that name
  NotVisible,  // its centre is off the screen or it has no area
  Blocked,     // something else is on top at its centre (named in the log)
};

class EventSystem : public engine::Behaviour {
 public:
  static constexpr int kMaxPointers = 10;
  // The pointer id Tap() uses, so a scripted tap never disturbs a real finger.
  static constexpr int kTapPointerId = kMaxPointers - 1;

  // The enabled event system, if any.
  static EventSystem* Current();
  // The current one, or a new persistent "EventSystem" object in `world`.
  static EventSystem& Ensure(engine::World& world);

  // Pixels a pointer must move before a drag starts.
  float dragThreshold = 10;

  // Feeds one pointer event. Ids outside [0, kMaxPointers) are ignored.
  void Pointer(PointerPhase phase, engine::Vec2 screenPos, int pointerId = 0);
  static engine::Vec2 FromTopLeft(engine::Vec2 topLeftPixels);

  // The topmost raycast target at a screen point, or null.
  engine::GameObject* Raycast(engine::Vec2 screenPos) const;
  bool IsPointerOverGameObject(int pointerId = 0) const;
  const PointerEventData& pointer(int pointerId) const;

  // An active element under a canvas by name; "Parent/Child" requires the named
  // ancestors in that order. Canvases are searched from the top one down.
  engine::GameObject* FindElement(std::string_view nameOrPath) const;
  TapResult Tap(std::string_view nameOrPath);
  TapResult Tap(engine::GameObject& element);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Down(PointerEventData& p);
  void Move(PointerEventData& p);
  void Release(PointerEventData& p, bool cancelled);
  void UpdateHover(PointerEventData& p, engine::GameObject* hit);
  std::array<PointerEventData, kMaxPointers> pointers_{};
};

}  // namespace ui
