#pragma once
// Ready-made widgets in the house style (panels, pill buttons, texts, sliders,
// toggles, scroll views), built from the components of this folder. Sizes are canvas
// units at the 1080 x 1920 reference.
//
//   ui::Canvas* canvas = ui::UIFactory::CreateCanvas(world, "HUD", 10);
//   ui::Image* panel = ui::UIFactory::CreatePanel(canvas->gameObject(), "Panel", {900, 600});
//   ui::Button* ok = ui::UIFactory::CreateButton(panel->gameObject(), "OkButton", "OK");
//   ok->onClick.AddListener([] { ... });
#include <string>

#include "engine/Math.h"
#include "render/Palette.h"
#include "render/Sprite.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ui {

class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

class UIFactory {
 public:
  using Vec2 = engine::Vec2;
  using Color = engine::Color;

  // A root canvas with a scaler at the reference resolution.
  static Canvas* CreateCanvas(engine::World& world, std::string name, int sortingOrder = 0, float matchWidthOrHeight = 0);
  // An empty element of `size`, centred in its parent.
  static RectTransform* CreateElement(engine::GameObject& parent, std::string name, Vec2 size = {100, 100});
  static Image* CreateImage(engine::GameObject& parent, std::string name, render::Sprite sprite, Vec2 size,
                            Color color = render::palette::kWhite);
  // Rounded panel (sliced), the panel colour of the palette.
  static Image* CreatePanel(engine::GameObject& parent, std::string name, Vec2 size, Color color = render::palette::kPanel);
  static Text* CreateText(engine::GameObject& parent, std::string name, std::string text, Vec2 size,
                          float fontSize = render::palette::kBodySize);
  // Pill button with a centred label child named "Text"; moves down and loses its
  // edge while pressed.
  static Button* CreateButton(engine::GameObject& parent, std::string name, std::string label, Vec2 size = {420, 140},
                              Color color = render::palette::kButtonPrimary);
  // Track, "Fill Area/Fill" and an optional "Handle Slide Area/Handle".
  static Slider* CreateSlider(engine::GameObject& parent, std::string name, Vec2 size = {600, 36}, bool withHandle = true);
  // Box with a "Checkmark" and a "Label" to its right.
  static Toggle* CreateToggle(engine::GameObject& parent, std::string name, std::string label, Vec2 size = {420, 120});
  // "Viewport" (clipping) with a "Content" that grows with its children along the
  // scroll axis (a vertical or horizontal layout group with a size fitter).
  static ScrollRect* CreateScrollView(engine::GameObject& parent, std::string name, Vec2 size, bool vertical = true,
                                      float spacing = 20);
};

}  // namespace ui
