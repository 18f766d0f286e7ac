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
  // `inherited` combined with `group` (null or disabled: unchanged).
  static State Apply(const CanvasGroup* group, State inherited);
  // The combined state of every group from `go` up to the root.
  static State Combined(const engine::GameObject& go);
};

}  // namespace ui
