#include "app/demo/DemoPanel.h"

#include <string>

#include "app/demo/DemoLayout.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "game/menus/UiStyle.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/BuiltInSounds.h"
#include "render/BasicSprites.h"
#include "render/Palette.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/UIFactory.h"
#include "ui/UITweens.h"

namespace app::demo {

namespace {

using engine::Color;
using engine::Vec2;
using game::uistyle::Place;
using ui::UIFactory;
namespace palette = render::palette;
namespace sprites = render::sprites;

constexpr Vec2 kPanelSize{960, 620};
constexpr float kRibbonHeight = 110;
constexpr int kListRows = 12;
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kCenter{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f};

ui::Text* Label(engine::GameObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 pos, Vec2 size,
                float fontSize, ui::TextAnchor align = ui::TextAnchor::MiddleLeft) {
  ui::Text* t = UIFactory::CreateText(parent, std::move(name), std::move(text), size, fontSize);
  t->alignment = align;
  t->outlineWidth = palette::kOutlinePx * 0.75f;
  t->horizontalOverflow = ui::Text::HorizontalWrapMode::Overflow;
  Place(t->rectTransform(), anchor, pos, size);
  return t;
}

ui::Image* Picture(engine::GameObject& parent, std::string name, const char* sprite, Vec2 anchor, Vec2 pos, Vec2 size,
                   Color tint = palette::kWhite) {
  ui::Image* image = UIFactory::CreateImage(parent, std::move(name), FindSprite(sprite), size, tint);
  image->raycastTarget = false;
  Place(image->rectTransform(), anchor, pos, size);
  return image;
}

// The coloured ribbon with the pulsing title and a badge sliding to and fro.
void Ribbon(engine::GameObject& panel) {
  ui::Image* ribbon = UIFactory::CreatePanel(panel, "Ribbon", {}, palette::kButtonSecondary);
  ribbon->raycastTarget = false;
  ribbon->rectTransform()->SetAnchors({0, 1}, {1, 1});
  ribbon->rectTransform()->pivot = {0.5f, 1};
  ribbon->rectTransform()->sizeDelta = {0, kRibbonHeight};
  ui::Text* title = Label(ribbon->gameObject(), "Title", "SHOWCASE", kCenter, {0, 0}, {520, kRibbonHeight},
                          palette::kHeaderSize, ui::TextAnchor::MiddleCenter);
  title->outlineWidth = palette::kOutlinePx;
  ui::UITweens::DOScale(*title->rectTransform(), 1.08f, 0.7f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);

  ui::Image* badge = UIFactory::CreateImage(ribbon->gameObject(), "Badge", FindSprite(sprites::kPill), {150, 70},
                                            palette::kButtonDanger);
  badge->type = ui::Image::Type::Sliced;
  badge->raycastTarget = false;
  Place(badge->rectTransform(), kRight, {-24, 2}, {150, 70});
  Label(badge->gameObject(), "BadgeText", "NEW!", kCenter, {0, 4}, {150, 60}, palette::kSmallSize, ui::TextAnchor::MiddleCenter);
  ui::UITweens::DOAnchorPosX(*badge->rectTransform(), -90, 1.2f).SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo);
}

// A button that counts its clicks, with a pop and a punch.
void ClickCounter(engine::GameObject& panel) {
  ui::Button* button = UIFactory::CreateButton(panel, "TapButton", "TAP ME", {290, 130});
  Place(button->rectTransform(), kTopLeft, {40, -(kRibbonHeight + 30)}, {290, 130});
  engine::Ref<ui::Text> count = Label(panel, "ClickCount", "Clicks: 0", kTopLeft, {48, -(kRibbonHeight + 170)}, {300, 50},
                                      palette::kSmallSize);
  engine::Ref<ui::RectTransform> face = button->rectTransform();
  button->onClick.AddListener([count, face, clicks = 0]() mutable {
    ++clicks;
    if (ui::Text* t = count.get()) t->text = "Clicks: " + std::to_string(clicks);
    if (ui::RectTransform* rt = face.get()) engine::Tweens().DOPunchScale(rt->transform(), {0.12f, 0.12f}, 0.25f, 6);
    platform::AudioDevice::Play(platform::sounds::kButton);
  });
}

// A ring that fills and empties around a snowflake: a radial Filled image.
void RadialGauge(engine::GameObject& panel) {
  constexpr Vec2 kSize{120, 120};
  const Vec2 pos{350, -(kRibbonHeight + 35)};
  Picture(panel, "GaugeBack", sprites::kCircleOutlined, kTopLeft, pos, kSize, palette::Shade(palette::kPanel, 0.6f));
  ui::Image* fill = Picture(panel, "GaugeFill", sprites::kCircle, kTopLeft, pos + Vec2{10, -10}, kSize - Vec2{20, 20}, palette::kStar);
  fill->type = ui::Image::Type::Filled;
  fill->fillMethod = ui::FillMethod::Radial360;
  fill->fillOrigin = 2;
  fill->fillAmount = 0;
  ui::UITweens::DOFillAmount(*fill, 1, 2.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  Picture(panel, "GaugeIcon", sprites::kSnowflake, kTopLeft, pos + Vec2{25, -25}, kSize - Vec2{50, 50});
}

void VolumeSlider(engine::GameObject& panel) {
  engine::Ref<ui::Text> label = Label(panel, "VolumeLabel", "Volume 60%", kTopLeft, {48, -(kRibbonHeight + 230)}, {400, 50},
                                      palette::kSmallSize);
  ui::Slider* slider = UIFactory::CreateSlider(panel, "VolumeSlider", {400, 36});
  Place(slider->rectTransform(), kTopLeft, {48, -(kRibbonHeight + 300)}, {400, 36});
  slider->wholeNumbers = true;
  slider->SetMaxValue(100);
  slider->SetValueWithoutNotify(60);
  slider->onValueChanged.AddListener([label](float v) {
    if (ui::Text* t = label.get()) t->text = "Volume " + std::to_string(static_cast<int>(v)) + "%";
  });
}

void VibrationToggle(engine::GameObject& panel) {
  ui::Toggle* toggle = UIFactory::CreateToggle(panel, "VibrationToggle", "Vibration", {400, 100});
  Place(toggle->rectTransform(), kTopLeft, {40, -(kRibbonHeight + 370)}, {400, 100});
  toggle->SetIsOnWithoutNotify(true);
}

// Twelve level rows in the scroll view's vertical layout group.
void LevelList(engine::GameObject& panel) {
  constexpr Vec2 kListSize{420, 450};
  ui::Image* frame = UIFactory::CreatePanel(panel, "ListFrame", kListSize + Vec2{20, 20}, palette::Shade(palette::kPanel, 0.7f));
  frame->raycastTarget = false;
  Place(frame->rectTransform(), kTopRight, {-30, -(kRibbonHeight + 20)}, kListSize + Vec2{20, 20});
  ui::ScrollRect* scroll = UIFactory::CreateScrollView(frame->gameObject(), "LevelList", kListSize, true, 12);
  engine::GameObject& content = scroll->content->gameObject();
  const Color rowColors[] = {palette::kButtonPrimary, palette::kButtonSecondary, palette::kButtonPremium};
  for (int i = 0; i < kListRows; ++i) {
    const std::string name = "Row" + std::to_string(i + 1);
    ui::Image* row = UIFactory::CreatePanel(content, name, {kListSize.x, 96}, palette::Shade(rowColors[i % 3], 0.85f));
    row->gameObject().AddComponent<ui::LayoutElement>()->preferredHeight = 96;
    Label(row->gameObject(), name + "Text", "Level " + std::to_string(i + 1), kLeft, {24, 0}, {220, 80}, palette::kBodySize * 0.9f);
    const int stars = 3 - i % 4;
    for (int s = 0; s < 3; ++s)
      Picture(row->gameObject(), name + "Star" + std::to_string(s), sprites::kStar, kRight, {-20 - s * 52.0f, 0}, {50, 50},
              s < stars ? palette::kWhite : Color{0.3f, 0.3f, 0.38f, 0.9f});
  }
}

}  // namespace

void BuildDemoPanel(ui::Canvas& canvas) {
  ui::Image* panel = UIFactory::CreatePanel(canvas.gameObject(), "ShowcasePanel", kPanelSize);
  Place(panel->rectTransform(), {0.5f, 1}, {0, -400}, kPanelSize);
  engine::GameObject& go = panel->gameObject();
  Ribbon(go);
  ClickCounter(go);
  RadialGauge(go);
  VolumeSlider(go);
  VibrationToggle(go);
  LevelList(go);
}

}  // namespace app::demo
