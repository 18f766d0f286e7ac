#include "game/ads/TestAdOverlay.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "render/BasicSprites.h"
#include "render/Palette.h"
#include "render/SpriteAtlas.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game {

namespace palette = render::palette;

namespace {
const char* KindLabel(AdType kind) {
  switch (kind) {
    case AdType::Rewarded: return "Rewarded video";
    case AdType::Interstitial: return "Interstitial";
    case AdType::AppOpen: return "App open";
    case AdType::Banner: return "Banner";
    case AdType::Native: return "Native";
  }
  return "Ad";
}
}  // namespace

engine::GameObject* TestAdOverlay::Create(engine::World& world, AdTypeEnum placement, AdType kind, void (*onClose)()) {
  ui::Canvas* canvas = ui::UIFactory::CreateCanvas(world, "TestAdOverlay", kSortingOrder);
  engine::GameObject& root = canvas->gameObject();

  // Opaque backdrop: it hides the game and, as a raycast target, takes every touch.
  ui::Image* backdrop = ui::UIFactory::CreateImage(root, "TestAdBackdrop", render::Sprite{}, {},
                                                   palette::Shade(palette::kInk, 0.8f));
  backdrop->rectTransform()->Stretch();

  ui::Image* panel = ui::UIFactory::CreatePanel(root, "TestAdPanel", {860, 760}, palette::kPanel);
  engine::GameObject& p = panel->gameObject();
  ui::Image* ribbon = ui::UIFactory::CreatePanel(p, "TestAdRibbon", {860, 170}, palette::kButtonDanger);
  ribbon->rectTransform()->anchoredPosition = {0, 295};
  ui::UIFactory::CreateText(ribbon->gameObject(), "TestAdTitle", "TEST AD", {800, 150}, palette::kTitleSize);

  ui::UIFactory::CreateText(p, "TestAdKind", KindLabel(kind), {800, 90}, palette::kHeaderSize)
      ->rectTransform()->anchoredPosition = {0, 110};
  ui::UIFactory::CreateText(p, "TestAdPlacement", std::string(AdTypeEnumName(placement)), {800, 70}, palette::kBodySize)
      ->rectTransform()->anchoredPosition = {0, 10};
  ui::Text* note = ui::UIFactory::CreateText(p, "TestAdNote", "No ad network in this build.\nThis stands in for a real ad.",
                                             {780, 160}, palette::kSmallSize);
  note->rectTransform()->anchoredPosition = {0, -150};
  note->color = palette::Shade(palette::kWhite, 0.8f);

  ui::Image* badge = ui::UIFactory::CreateImage(p, "TestAdIcon", render::SpriteAtlas::Default().Find(render::sprites::kGift),
                                                {120, 120});
  badge->rectTransform()->anchoredPosition = {0, -290};

  ui::Button* close = ui::UIFactory::CreateButton(root, kCloseButton, "CLOSE", {300, 110}, palette::kButtonSecondary);
  close->rectTransform()->anchoredPosition = {0, -520};
  if (onClose) close->onClick.AddListener(onClose);
  return &root;
}

engine::GameObject* TestAdOverlay::CreateView(engine::World& world, AdTypeEnum placement, AdType kind) {
  const bool banner = kind == AdType::Banner;
  ui::Canvas* canvas = ui::UIFactory::CreateCanvas(world, banner ? "TestBannerAd" : "TestNativeAd", kSortingOrder - 1);
  engine::GameObject& root = canvas->gameObject();
  ui::Image* strip = ui::UIFactory::CreatePanel(root, "TestAdView", banner ? engine::Vec2{1080, 150} : engine::Vec2{900, 260},
                                                palette::Shade(palette::kInk, 0.9f));
  strip->raycastTarget = false;
  ui::RectTransform* rt = strip->rectTransform();
  if (banner) {
    rt->anchorMin = rt->anchorMax = {0.5f, 0.0f};
    rt->pivot = {0.5f, 0.0f};
    rt->anchoredPosition = {0, 0};
  } else {
    rt->anchoredPosition = {0, 90};
  }
  ui::Text* label = ui::UIFactory::CreateText(strip->gameObject(), "TestAdViewLabel",
                                              "TEST AD  " + std::string(KindLabel(kind)) + "  " + std::string(AdTypeEnumName(placement)),
                                              {860, 120}, palette::kSmallSize);
  label->raycastTarget = false;
  return &root;
}

}  // namespace game
