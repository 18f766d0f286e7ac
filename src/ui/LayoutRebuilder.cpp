/*
 * Lays out a root element and then the elements below it; both entry points share Build and differ
 * only in whether groups with unchanged inputs are skipped.
 */
#include "ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "ui/ContentSizeFitter.h"
#include "ui/ElementTree.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"

namespace ui {

namespace {
void BuildOne(RectTransform& rt, bool force) {
  engine::GameObject& go = rt.gameObject();
  // The fitter goes first so that the group arranges its children inside the size the fitter
  // leaves.
  if (ContentSizeFitter* f = go.GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Apply();
  if (LayoutGroup* g = go.GetComponent<LayoutGroup>(); g && g->enabled()) {
    if (force)
      g->Rebuild();
    else
      g->RebuildIfDirty();
  }
}

void Build(RectTransform& root, bool force) {
  BuildOne(root, force);
  ForEachElement(root.gameObject(), [force](RectTransform& rt) { BuildOne(rt, force); });
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Build(root, true); }

void LayoutRebuilder::RebuildDirty(RectTransform& root) { Build(root, false); }

}  // namespace ui
