/*
 * Answers size questions by trying sources in turn until one gives a value of zero or more, and
 * recurses through PreferredSize when the element is itself a layout group.
 */
#include "ui/LayoutUtility.h"

#include <cmath>

#include "engine/GameObject.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutGroup.h"
#include "ui/Text.h"

namespace ui {

namespace {
const LayoutElement* ElementOf(const RectTransform& rt) {
  const LayoutElement* e = rt.gameObject().GetComponent<LayoutElement>();
  // A disabled element counts as absent, so its ignoreLayout has no effect either.
  return e && e->enabled() ? e : nullptr;
}
}  // namespace

bool LayoutUtility::Participates(const RectTransform& rt) {
  if (!rt.gameObject().activeSelf()) return false;
  const LayoutElement* e = ElementOf(rt);
  return !(e && e->ignoreLayout);
}

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
  const LayoutElement* e = ElementOf(rt);
  const float v = e ? (axis == 0 ? e->minWidth : e->minHeight) : -1;
  return v >= 0 ? v : 0;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
  float size = -1;
  // A wish of 0 counts as set and ends the search; only a negative one passes to the next source.
  if (const LayoutElement* e = ElementOf(rt)) size = axis == 0 ? e->preferredWidth : e->preferredHeight;
  if (size < 0) {
    const LayoutGroup* g = rt.gameObject().GetComponent<LayoutGroup>();
    if (g && g->enabled()) size = g->PreferredSize(axis);
  }
  if (size < 0) {
    const Text* t = rt.gameObject().GetComponent<Text>();
    // The height is asked for at the current width, so a later change of width can change the
    // answer.
    if (t && t->enabled()) size = axis == 0 ? t->preferredWidth() : t->PreferredHeight(rt.rect().w);
  }
  // Nothing to say: like the classic toolkit, a plain element wishes for no space.
  return std::fmax(size, GetMinSize(rt, axis));
}

}  // namespace ui
