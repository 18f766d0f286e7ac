#include "app/demo/DemoHud.h"

#include <string>

#include "app/demo/DemoLayout.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/menus/UiStyle.h"
#include "render/BasicSprites.h"
#include "render/Palette.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"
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

constexpr Vec2 kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kCenter{0.5f, 0.5f};

ui::Image* Icon(engine::GameObject& parent, std::string name, const char* sprite, Vec2 anchor, Vec2 pos, Vec2 size,
                Color tint = palette::kWhite) {
  ui::Image* image = UIFactory::CreateImage(parent, std::move(name), FindSprite(sprite), size, tint);
  image->raycastTarget = false;
  Place(image->rectTransform(), anchor, pos, size);
  return image;
}

ui::Text* Label(engine::GameObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 pos, Vec2 size,
                float fontSize, ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
  ui::Text* t = UIFactory::CreateText(parent, std::move(name), std::move(text), size, fontSize);
  t->alignment = align;
  t->outlineWidth = palette::kOutlinePx;
  t->horizontalOverflow = ui::Text::HorizontalWrapMode::Overflow;
  Place(t->rectTransform(), anchor, pos, size);
  return t;
}

// A counter pill: icon on the left edge, number on the right.
void Counter(engine::GameObject& parent, std::string name, const char* sprite, Vec2 pos, std::string value) {
  ui::Image* pill = UIFactory::CreatePanel(parent, name, {250, 96});
  pill->raycastTarget = false;
  Place(pill->rectTransform(), kTopRight, pos, {250, 96});
  Icon(pill->gameObject(), name + "Icon", sprite, {0, 0.5f}, {-18, 0}, {92, 92});
  Label(pill->gameObject(), name + "Text", std::move(value), {1, 0.5f}, {-24, 0}, {160, 80}, palette::kHeaderSize * 0.8f,
        ui::TextAnchor::MiddleRight);
}

// A powerup button: icon, its count in a badge and a radial timer sweeping over it.
void Powerup(engine::GameObject& parent, int index, const char* sprite, Color color, int count, float timerSeconds) {
  constexpr float kSize = 140;
  const std::string name = "Powerup" + std::to_string(index);
  ui::Button* button = UIFactory::CreateButton(parent, name, "", {kSize, kSize}, color);
  Place(button->rectTransform(), kBottomLeft, {36 + static_cast<float>(index) * (kSize + 24), 30}, {kSize, kSize});
  Icon(button->gameObject(), name + "Icon", sprite, kCenter, {0, 6}, {96, 96});
  ui::Image* timer = UIFactory::CreateImage(button->gameObject(), name + "Timer", FindSprite(sprites::kCircle),
                                            {kSize * 0.92f, kSize * 0.92f}, palette::kInk.WithAlpha(0.62f));
  timer->raycastTarget = false;
  timer->type = ui::Image::Type::Filled;
  timer->fillMethod = ui::FillMethod::Radial360;
  timer->fillOrigin = 2;
  Place(timer->rectTransform(), kCenter, {0, 6}, {kSize * 0.92f, kSize * 0.92f});
  ui::UITweens::DOFillAmount(*timer, 0, timerSeconds).SetEase(engine::Ease::Linear).SetLoops(-1);
  ui::Image* badge = Icon(button->gameObject(), name + "Badge", sprites::kCircleOutlined, kTopRight, {18, 18}, {60, 60},
                          palette::kButtonPrimary);
  Label(badge->gameObject(), name + "Count", std::to_string(count), kCenter, {}, {60, 60}, palette::kSmallSize);
}

}  // namespace

void BuildDemoHud(ui::Canvas& canvas) {
  engine::GameObject& root = canvas.gameObject();
  ui::Image* bar = UIFactory::CreatePanel(root, "TopBar", {0, 250}, palette::kInk.WithAlpha(0.45f));
  bar->raycastTarget = false;
  bar->rectTransform()->SetAnchors({0, 1}, {1, 1});
  bar->rectTransform()->pivot = {0.5f, 1};
  bar->rectTransform()->anchoredPosition = {0, 30};  // the rounded top corners sit off screen
  bar->rectTransform()->sizeDelta = {0, 280};

  for (int i = 0; i < 3; ++i)
    Icon(root, "Heart" + std::to_string(i), sprites::kHeart, kTopLeft, {36 + static_cast<float>(i) * 84, -36}, {80, 80},
         i < 2 ? palette::kWhite : Color{0.35f, 0.35f, 0.4f, 0.9f});
  Label(root, "LevelText", "LEVEL 7", kTop, {0, -20}, {600, 76}, palette::kHeaderSize);
  ui::Slider* progress = UIFactory::CreateSlider(root, "LevelProgress", {600, 36}, false);
  progress->interactable = false;
  progress->fillRect->gameObject().GetComponent<ui::Image>()->color = Color::Hex(0xFFB74D);
  Place(progress->rectTransform(), kTop, {0, -104}, {600, 36});
  progress->SetValueWithoutNotify(0.2f);
  ui::UITweens::DOValue(*progress, 0.95f, 4).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  Label(root, "ScoreText", "12,450", kTop, {0, -150}, {600, 60}, palette::kBodySize);

  Counter(root, "Stars", sprites::kStar, {-36, -30}, "1,250");
  Counter(root, "Medals", sprites::kMedal, {-36, -138}, "38");
  ui::Button* settings = UIFactory::CreateButton(root, "SettingsButton", "", {120, 120}, palette::kButtonSecondary);
  Place(settings->rectTransform(), kTopRight, {-36, -262}, {120, 120});
  Icon(settings->gameObject(), "SettingsIcon", sprites::kGear, kCenter, {0, 4}, {84, 84});

  Powerup(root, 0, sprites::kBomb, palette::kButtonDanger, 3, 6);
  Powerup(root, 1, sprites::kSnowflake, palette::kButtonSecondary, 2, 4);
  Powerup(root, 2, sprites::kShield, palette::kButtonPremium, 1, 8);
}

}  // namespace app::demo
