/*
 * Runs the garage page: the tank items, the buttons for the centred tank, its row of skins and the
 * upgrade panel. Awake fills _items, which OnEnable needs when it subscribes to the events and
 * calls TankMoved for the equipped tank. TankMoved sets _currentIndex, and the button and event
 * handlers then act on that tank. They write the store through TankItem or GameData, and the
 * controls are redrawn directly or by the event that follows.
 */
#include "game/progression/TankPanel.h"

#include <string>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/audio/SoundController.h"
#include "game/menus/MenuController.h"
#include "game/outcome/ScreenRefs.h"
#include "game/progression/BuyTankSkinScript.h"
#include "game/progression/ShopMenuScript.h"
#include "game/progression/TankDataScriptable.h"
#include "game/progression/TankItem.h"
#include "game/progression/TankKeys.h"
#include "game/progression/TankSkinData.h"
#include "game/progression/TankSkinObject.h"
#include "game/progression/UpgradeSpecialTank.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/Utils.h"
#include "render/SpriteAtlas.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

using screen_refs::SetShown;
using screen_refs::SetText;

namespace {

constexpr float kPanelFadeSeconds = 0.3f;

// The equip and upgrade buttons hold their label and badge under their first child.
engine::GameObject* ButtonPart(const engine::Ref<ui::Button>& button, size_t part) {
  // Part 0 is the label and part 1 the badge; a missing button or child gives null, which the
  // callers tolerate.
  ui::Button* b = button.get();
  engine::GameObject* inner = b ? b->gameObject().GetChild(0) : nullptr;
  return inner ? inner->GetChild(part) : nullptr;
}
void SetLabel(const engine::Ref<ui::Button>& button, const std::string& text) {
  if (engine::GameObject* label = ButtonPart(button, 0))
    if (auto* t = label->GetComponent<ui::Text>()) t->text = text;
}
void SetBadge(const engine::Ref<ui::Button>& button, bool shown) { SetShown(ButtonPart(button, 1), shown); }

void SetPulse(const engine::Ref<ui::Button>& button, bool on) {
  ui::Button* b = button.get();
  auto* rect = b ? b->gameObject().GetComponent<ui::RectTransform>() : nullptr;
  if (!rect) return;
  // The pulse loops forever, so the previous one is killed and the scale reset first. Otherwise
  // repeated calls would pile up tweens, and a stopped button could stay enlarged.
  engine::World::Current()->tweens().Kill(&rect->gameObject());
  rect->gameObject().transform().SetLocalScale({1, 1});
  if (on) ui::UITweens::DOScale(*rect, 1.06f, 0.45f).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
}

const std::vector<TankSkinData>& Skins() { return *TankSkinData::Shared(); }

}  // namespace

// The area is the parent of the skin buttons' container, so hiding it also hides anything placed
// around them.
engine::GameObject* TankPanel::SkinArea() const {
  engine::GameObject* parent = _tankSkinParent.get();
  engine::Transform* area = parent ? parent->transform().parent() : nullptr;
  return area ? &area->gameObject() : nullptr;
}

// Null before any tank is centred or when the index is outside _items, so callers test the result.
TankItem* TankPanel::CurrentItem() const {
  if (_currentIndex < 0 || static_cast<size_t>(_currentIndex) >= _items.size()) return nullptr;
  return _items[static_cast<size_t>(_currentIndex)].get();
}

void TankPanel::Awake() {
  std::vector<TankProperties>& tanks = TankDataScriptable::Shared()->Tanks;
  const std::vector<TankSkinData>& skins = Skins();
  for (size_t i = 0; i < tanks.size(); ++i) {
    engine::GameObject* go = world().Instantiate(_tankItemPrefab, _specialTankParent.get());
    TankItem* item = go ? go->GetComponent<TankItem>() : nullptr;
    if (!item) {
      engine::Log::Warning("tank item template \"{0}\" missing", _tankItemPrefab);
      return;
    }
    // Added for coming-soon tanks too, which keeps a position in _items equal to the tank's index
    // in the table.
    _items.emplace_back(item);
    // Tanks and skins are matched by position. A tank beyond the end of the skin table is shown as
    // coming soon instead of reading past it.
    if (tanks[i].Available && i < skins.size())
      item->SetTankItem(skins[i], tanks[i], static_cast<int32_t>(i));
    else
      item->SetTankForComingSoon(_comingSoonSprite);
  }
}

void TankPanel::OnEnable() {
  // Lets BackBtnPressed work again for this opening.
  _backPressed = false;
  EventHandler::TankMoved.Subscribe(this, &TankPanel::TankMoved);
  EventHandler::TankBought.Subscribe(this, &TankPanel::OnTankBought);
  EventHandler::TankSkinChanged.Subscribe(this, &TankPanel::OnTankSkinChanged);
  // The carousel centres the equipped tank when it opens; whichever of the two opens
  // first, both show the same tank.
  TankMoved(TankKeys::Bounded(GameData::TankIndex(), _items.size()));
}

// The listeners are not removed in OnDisable, so they are not added in OnEnable either: every
// reopening would add another set, and one press would act several times.
void TankPanel::Start() {
  if (ui::Button* b = _upgradeBtn.get()) b->onClick.AddListener([this] { UpgradeBtnOnClick(); });
  if (ui::Button* b = _buyBtn.get()) b->onClick.AddListener([this] { BuyPressed(); });
  if (ui::Button* b = _equipBtn.get()) b->onClick.AddListener([this] { EquipPressed(); });
}

// Mirrors the three subscriptions of OnEnable and hides both popups, so the page does not reopen
// with one of them showing.
void TankPanel::OnDisable() {
  EventHandler::TankMoved.Unsubscribe(this, &TankPanel::TankMoved);
  EventHandler::TankBought.Unsubscribe(this, &TankPanel::OnTankBought);
  EventHandler::TankSkinChanged.Unsubscribe(this, &TankPanel::OnTankSkinChanged);
  SetShown(_upgradeSpecialTank, false);
  SetShown(tankSkinObject, false);
  upgradePanelOpen = false;
  openByHome = false;
}

void TankPanel::ShowUpgradeButton(bool interactable, const char* label) {
  SetShown(_upgradeBtn, true);
  if (ui::Button* b = _upgradeBtn.get()) b->interactable = interactable;
  SetLabel(_upgradeBtn, label);
  // The badge follows interactable, so "UNAVAILABLE" appears without it.
  SetBadge(_upgradeBtn, interactable);
}

void TankPanel::SetEquipLook(bool equipped) {
  SetLabel(_equipBtn, equipped ? "EQUIPPED" : "EQUIP");
  SetBadge(_equipBtn, equipped);
  // Pulses only while the tank can still be equipped.
  SetPulse(_equipBtn, !equipped);
}

// Used for a tank that is already centred: the skin row is built from _currentIndex, not from an
// argument.
void TankPanel::ShowOwnedControls(bool equipped) {
  SetShown(_buyBtn, false);
  SetShown(_equipBtn, true);
  ShowUpgradeButton(true, "UPGRADE");
  SetEquipLook(equipped);
  SetShown(_unlockAtLevel, false);
  SetShown(SkinArea(), true);
  SetTankSkins(_currentIndex);
}

void TankPanel::TankMoved(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= _items.size()) return;
  TankItem* item = _items[static_cast<size_t>(index)].get();
  engine::GameObject* skinArea = SkinArea();
  // Set before any branch, since ShowOwnedControls and the button handlers depend on it. For a
  // coming-soon tank the handlers then find no tank data and do nothing.
  _currentIndex = index;
  const TankProperties* tank = item ? item->GetTankProp() : nullptr;
  if (!tank || !tank->Available) {
    SetShown(_buyBtn, false);
    SetShown(_equipBtn, false);
    ShowUpgradeButton(false, "UNAVAILABLE");
    SetShown(skinArea, false);
    SetShown(_unlockAtLevel, false);
    SetText(_Tankname, "COMING\nSOON");
    return;
  }
  SetText(_Tankname, tank->name);
  if (item->ItemUnlock()) {
    ShowOwnedControls(GameData::TankIndex() == index);
    return;
  }
  SetShown(_buyBtn, true);
  SetShown(_equipBtn, false);
  SetShown(_upgradeBtn, false);
  SetShown(skinArea, false);
  SetShown(_unlockAtLevel, true);
  // Uses the same comparison as BuyNewTank, so the text agrees with what a press does: for unlock
  // level 5, level 4 reads "UNLOCK AT LV.5" and level 5 reads "UNLOCK NOW".
  SetText(_unlockAtLevel, TankItem::PlayerLevel() < tank->UnlockLevel
                              ? "UNLOCK AT LV." + std::to_string(tank->UnlockLevel)
                              : std::string("UNLOCK NOW"));
}

void TankPanel::BuyPressed() {
  SoundController::PlaySound(AudioType::Click);
  // Nothing is redrawn here; a successful unlock raises the bought event, which leads to
  // OnTankBought.
  if (TankItem* item = CurrentItem()) item->BuyNewTank();
}

void TankPanel::OnTankBought() {
  const TankItem* item = CurrentItem();
  // Unlocking does not equip, hence false: the tank gets a pulsing "EQUIP" button.
  if (item && item->ItemUnlock()) ShowOwnedControls(false);
}

void TankPanel::EquipPressed() {
  TankItem* item = CurrentItem();
  const TankProperties* tank = item ? item->GetTankProp() : nullptr;
  // Pressing the button on the equipped tank stops here, so no second change event is raised.
  if (!tank || !tank->Available || !item->ItemUnlock() || GameData::TankIndex() == _currentIndex) return;
  // Tank and skin are both stored before the event, so a listener that reads GameData finds a
  // matching pair.
  GameData::SetTankIndex(_currentIndex);
  GameData::SetTankSkinIndex(item->SelectedSkinIndex());
  SetEquipLook(true);
  EventHandler::InvokeTankChange(GameData::TankSkinIndex());
}

void TankPanel::SetTankSkins(int32_t index) {
  engine::GameObject* parent = _tankSkinParent.get();
  if (!parent) return;
  // The old buttons go at the end of the frame; hidden now so only the new list shows.
  for (const auto& child : parent->children()) child->SetActive(false);
  Utils::DestroyObject(*parent);
  // Checked after the old buttons are cleared, so an index without skins leaves the row empty and
  // not filled with another tank's skins.
  if (index < 0 || static_cast<size_t>(index) >= Skins().size()) return;
  const TankItem* item = CurrentItem();
  const int32_t chosen = item ? item->SelectedSkinIndex() : 0;
  const std::vector<TankSkins>& skins = Skins()[static_cast<size_t>(index)].Skins;
  for (size_t s = 0; s < skins.size(); ++s) {
    engine::GameObject* go = world().Instantiate(_tankSkinPrefab, parent);
    TankSkinObject* skin = go ? go->GetComponent<TankSkinObject>() : nullptr;
    if (!skin) {
      engine::Log::Warning("skin button template \"{0}\" missing", _tankSkinPrefab);
      return;
    }
    // Numbered from 0 by skin position, giving "Skin0Button", "Skin1Button" and so on.
    go->SetName("Skin" + std::to_string(s) + "Button");
    skin->SetTankSkin(static_cast<int32_t>(s), chosen, index, render::SpriteAtlas::Default().Find(skins[s].ShopIcon),
                      skins[s].Cost, _buyTankSkinPanel.get());
  }
}

void TankPanel::OnTankSkinChanged(int32_t skin) {
  TankItem* item = CurrentItem();
  if (!item || !item->GetTankProp()) return;
  // The global skin index belongs to the equipped tank. For another tank only its own choice is
  // saved, and EquipPressed applies it later.
  if (GameData::TankIndex() == _currentIndex) {
    GameData::SetTankSkinIndex(skin);
    EventHandler::InvokeTankChange(GameData::TankSkinIndex());
  }
  // Has to come before the rebuild, because SetTankSkins reads the chosen skin back from the
  // store.
  item->UpdateTankSkin(skin);
  SetTankSkins(_currentIndex);
}

void TankPanel::FadeUpgradePanel(float to, std::function<void()> done) {
  ui::CanvasGroup* panel = _upgradeSpecialTank.get();
  if (!panel) {
    // Without a panel there is nothing to fade, but the callback still runs so that the caller's
    // closing steps take place.
    if (done) done();
    return;
  }
  // Held until the fade completes; meanwhile UpgradeBtnOnClick and BackBtnOnPressed ignore
  // presses.
  _animRunning = true;
  ui::UITweens::DOFade(*panel, to, kPanelFadeSeconds).SetUpdate(true).OnComplete([this, done = std::move(done)] {
    _animRunning = false;
    if (done) done();
  });
}

// Takes the starting opacity: 0 when a fade-in follows, 1 to appear at once. Returns null when
// there is no panel to fade.
ui::CanvasGroup* TankPanel::ShowUpgradePanel(float alpha) {
  upgradePanelOpen = true;
  ui::CanvasGroup* panel = _upgradeSpecialTank.get();
  if (!panel) return nullptr;
  // Filled before it shows, so its opening reads the centred tank's level.
  if (auto* special = panel->gameObject().GetComponent<UpgradeSpecialTank>()) {
    TankItem* item = CurrentItem();
    const ui::Image* picture = item ? item->_tankImage.get() : nullptr;
    // Item and picture may be missing; an absent picture is passed as an empty sprite.
    special->SetUpgradeSpecialTank(item, picture ? picture->sprite : render::Sprite{}, _currentIndex);
  }
  panel->gameObject().SetActive(true);
  panel->alpha = alpha;
  return panel;
}

void TankPanel::UpgradeBtnOnClick() {
  if (_animRunning) return;
  if (ShowUpgradePanel(0)) FadeUpgradePanel(1, nullptr);
}

void TankPanel::OpenUpgradeBtnDirectly() {
  ShowUpgradePanel(1);
  // Stays set until OnDisable clears it.
  openByHome = true;
}

void TankPanel::UpgradeBackBtnOnPressed() {
  SoundController::PlaySound(AudioType::Click);
  // The panel is hidden in the callback, since hiding it at the start would leave no fade to see.
  FadeUpgradePanel(0, [this] {
    SetShown(_upgradeSpecialTank, false);
    upgradePanelOpen = false;
  });
}

void TankPanel::BackBtnOnPressed() {
  if (_animRunning) return;
  // The content vanishes at once and fades back in only after the panel has faded out, so the two
  // fades run one after the other.
  if (ui::CanvasGroup* content = _contentHolder.get()) content->alpha = 0;
  FadeUpgradePanel(0, [this] {
    SetShown(_upgradeSpecialTank, false);
    upgradePanelOpen = false;
    if (ui::CanvasGroup* content = _contentHolder.get())
      ui::UITweens::DOFade(*content, 1, kPanelFadeSeconds).SetUpdate(true);
    SoundController::PlaySound(AudioType::Click);
  });
}

void TankPanel::CloseWithoutAnim() {
  SetShown(_upgradeSpecialTank, false);
  upgradePanelOpen = false;
  // Restores full opacity directly, because BackBtnOnPressed sets it to 0 and relies on a later
  // fade to bring it back.
  if (ui::CanvasGroup* content = _contentHolder.get()) content->alpha = 1;
}

void TankPanel::BackBtnPressed() {
  // Accepts one press per opening, so a quick second press cannot run CloseTop again.
  if (_backPressed) return;
  _backPressed = true;
  MenuController::CloseTop();
  ShopMenuScript::ResumeAfterClose();
  SoundController::PlaySound(AudioType::Click);
}

}  // namespace game
