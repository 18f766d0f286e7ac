/*
 * Measures and draws a string with the default font. Draw takes its size from EffectiveFontSize,
 * which searches when best fit is on, while the preferred sizes are measured at plain fontSize.
 */
#include "ui/Text.h"

#include "render/DrawPass.h"
#include "render/Font.h"

namespace ui {

float Text::EffectiveFontSize(engine::Vec2 box) const {
  if (!resizeTextForBestFit) return static_cast<float>(fontSize);
  // The search is repeated when the text, box or size limits differ from the remembered ones;
  // fitBox_ starts at -1, -1, which a real box does not match.
  if (fitText_ != text || !(fitBox_ == box) || fitMin_ != resizeTextMinSize || fitMax_ != resizeTextMaxSize) {
    fitText_ = text;
    fitBox_ = box;
    fitMin_ = resizeTextMinSize;
    fitMax_ = resizeTextMaxSize;
    fitSize_ = render::Font::Default().BestFitSize(text, box, static_cast<float>(resizeTextMinSize),
                                                   static_cast<float>(resizeTextMaxSize),
                                                   horizontalOverflow == HorizontalWrapMode::Wrap);
  }
  return fitSize_;
}

float Text::preferredWidth() const {
  return render::Font::Default().Measure(text, static_cast<float>(fontSize)).x;
}

float Text::PreferredHeight(float wrapWidth) const {
  // A width of 0 or less measures the text unwrapped.
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && wrapWidth > 0;
  return render::Font::Default().Measure(text, static_cast<float>(fontSize), wrap ? wrapWidth : 0).y;
}

void Text::Draw(render::DrawPass& pass, const GraphicDraw& d) const {
  if (text.empty()) return;
  render::TextStyle style;
  style.size = EffectiveFontSize({d.rect.w, d.rect.h});
  style.color = FinalColor(d.alpha);
  if (style.color.a <= 0) return;
  style.outline = outlineWidth;
  // An outline alpha of 1 on text faded to 0.5 becomes 0.5, so both fade together.
  style.outlineColor = outlineColor.WithAlpha(outlineColor.a * style.color.a);
  style.anchor = alignment;
  style.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  style.lineSpacing = lineSpacing;
  pass.DrawText(text, d.rect, style, d.toScreen);
}

}  // namespace ui
