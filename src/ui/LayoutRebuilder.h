#pragma once
// Runs size fitters and layout groups over a subtree, parents before children (a
// parent sets a child's size before the child lays out its own children).
namespace ui {

class RectTransform;

class LayoutRebuilder {
 public:
  // Rebuilds every fitter and group under `root` (inclusive) now.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // The canvas refresh: fitters, and only groups whose inputs changed.
  static void RebuildDirty(RectTransform& root);
};

}  // namespace ui
