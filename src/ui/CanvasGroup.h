#pragma once
// Alpha and interaction for a whole subtree. Nested groups combine: alphas multiply,
// and a subtree is interactable / hit-testable only if every group above allows it,
// up to a group that ignores its parents.
#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

namespace ui {

class CanvasGroup : public engine::Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // `inherited` combined with the enabled group on `go`, if any.
  static State Apply(const engine::GameObject& go, State inherited);
  // The combined state of every group from `go` up to the root.
  static State Combined(const engine::GameObject& go);
};

}  // namespace ui
