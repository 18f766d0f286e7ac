#pragma once
// A screen-space overlay canvas: the root of a UI tree, drawn after the world in
// sortingOrder (lower first; equal orders in the order the canvases were enabled).
// Its rectangle is the screen divided by the scaler's factor, centred on the screen.
//
// Refresh brings the tree up to date: the scaler, moves made through Transforms,
// layout groups whose inputs changed, the derived Transform positions and the
// buttons' pressed/disabled looks, and it collects the element list that drawing and hit testing walk. It runs only when the
// canvas is not current (its subtree, the screen or an element's layout inputs
// changed), at most once a frame from LateUpdate, or sooner when the event system or
// the UI pass find it stale, so game code never has to.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "ui/CanvasElement.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ui {

class RectTransform;

class Canvas : public engine::Behaviour {
 public:
  int sortingOrder = 0;

  // True when no ancestor carries a canvas (nested canvases draw with their parent).
  bool isRootCanvas() const;
  float scaleFactor() const;  // screen pixels per canvas unit
  engine::Vec2 size() const;  // in canvas units
  engine::Rect rootRect() const;
  engine::Affine2 rootMatrix() const;
  RectTransform* rectTransform() const;

  void Refresh();
  // Refreshes unless current; when only rotations or scales changed, recomputes the
  // geometry of the subtrees they move without a layout.
  void EnsureCurrent();
  // The buttons' pressed/disabled looks.
  void ApplyLooks();
  static void RefreshAll(engine::World& world);
  // The active elements in hierarchy order (the canvas itself first) as of the last
  // refresh; current after EnsureCurrent.
  const std::vector<CanvasElement>& elements() const { return elements_; }
  // Enabled root canvases of `world`, sorted by sortingOrder. The list is reused by the
  // next call.
  static const std::vector<Canvas*>& RootCanvases(engine::World& world);

  void OnEnable() override;
  void OnDisable() override;
  // Keeps transform().position() of UI elements current in runs that never draw.
  void LateUpdate() override;

 private:
  static std::vector<Canvas*>& Registry();
  // Writes derived positions into the Transforms and appends the elements below
  // elements_[parent].
  void Collect(size_t parent);
  static CanvasElement Describe(engine::GameObject& go, RectTransform& rt, size_t parent);
  static CanvasElement::Inputs InputsOf(const CanvasElement& e);
  static CanvasElement::Pose PoseOf(const CanvasElement& e);
  enum class Staleness { Current, Pose, Layout };
  Staleness Check() const;
  void Repose();

  std::vector<CanvasElement> elements_;
  bool built_ = false;
  unsigned builtVersion_ = 0;
  engine::Vec2 builtScreen_{};
  float builtScale_ = 0;
};

}  // namespace ui
