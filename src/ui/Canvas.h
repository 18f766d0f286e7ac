#pragma once
// A screen-space overlay canvas: the root of a UI tree, drawn after the world in
// sortingOrder (lower first; equal orders in the order the canvases were enabled).
// Its rectangle is the screen divided by the scaler's factor, centred on the screen.
//
// Refresh brings the tree up to date: the scaler, moves made through Transforms,
// layout groups whose inputs changed, the derived Transform positions and the
// buttons' pressed/disabled looks. The event system refreshes before hit testing and
// the UI pass before drawing, so game code never has to.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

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
  static void RefreshAll(engine::World& world);
  // Enabled root canvases of `world`, sorted by sortingOrder. The list is reused by the
  // next call.
  static const std::vector<Canvas*>& RootCanvases(engine::World& world);

  void OnEnable() override;
  void OnDisable() override;
  // Keeps transform().position() of UI elements current in runs that never draw.
  void LateUpdate() override;

 private:
  static std::vector<Canvas*>& Registry();
  // Writes derived positions into the Transforms and applies the widgets' looks.
  static void WriteTree(engine::GameObject& go, const engine::Rect& parentRect);
};

}  // namespace ui
