/*
 * Builds the loading scene in one pass: a camera, the ads manager, the remote configuration
 * helper, the canvas and finally the LoadingMenu that uses them. BuildLoadingScreen lays out the
 * static picture and hands back just the progress bar's fill image, the one piece the loader is
 * given. Build runs no start-up step itself; it creates the objects, switches the helper off and
 * stores the pointers in LoadingMenu. The loader comes last because its three references must
 * exist by then.
 */
#include "game/scene/LoadingScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "game/menus/LoadingMenu.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/ProgressBar.h"
#include "game/menus/kit/Spot.h"
#include "game/remoteconfig/FirebaseRemoteHelper.h"
#include "game/scene/PlayAreaLayout.h"
#include "render/BasicSprites.h"
#include "render/Camera.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/UIFactory.h"

namespace game {

namespace {

namespace style = kit::style;
namespace palette = render::palette;
namespace sprites = render::sprites;

// One decorative rock: at is its offset from the canvas centre, size serves as both width and
// height, and shape is the number appended to the rock sprite's name.
struct Rock {
  engine::Vec2 at;
  float size;
  engine::Color color;
  int shape;
};
// A few rocks tumbling around the title, in the four category colours.
constexpr Rock kRocks[] = {{{-330, 420}, 230, palette::kRockLarge, 0},
                           {{320, 300}, 300, palette::kRockExtraLarge, 1},
                           {{-250, -120}, 170, palette::kRockSmall, 2},
                           {{300, -230}, 200, palette::kRockMedium, 3}};

// The title, the rocks and stars around it, and the bar with its caption near the bottom.
ui::Image* BuildLoadingScreen(engine::World& world) {
  ui::Canvas* canvas = ui::UIFactory::CreateCanvas(world, "LoadingCanvas", 0, 0);
  engine::GameObject& root = canvas->gameObject();
  ui::RectTransform* back = kit::Filling(root, "Backdrop");
  ui::Image* fill = back->gameObject().AddComponent<ui::Image>();
  fill->color = palette::Shade(style::kPanelFill, 0.75f);
  // The backdrop is decoration, so it takes no pointer hits.
  fill->raycastTarget = false;
  kit::Icon::Build(root, "Glow", sprites::kGlow, kit::Centred({0, 260}, {1200, 1200}),
                   engine::Color{style::kSecondary.r, style::kSecondary.g, style::kSecondary.b, 0.45f});
  for (size_t i = 0; i < std::size(kRocks); ++i) {
    const Rock& r = kRocks[i];
    // Index 1, for example, makes "Rock1" at (320, 300), 300 by 300, with shape number 1 ending
    // the sprite name. The joined name is a temporary string that dies when this statement ends,
    // so its c_str pointer must not be used afterwards.
    kit::Icon::Build(root, "Rock" + std::to_string(i), (std::string(sprites::kRock) + std::to_string(r.shape)).c_str(),
                     kit::Centred(r.at, {r.size, r.size}), r.color);
  }
  kit::Icon::Build(root, "Star0", sprites::kStar, kit::Centred({-60, 560}, {110, 110}));
  kit::Icon::Build(root, "Star1", sprites::kStar, kit::Centred({40, -260}, {80, 80}));
  kit::Panel::Ribbon(root, "TitleRibbon", kit::Centred({0, 150}, {900, 230}), "VELTRAX", style::kSecondary,
                     style::kTitle * 1.4f);
  kit::Label::Build(root, "Tagline", "BLAST THE ROCKS!", kit::Centred({0, 0}, {900, 90}), {.size = style::kHeader});
  // The caption and the bar share the bottom anchor, with offsets 380 and 280, so they stay 100
  // units apart whatever the canvas height.
  kit::Label::Build(root, "LoadingText", "LOADING...", {kit::kBottom, {0, 380}, {800, 70}},
                    {.size = style::kBody, .color = style::kTextMuted});
  ui::Image* bar = kit::ProgressBar::BuildFilled(root, "LoadingBarTrack", "LoadingBar",
                                                 {kit::kBottom, {0, 280}, {760, 64}}, style::kPrimary);
  bar->fillAmount = 0;
  return bar;
}

}  // namespace

void LoadingScene::Build(engine::World& world) {
  // orthographicSize is half the view height, so 5 shows the 10 units that PlayAreaLayout is laid
  // out for.
  world.CreateGameObject("Main Camera")->AddComponent<render::Camera>()->orthographicSize = play_area::kViewHalfHeight;
  // The ads manager lives from here on, so the remote network order and switches reach it
  // before the gameplay scene (whose own copy then gives way).
  auto* ads = world.CreateGameObject("AdsManager")->AddComponent<AdsManager>();
  ads->withDoNotDestroy = true;
  engine::GameObject* remote = world.CreateGameObject("FirebaseRemoteHelper");
  auto* helper = remote->AddComponent<FirebaseRemoteHelper>();
  remote->SetActive(false);  // the loading screen activates it in its second step
  ui::Image* bar = BuildLoadingScreen(world);
  auto* loading = world.CreateGameObject("Loader")->AddComponent<LoadingMenu>();
  loading->_remoteHelper = helper;
  loading->adsManager = ads;
  loading->_loadingBar = bar;
}

}  // namespace game
