#pragma once
// The pill button: a rounded pill in its role's colour (style::kPrimary, kSecondary,
// kPremium, kDanger, kMuted) with a darker bottom edge; pressed it moves down and loses
// the edge, not interactable it turns grey. Its label is child 0 ("Text"), fitted to the
// pill on one line. Optional slots: an icon at the left end (the gift of a rewarded ad) and a price
// at the right end (the currency icon and the amount).
//
//   ui::Button* revive = kit::PillButton::Build(o, "ReviveMedalsButton", "REVIVE", spot, kit::style::kPrimary);
//   kit::PriceSlot price = kit::PillButton::AddPrice(*revive, render::sprites::kMedal, "-2",
//   render::palette::kMedalGold);
#include <string>

#include "engine/Math.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Spot.h"

namespace engine {
class GameObject;
}

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace game::kit {

struct PriceSlot {
  ui::Image* icon = nullptr;   // "PriceIcon"
  ui::Text* amount = nullptr;  // "PriceText"
};

class PillButton {
 public:
  // `labelSize` is the largest size the label is fitted at.
  static ui::Button* Build(engine::GameObject& parent, std::string name, std::string label, const Spot& spot,
                           engine::Color color = style::kPrimary, float labelSize = style::kBody);
  // A pill whose reward comes from a rewarded ad: the gift ("AdIcon") at its left end.
  static ui::Button* BuildAd(engine::GameObject& parent, std::string name, std::string label, const Spot& spot,
                             engine::Color color = style::kPremium);
  static ui::Text* LabelOf(const ui::Button& pill);
  // The label keeps its centre and shrinks clear of the icon. Add it before a price.
  static ui::Image* AddIcon(ui::Button& pill, std::string name, const char* sprite);
  // Beside a label the price takes the pill's right end and the label the rest; on a
  // pill without a label the price is centred where the label was.
  static PriceSlot AddPrice(ui::Button& pill, const char* currency, std::string amount, engine::Color amountColor);
};

}  // namespace game::kit
