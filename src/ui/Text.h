#pragma once
// A run of text laid into the element's rectangle: size in canvas units, colour,
// one of nine alignments, word wrap, an optional outline, and best fit (the largest
// size between resizeTextMinSize and resizeTextMaxSize at which the text fits).
#include <string>

#include "render/Palette.h"
#include "render/TextStyle.h"
#include "ui/Graphic.h"

namespace ui {

using TextAnchor = render::TextAnchor;

class Text : public Graphic {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };

  std::string text;
  int fontSize = 44;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  float outlineWidth = 0;  // canvas units; 0: no outline
  engine::Color outlineColor = render::palette::kInk;

  // The size actually drawn in a box of `box` canvas units (best fit applied).
  float EffectiveFontSize(engine::Vec2 box) const;
  // Natural size of the text: width unwrapped; height wrapped at `wrapWidth` (> 0).
  float preferredWidth() const;
  float PreferredHeight(float wrapWidth) const;

  void Draw(render::DrawPass& pass, const GraphicDraw& d) const override;

 private:
  // Best fit is a search over sizes; remember the last answer per text and box.
  mutable std::string fitText_;
  mutable engine::Vec2 fitBox_{-1, -1};
  mutable int fitMin_ = 0, fitMax_ = 0;
  mutable float fitSize_ = 0;
};

}  // namespace ui
