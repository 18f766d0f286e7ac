/*
 * Runs one skin button: it draws the skin's state, and on a press either announces an owned skin
 * as picked or opens the shared popup to sell it. SetTankSkin has to come before a press, since it
 * stores the index, price, icon and popup that the press and the purchase use. Ownership is not
 * kept in the object but read from the store each time, under a key made of the skin and tank
 * indices.
 */
#include "game/progression/TankSkinObject.h"

#include <string>

#include "game/analytics/FirebaseEventHandler.h"
#include "game/audio/SoundController.h"
#include "game/outcome/ScreenRefs.h"
#include "game/outcome/Wallet.h"
#include "game/progression/BuyTankSkinScript.h"
#include "game/progression/TankKeys.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/Utils.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

using screen_refs::SetShown;
using screen_refs::SetText;

namespace {
void SetSprite(const engine::Ref<ui::Image>& image, render::Sprite sprite) {
  if (ui::Image* i = image.get()) i->sprite = sprite;
}
}  // namespace

bool TankSkinObject::unlocked() const { return GameData::IsBool(TankKeys::SkinOwned(Index, TankIndex)); }
void TankSkinObject::setUnlocked(bool owned) { GameData::SetBool(TankKeys::SkinOwned(Index, TankIndex), owned); }

void TankSkinObject::Start() {
  if (ui::Button* button = _skinBtn.get()) button->onClick.AddListener([this] { OnSkinPressed(); });
}

void TankSkinObject::SetTankSkin(int32_t index, int32_t tankSkinIndex, int32_t tankIndex, render::Sprite icon,
                                 int32_t cost, BuyTankSkinScript* buyPopup) {
  Index = index;
  TankIndex = tankIndex;
  _costVal = cost;
  _iconSprite = icon;
  _buyPopup = buyPopup;
  SetSprite(_icon, icon);
  // Must precede the unlocked() read below, or a free skin would be drawn with a star, a lock and
  // the price 0.
  if (cost == 0) setUnlocked(true);
  const bool chosen = index == tankSkinIndex;
  const bool owned = unlocked();
  // For example, the chosen skin shows just "In Use", an unowned skin costing 50 shows "50" with
  // star and lock, and an owned one that is not chosen shows none of the three.
  SetShown(_star, !chosen && !owned);
  SetShown(_lockIcon, !chosen && !owned);
  SetShown(_cost, chosen || !owned);
  SetText(_cost, chosen ? "In Use" : std::to_string(cost));
  SetSprite(_bg, chosen ? _selected : _disSelected);
}

void TankSkinObject::OnSkinPressed() {
  SoundController::PlaySound(AudioType::Click);
  if (unlocked()) {
    EventHandler::InvokeTankSkinChanged(Index);
    return;
  }
  BuyTankSkinScript* popup = _buyPopup.get();
  if (!popup) return;
  popup->gameObject().SetActive(true);
  // The callback holds a raw this, so this button must still exist when the popup calls it.
  popup->SetPanel(_iconSprite, std::to_string(_costVal),
                  [this](ui::Text* cost, engine::GameObject* lock, engine::GameObject* star, engine::GameObject* buy) {
                    Purchase(cost, lock, star, buy);
                  });
}

void TankSkinObject::Purchase(ui::Text* cost, engine::GameObject* lock, engine::GameObject* star,
                              engine::GameObject* buyButton) {
  // Stops a second press from paying twice, since the first purchase has already stored the
  // ownership.
  if (unlocked()) return;
  if (!Wallet::SpendStars(_costVal)) {
    Utils::ShowToast("Not Enough Stars", 0.5f);
    return;
  }
  setUnlocked(true);
  // These are the popup's own widgets, handed in by the callback, not this button's _lockIcon and
  // _star.
  SetShown(lock, false);
  SetShown(star, false);
  SetShown(buyButton, false);
  if (cost) cost->text = "In Use";
  EventHandler::InvokeStars(GameData::Stars());
  // The same event as picking an owned skin, so buying also selects it. Ownership is stored before
  // this, so a listener that redraws the buttons finds the skin owned.
  EventHandler::InvokeTankSkinChanged(Index);
  FirebaseEventHandler::Send(AnalyticsEvent::tank_skin_buy, AnalyticParameter::skin_index, Index);
}

}  // namespace game
