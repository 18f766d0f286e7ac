#pragma once
// Pre-order walk over the active UI elements under an object (children without a
// RectTransform are skipped together with their subtree).
#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace ui {

template <class F>
void ForEachElement(engine::GameObject& parent, F&& f) {
  for (size_t i = 0; i < parent.childCount(); ++i) {
    engine::GameObject* child = parent.GetChild(i);
    if (!child || !child->activeSelf()) continue;
    RectTransform* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    f(*rt);
    ForEachElement(*child, f);
  }
}

}  // namespace ui
