/*
 * Combines group states in two ways: Apply takes one step down from a parent's state, for walks
 * that carry it along, while Combined climbs from an object to the root.
 */
#include "ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace ui {

CanvasGroup::State CanvasGroup::Apply(const CanvasGroup* g, State in) {
  if (!g || !g->enabled()) return in;
  // Clamped before multiplying: an alpha of 3 under a parent's 0.5 gives 0.5, not 1.5.
  const float a = engine::Clamp01(g->alpha);
  if (g->ignoreParentGroups) return {a, g->interactable, g->blocksRaycasts};
  return {in.alpha * a, in.interactable && g->interactable, in.blocksRaycasts && g->blocksRaycasts};
}

CanvasGroup::State CanvasGroup::Combined(const engine::GameObject& go) {
  // Walk up collecting groups; a group that ignores its parents ends the chain.
  State s;
  for (const engine::GameObject* o = &go; o; o = o->parent()) {
    const CanvasGroup* g = o->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    s.alpha *= engine::Clamp01(g->alpha);
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    if (g->ignoreParentGroups) break;
  }
  return s;
}

}  // namespace ui
