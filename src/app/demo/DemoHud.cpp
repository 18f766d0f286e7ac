/*
 * Lays out a mock level HUD on a canvas in one pass and leaves it to run by itself. Each element
 * is placed by an anchor, an offset and a size, with negative y going down from a top anchor. The
 * values shown are fixed samples, and the movement comes from tweens and counters started here, so
 * nothing has to be called again after the build.
 */
#include "app/demo/DemoHud.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/menus/kit/Badge.h"
#include "game/menus/kit/Counter.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/ProgressBar.h"
#include "game/menus/kit/Spot.h"
#include "render/BasicSprites.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace app::demo {

namespace {

using engine::Color;
using engine::Vec2;
namespace kit = game::kit;
namespace style = kit::style;
namespace sprites = render::sprites;

// A powerup button: icon, its count in a badge and a radial timer sweeping over it.
void Powerup(engine::GameObject& parent, int index, const char* sprite, Color color, int count, float timerSeconds) {
  // Buttons stand in a row from the left edge, 24 apart: each index moves one button size plus the
  // gap to the right.
  const float size = style::kPowerupButtonSize;
  // The index goes into every child's name as well ("Powerup0Icon", "Powerup0Count"), which keeps
  // the objects of the three buttons apart when they are looked up by name.
  const std::string name = "Powerup" + std::to_string(index);
  ui::Button* button = kit::PillButton::Build(
      parent, name, "", {kit::kBottomLeft, {36 + static_cast<float>(index) * (size + 24), 30}, {size, size}}, color);
  kit::Icon::Build(button->gameObject(), name + "Icon", sprite, kit::Centred({0, 6}, {96, 96}));
  ui::Image* timer =
      kit::Icon::Build(button->gameObject(), name + "Timer", sprites::kCircle,
                       kit::Centred({0, 6}, {size * 0.92f, size * 0.92f}), render::palette::kInk.WithAlpha(0.62f));
  // The dark disc has to be a Filled image for its fill amount to show as a shrinking sector.
  timer->type = ui::Image::Type::Filled;
  timer->fillMethod = ui::FillMethod::Radial360;
  timer->fillOrigin = 2;
  // Linear easing makes the sweep run evenly like a clock, and -1 repeats it without end.
  ui::UITweens::DOFillAmount(*timer, 0, timerSeconds).SetEase(engine::Ease::Linear).SetLoops(-1);
  kit::Badge::Build(button->gameObject(), name + "Badge", name + "Count", std::to_string(count),
                    {kit::kTopRight, {18, 18}, {60, 60}}, style::kPrimary, style::kSmall);
}

}  // namespace

void BuildDemoHud(ui::Canvas& canvas) {
  engine::GameObject& root = canvas.gameObject();
  // The rounded top corners sit off screen.
  ui::Image* bar =
      kit::Panel::Inset(root, "TopBar", {kit::kTop, {0, 30}, {0, 280}}, render::palette::kInk.WithAlpha(0.45f));
  // Stretches the bar between the top corners, which is why its own width above is 0. Of its 280
  // height, 30 lies above the screen and 250 stays in view.
  bar->rectTransform()->SetAnchors({0, 1}, {1, 1});

  // Hearts are 80 wide and 84 apart, at x 36, 120 and 204; the third is greyed as a lost one.
  for (int i = 0; i < 3; ++i)
    kit::Icon::Build(root, "Heart" + std::to_string(i), sprites::kHeart,
                     {kit::kTopLeft, {36 + static_cast<float>(i) * 84, -36}, {80, 80}},
                     i < 2 ? render::palette::kWhite : Color{0.35f, 0.35f, 0.4f, 0.9f});
  kit::Label::Build(root, "LevelText", "LEVEL 7", {kit::kTop, {0, -20}, {600, 76}}, {.size = style::kHeader});
  ui::Slider* progress = kit::ProgressBar::Build(root, "LevelProgress", {kit::kTop, {0, -104}, style::kProgressBarSize},
                                                 Color::Hex(0xFFB74D));
  // Set before the tween starts, as this is the low end of its swing: the bar goes from 0.2 to
  // 0.95 in 4 seconds and back.
  progress->SetValueWithoutNotify(0.2f);
  ui::UITweens::DOValue(*progress, 0.95f, 4).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  kit::Label::Build(root, "ScoreText", "12,450", {kit::kTop, {0, -150}, {600, 60}});

  const Vec2 counter{style::kCounterWidth, style::kCounterHeight};
  // The balances count up from 0 as the demo opens.
  kit::Counter::CountTo(
      kit::Counter::Build(root, "Stars", sprites::kStar, {kit::kTopRight, {-36, -30}, counter}).number, 1250);
  kit::Counter::CountTo(
      kit::Counter::Build(root, "Medals", sprites::kMedal, {kit::kTopRight, {-36, -138}, counter}).number, 38);
  // Under the hearts: the showcase panel's ribbon rises into the right corner.
  ui::Button* settings =
      kit::PillButton::Build(root, "SettingsButton", "", {kit::kTopLeft, {36, -130}, {120, 120}}, style::kSecondary);
  kit::Icon::Build(settings->gameObject(), "SettingsIcon", sprites::kGear, kit::Centred({0, 4}, {84, 84}));

  // The last two numbers are the count on the badge and the seconds of one timer sweep.
  Powerup(root, 0, sprites::kBomb, style::kDanger, 3, 6);
  Powerup(root, 1, sprites::kSnowflake, style::kSecondary, 2, 4);
  Powerup(root, 2, sprites::kShield, style::kPremium, 1, 8);
}

}  // namespace app::demo
