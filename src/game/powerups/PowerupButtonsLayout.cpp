/*
 * Gives each powerup face held by a PowerupsButtonsAnimate its clickable parts and stores
 * references to them in the face's PowerupBtn. Build passes the faces one by one to MakeButton,
 * which does all the work and keeps no state of its own.
 */
#include "game/powerups/PowerupButtonsLayout.h"

#include <string>

#include "engine/GameObject.h"
#include "game/menus/kit/Badge.h"
#include "game/menus/kit/Spot.h"
#include "game/powerups/PowerupArt.h"
#include "game/powerups/PowerupBtn.h"
#include "game/powerups/PowerupStyle.h"
#include "game/powerups/PowerupsButtonsAnimate.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game {

namespace {
using engine::Vec2;
namespace ps = powerup_style;
namespace pal = render::palette;

void MakeButton(ui::RectTransform* face, PowerupType type) {
  // A face the holder leaves unset is skipped, so the others still get their buttons.
  if (!face) return;
  engine::GameObject& go = face->gameObject();
  auto* button = go.AddComponent<ui::Button>();
  // The Image is looked up once here, so the face must already carry it when Build runs.
  button->targetGraphic = go.GetComponent<ui::Image>();
  auto* btn = go.AddComponent<PowerupBtn>();
  btn->_powerUpType = type;
  btn->_powerUpUseBtn = button;

  // Badge and ad icon share this corner and nearly the same offset, so they cover the same spot.
  const Vec2 corner{1, 1};
  ui::Text* count =
      kit::Badge::Build(go, go.name() + "Badge", go.name() + "Count", "0",
                        {corner, {18, 18}, {ps::kBadgeSize, ps::kBadgeSize}}, ps::kBadge, pal::kSmallSize);
  btn->_powerupText = count;

  ui::Image* ad = ui::UIFactory::CreateImage(go, go.name() + "AdIcon", PowerupArt::Get(PowerupArt::kAdIcon),
                                             {ps::kAdIconSize, ps::kAdIconSize * 0.875f});
  // The icon overlaps the button, so it must not take the pointer's hits itself.
  ad->raycastTarget = false;
  kit::Place(ad->rectTransform(), {corner, {18, 14}, {ps::kAdIconSize, ps::kAdIconSize * 0.875f}});
  ad->gameObject().SetActive(false);
  btn->_adIcon = ad;
}
}  // namespace

void PowerupButtonsLayout::Build(PowerupsButtonsAnimate& holder) {
  MakeButton(holder._shieldRect.get(), PowerupType::Shield);
  MakeButton(holder._bulletRect.get(), PowerupType::powerMissiles);
  MakeButton(holder._freezeRect.get(), PowerupType::freeze);
}

}  // namespace game
