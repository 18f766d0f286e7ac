#pragma once
// Children in a row or a column, `spacing` apart. With childControl* the group sets
// the children's sizes from their preferred sizes; with childForceExpand* they share
// the free space (controlled children grow into it, others are aligned in their slot).
#include "ui/LayoutGroup.h"

namespace ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  float PreferredSize(int axis) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void Arrange(RectTransform& self, const std::vector<RectTransform*>& children) override;
  void HashSettings(Hash& h) const override;

 private:
  bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  float ChildSize(const RectTransform& c, int axis) const;
  int mainAxis() const { return vertical_ ? 1 : 0; }
  bool vertical_;
  mutable std::vector<RectTransform*> measure_;
};

}  // namespace ui
