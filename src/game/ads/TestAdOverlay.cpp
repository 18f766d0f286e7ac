/*
 * Draws the simulated ads: a full-screen overlay with a progress bar and a close button, or a
 * smaller banner or native view. Both builders make a canvas of their own and return its root,
 * which the caller destroys to take the ad down. The overlay never ends itself: Update only moves
 * the bar, while the close button passes the press to the caller's function.
 */
#include "game/ads/TestAdOverlay.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/ads/NativeAdUI.h"
#include "game/menus/kit/Badge.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/ProgressBar.h"
#include "game/menus/kit/Scrim.h"
#include "render/BasicSprites.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/UIFactory.h"

namespace game {

namespace style = kit::style;
namespace sprites = render::sprites;

namespace {

constexpr engine::Vec2 kPanelSize{880, 980};
constexpr float kPanelY = 80;
constexpr float kBannerHeight = 150;
// The backdrop hides the game: a real ad covers the whole screen.
constexpr engine::Color kBackdrop = render::palette::Shade(render::palette::kInk, 0.8f);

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

// Banner and Native would get the star too, but their views draw no icon from here.
const char* KindIcon(AdType kind) {
  switch (kind) {
    case AdType::Rewarded: return sprites::kGift;
    case AdType::AppOpen: return sprites::kMedal;
    default: return sprites::kStar;
  }
}

// The "AD" mark in a corner of every test ad.
void AdMark(engine::GameObject& parent, const kit::Spot& spot) {
  kit::Badge::Build(parent, "TestAdMark", "TestAdMarkText", "AD", spot, style::kPremium, style::kSmall);
}

}  // namespace

engine::GameObject* TestAdOverlay::Create(engine::World& world, AdTypeEnum placement, AdType kind, float seconds,
                                          void (*onClose)()) {
  ui::Canvas* canvas = ui::UIFactory::CreateCanvas(world, "TestAdOverlay", kSortingOrder);
  engine::GameObject& root = canvas->gameObject();
  // As a touch target the backdrop takes every tap meant for the screens under it.
  kit::Scrim::Build(root, "TestAdBackdrop")->color = kBackdrop;
  AdMark(root, {kit::kTopLeft, {style::kSafeMargin, -style::kSafeMargin - style::kTopInset}, {110, 110}});

  kit::PanelParts panel = kit::Panel::Build(root, "TestAdPanel", kit::Centred({0, kPanelY}, kPanelSize), "TEST AD",
                                            style::kDanger);
  engine::GameObject& p = panel.panel->gameObject();
  kit::Icon::Build(p, "TestAdIcon", KindIcon(kind), kit::Centred({0, 250}, {220, 220}));
  kit::Label::Build(p, "TestAdKind", KindLabel(kind), kit::Centred({0, 60}, {800, 90}), {.size = style::kHeader});
  kit::Label::Build(p, "TestAdPlacement", std::string(AdTypeEnumName(placement)), kit::Centred({0, -40}, {800, 70}));
  kit::Label::Build(p, "TestAdNote", "No ad network in this build.\nThis stands in for a real ad.",
                    kit::Centred({0, -170}, {800, 120}), {.size = style::kSmall, .color = style::kTextMuted});
  ui::Image* progress =
      kit::ProgressBar::BuildFilled(p, "TestAdTrack", kProgress, kit::Centred({0, -340}, {640, 36}), style::kPremium);
  progress->fillAmount = 0;

  // A child of the root, below the panel: the panel's lower edge is at 80 - 490 = -410 and the
  // button's top at -560 + 70 = -490, a gap of 80.
  ui::Button* close = kit::PillButton::Build(root, kCloseButton, "CLOSE", kit::Centred({0, -560}, {380, 140}),
                                             style::kSecondary);
  // With a null `onClose` the button is drawn but gets no listener here.
  if (onClose) close->onClick.AddListener(onClose);

  auto* overlay = root.AddComponent<TestAdOverlay>();
  overlay->_progress = progress;
  // Update divides by this, so a time of 0 is raised to 0.01.
  overlay->_seconds = std::max(seconds, 0.01f);
  return &root;
}

void TestAdOverlay::Update() {
  _played += engine::Time::unscaledDeltaTime();
  // For a 1.4 second ad, 0.7 seconds played gives 0.5. The fill stops at 1 if the overlay stays up
  // longer than its time.
  if (ui::Image* bar = _progress.get()) bar->fillAmount = std::min(_played / _seconds, 1.0f);
}

engine::GameObject* TestAdOverlay::CreateView(engine::World& world, std::string_view network, AdTypeEnum placement,
                                              AdType kind) {
  const bool banner = kind == AdType::Banner;
  // One below the overlay's order, so a full-screen ad covers a banner or native view that is
  // still up.
  ui::Canvas* canvas = ui::UIFactory::CreateCanvas(world, banner ? "TestBannerAd" : "TestNativeAd", kSortingOrder - 1);
  engine::GameObject& root = canvas->gameObject();
  // Any kind other than Banner is drawn as the native box.
  if (!banner) {
    NativeAdUI::Build(root, network, placement);
    return &root;
  }
  ui::Image* strip = kit::Panel::Inset(root, "TestAdView", {kit::kBottom, {}, {1080, kBannerHeight}}, kBackdrop);
  engine::GameObject& s = strip->gameObject();
  AdMark(s, {kit::kLeft, {30, 0}, {90, 90}});
  // Shifted 40 to the right to clear the mark: on the 1080 wide strip the label starts at 540 + 40
  // - 430 = 150, and the mark ends at 30 + 90 = 120.
  kit::Label::Build(s, "TestAdViewLabel",
                    "TEST AD  " + std::string(KindLabel(kind)) + "  " + std::string(AdTypeEnumName(placement)),
                    kit::Centred({40, 0}, {860, 100}), {.size = style::kSmall});
  return &root;
}

}  // namespace game
