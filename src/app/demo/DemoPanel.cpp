/*
 * Builds the showcase panel and the toast its button uses, then hands the panel's object to one
 * helper per widget. Each helper places its widget by fixed offsets from a panel corner: the
 * controls fill the left side and the level list the right. Movement comes from endless tweens,
 * and reactions from listeners that keep what they need in their own captures, so no object of
 * this code has to outlive the build. A change to kPanelSize or kContentTop means checking the
 * offsets of all the helpers.
 */
#include "app/demo/DemoPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/menus/Toast.h"
#include "game/menus/kit/Badge.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/Spot.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/BuiltInSounds.h"
#include "render/BasicSprites.h"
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
using ui::UIFactory;
namespace kit = game::kit;
namespace style = kit::style;
namespace sprites = render::sprites;

// With this size the left column ends at x 470 (the gauge, 350 + 120) and the list frame starts at
// 490 (960 - 30 - 440).
constexpr Vec2 kPanelSize{960, 620};
// Helpers add their own offset to this and negate the sum, since y points up: the button's 30
// becomes y -140.
constexpr float kContentTop = 110;  // below the panel's top edge, clear of the ribbon
constexpr int kListRows = 12;

// The ribbon's title pulses and a badge slides to and fro on it.
void AnimateRibbon(ui::Text& title) {
  ui::UITweens::DOScale(*title.rectTransform(), 1.08f, 0.7f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  // The badge is hung on the title's parent, so without one the title still pulses but no badge is
  // made.
  engine::GameObject* ribbon = title.gameObject().parent();
  if (!ribbon) return;
  ui::Text* badge = kit::Badge::Build(*ribbon, "Badge", "BadgeText", "NEW!", {kit::kRight, {-24, 2}, {110, 110}},
                                      style::kDanger, style::kSmall);
  // Build returns the badge's text; its parent is the disc, and moving that carries the text
  // along. It swings between x -24 and -90.
  ui::RectTransform* disc = badge->gameObject().parent()->GetComponent<ui::RectTransform>();
  ui::UITweens::DOAnchorPosX(*disc, -90, 1.2f).SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo);
}

// A button that counts its clicks, with a pop, a punch and a toast.
void ClickCounter(engine::GameObject& panel, game::Toast& toast) {
  ui::Button* button =
      kit::PillButton::Build(panel, "TapButton", "TAP ME", {kit::kTopLeft, {40, -(kContentTop + 30)}, {290, 130}});
  // Held through Ref, as are the button's face and the toast, because the listener may be called
  // when one of them is gone; each is tested before use.
  engine::Ref<ui::Text> count =
      kit::Label::Build(panel, "ClickCount", "Clicks: 0", {kit::kTopLeft, {48, -(kContentTop + 170)}, {300, 50}},
                        {.size = style::kSmall, .align = ui::TextAnchor::MiddleLeft});
  engine::Ref<ui::RectTransform> face = button->rectTransform();
  // The count lives inside the listener itself, which is why the lambda is mutable. It starts at 0
  // to match the label's first text.
  button->onClick.AddListener([count, face, toast = engine::Ref<game::Toast>(&toast), clicks = 0]() mutable {
    ++clicks;
    if (ui::Text* t = count.get()) t->text = "Clicks: " + std::to_string(clicks);
    if (ui::RectTransform* rt = face.get()) engine::Tweens().DOPunchScale(rt->transform(), {0.12f, 0.12f}, 0.25f, 6);
    if (game::Toast* t = toast.get())
      t->ShowMessage("Tapped " + std::to_string(clicks) + (clicks == 1 ? " time" : " times"), 1.0f);
    platform::AudioDevice::Play(platform::sounds::kButton);
  });
}

// A ring that fills and empties around a snowflake: a radial Filled image.
void RadialGauge(engine::GameObject& panel) {
  // The three images share a centre, so each inset is taken off twice: the fill is 120 - 2 * 10 =
  // 100 wide and the icon 120 - 2 * 25 = 70. The y part of an inset is negative because it moves
  // down.
  constexpr Vec2 kSize{120, 120};
  const Vec2 pos{350, -(kContentTop + 35)};
  kit::Icon::Build(panel, "GaugeBack", sprites::kCircleOutlined, {kit::kTopLeft, pos, kSize}, style::kTrackFill);
  ui::Image* fill =
      kit::Icon::Build(panel, "GaugeFill", sprites::kCircle, {kit::kTopLeft, pos + Vec2{10, -10}, kSize - Vec2{20, 20}},
                       render::palette::kStar);
  fill->type = ui::Image::Type::Filled;
  fill->fillMethod = ui::FillMethod::Radial360;
  fill->fillOrigin = 2;
  // Emptied first so that the tween swings over the full ring, 0 to 1 in 2.5 seconds and back.
  fill->fillAmount = 0;
  ui::UITweens::DOFillAmount(*fill, 1, 2.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  kit::Icon::Build(panel, "GaugeIcon", sprites::kSnowflake, {kit::kTopLeft, pos + Vec2{25, -25}, kSize - Vec2{50, 50}});
}

void VolumeSlider(engine::GameObject& panel) {
  // The 60 in this text must match the slider's start value below, which is set without notifying
  // and so never reaches the listener.
  engine::Ref<ui::Text> label =
      kit::Label::Build(panel, "VolumeLabel", "Volume 60%", {kit::kTopLeft, {48, -(kContentTop + 230)}, {400, 50}},
                        {.size = style::kSmall, .align = ui::TextAnchor::MiddleLeft});
  ui::Slider* slider = UIFactory::CreateSlider(panel, "VolumeSlider", {400, 36});
  kit::Place(slider->rectTransform(), {kit::kTopLeft, {48, -(kContentTop + 300)}, {400, 36}});
  slider->wholeNumbers = true;
  // The range is widened before the value is set, so that 60 lies within it.
  slider->SetMaxValue(100);
  slider->SetValueWithoutNotify(60);
  // The listener only rewrites the label. Whole numbers are on, so the cast to int drops no
  // fraction.
  slider->onValueChanged.AddListener([label](float v) {
    if (ui::Text* t = label.get()) t->text = "Volume " + std::to_string(static_cast<int>(v)) + "%";
  });
}

void VibrationToggle(engine::GameObject& panel) {
  ui::Toggle* toggle = UIFactory::CreateToggle(panel, "VibrationToggle", "Vibration", {400, 100});
  // The lowest control: it starts 480 below the panel's top and ends at 580, inside the height of
  // 620.
  kit::Place(toggle->rectTransform(), {kit::kTopLeft, {40, -(kContentTop + 370)}, {400, 100}});
  toggle->SetIsOnWithoutNotify(true);
}

// Twelve level rows in the scroll view's vertical layout group.
void LevelList(engine::GameObject& panel) {
  constexpr Vec2 kListSize{420, 450};
  // The frame is 20 larger than the list both ways, and ends 600 below the panel's top (130 +
  // 470).
  ui::Image* frame =
      kit::Panel::Inset(panel, "ListFrame", {kit::kTopRight, {-30, -(kContentTop + 20)}, kListSize + Vec2{20, 20}});
  ui::ScrollRect* scroll = UIFactory::CreateScrollView(frame->gameObject(), "LevelList", kListSize, true, 12);
  // Rows go into the scroll view's content, not its frame, so that they scroll. Twelve rows of 96
  // need 1152 against 450 in view.
  engine::GameObject& content = scroll->content->gameObject();
  const Color rowColors[] = {style::kPrimary, style::kSecondary, style::kPremium};
  for (int i = 0; i < kListRows; ++i) {
    const std::string name = "Row" + std::to_string(i + 1);
    ui::Image* row = kit::Panel::Inset(content, name, kit::Centred({}, {kListSize.x, 96}),
                                       render::palette::Shade(rowColors[i % 3], 0.85f));
    // Gives the layout group the row's height; keep it equal to the 96 the row is built with.
    row->gameObject().AddComponent<ui::LayoutElement>()->preferredHeight = 96;
    kit::Label::Build(row->gameObject(), name + "Text", "Level " + std::to_string(i + 1),
                      {kit::kLeft, {24, 0}, {220, 80}},
                      {.size = style::kBody * 0.9f, .align = ui::TextAnchor::MiddleLeft});
    // Sample ratings that repeat every four rows: 3, 2, 1, 0.
    const int stars = 3 - i % 4;
    // Star 0 is the rightmost, at -20, and the next ones sit 52 further left each, so lit stars
    // gather on the right.
    for (int s = 0; s < 3; ++s)
      kit::Icon::Build(row->gameObject(), name + "Star" + std::to_string(s), sprites::kStar,
                       {kit::kRight, {-20 - s * 52.0f, 0}, {50, 50}},
                       s < stars ? render::palette::kWhite : Color{0.3f, 0.3f, 0.38f, 0.9f});
  }
}

}  // namespace

void BuildDemoPanel(ui::Canvas& canvas) {
  // Made first because the click listener needs it. It is built from the world, not placed under
  // this canvas.
  game::Toast* toast = game::Toast::Build(canvas.gameObject().world());
  kit::PanelParts panel = kit::Panel::Build(canvas.gameObject(), "ShowcasePanel", {kit::kTop, {0, -400}, kPanelSize},
                                            "SHOWCASE", style::kSecondary);
  engine::GameObject& go = panel.panel->gameObject();
  AnimateRibbon(*panel.title);
  ClickCounter(go, *toast);
  RadialGauge(go);
  VolumeSlider(go);
  VibrationToggle(go);
  LevelList(go);
}

}  // namespace app::demo
