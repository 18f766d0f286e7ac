/*
 * Runs the battleground theme shop. OnEnable shows the star balance, locks the back button briefly
 * and builds a new grid from ShopData; OnDisable undoes the subscriptions and stops the
 * coroutines. Clicks on items arrive through EventHandler::OnThemeItemClick, which leads to
 * payment, selection, a refresh of the items and the change of background. A theme's index in the
 * loaded data serves as its id throughout, from the item's setup to the analytics event.
 */
#include "game/progression/BattleShopScript.h"

#include <array>
#include <string>

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/menus/MenuController.h"
#include "game/menus/Toast.h"
#include "game/outcome/ScreenRefs.h"
#include "game/outcome/Wallet.h"
#include "game/progression/ShopMenuScript.h"
#include "game/progression/ShopPrefabScript.h"
#include "game/progression/ThemeShopItem.h"
#include "game/retention/DailyTaskMenu.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/LevelBackgroundManager.h"
#include "game/session/Utils.h"
#include "ui/Button.h"
#include "ui/GridLayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

namespace {

constexpr float kBackLockSeconds = 0.4f;
// Serves as both the length of one item's growth and the delay between items: the third item
// starts at 0.6 s and is full size at 0.9 s.
constexpr float kEntranceStep = 0.3f;
constexpr engine::Vec2 kSpacing{130, 137.8f};
constexpr float kBalancePadding = 113;

// Indexed by theme id, so the order must follow the theme data. An id past the end sends no event.
constexpr std::array<AnalyticsEvent, 11> kThemeEvents{
    AnalyticsEvent::theme_mountain_scene, AnalyticsEvent::theme_horror2,   AnalyticsEvent::theme_horror1,
    AnalyticsEvent::theme_classic1,       AnalyticsEvent::theme_classic2,  AnalyticsEvent::theme_snow1,
    AnalyticsEvent::theme_snow2,          AnalyticsEvent::theme_volcanoes, AnalyticsEvent::theme_china,
    AnalyticsEvent::theme_night_lanterns, AnalyticsEvent::theme_classic_city,
};

LevelBackgroundManager* Backgrounds() {
  return GameManager::Instance ? GameManager::Instance->_levelBackgroundManager.get() : nullptr;
}

// A theme whose id names no background keeps its place in the grid but cannot be chosen.
bool Selectable(int32_t id) {
  const LevelBackgroundManager* backgrounds = Backgrounds();
  // With no background manager to ask, any id that is not negative is accepted.
  return backgrounds ? backgrounds->HasLevel(id) : id >= 0;
}

}  // namespace

void BattleShopScript::Start() {
  // Added in Start, not in OnEnable, so reopening the shop does not stack a second listener on the
  // button.
  if (ui::Button* b = backBtn.get()) b->onClick.AddListener([this] { BackBtnPressed(); });
}

void BattleShopScript::OnEnable() {
  _backPressed = false;
  ShowStars(GameData::Stars());
  // Must come before the coroutine below, which unlocks the button after 0.4 s of real time, even
  // while the game is paused.
  if (ui::Button* b = backBtn.get()) b->interactable = false;
  StartCoroutine(EnableBackLater());
  EventHandler::UpdateStars.Subscribe(this, &BattleShopScript::ShowStars);
  EventHandler::OnThemeItemClick.Subscribe(this, &BattleShopScript::OnThemeItemClick);
  // The grid is rebuilt on each opening, so it reflects the data as it is now.
  BuildGrid();
}

void BattleShopScript::OnDisable() {
  if (Toast* toast = Toast::instance()) toast->ClearAllToasts();
  // Ends a pending back unlock or balance resize, so neither acts on a closed screen.
  StopAllCoroutines();
  EventHandler::UpdateStars.Unsubscribe(this, &BattleShopScript::ShowStars);
  EventHandler::OnThemeItemClick.Unsubscribe(this, &BattleShopScript::OnThemeItemClick);
}

engine::Coroutine BattleShopScript::EnableBackLater() {
  co_await engine::WaitForSecondsRealtime(kBackLockSeconds);
  // A press already taken keeps the button locked.
  if (ui::Button* b = backBtn.get()) b->interactable = !_backPressed;
}

void BattleShopScript::ShowStars(int32_t balance) {
  screen_refs::SetText(StarsTxt, Utils::ConvertNumber(balance));
  StartCoroutine(WidenBalance());
}

engine::Coroutine BattleShopScript::WidenBalance() {
  // Waits until the frame's end, so the width is measured after the new text has been set and laid
  // out.
  co_await engine::WaitForEndOfFrame();
  ui::Text* text = StarsTxt.get();
  engine::Transform* parent = text ? text->gameObject().transform().parent() : nullptr;
  auto* rect = parent ? parent->gameObject().GetComponent<ui::RectTransform>() : nullptr;
  // The text's parent is resized to fit the number: a preferred width of 60 gives 173.
  if (rect) rect->sizeDelta.x = text->preferredWidth() + kBalancePadding;
}

void BattleShopScript::BuildGrid() {
  if (ShopPrefabScript* old = themesParent.get()) {
    // Destruction is deferred, so the old grid is hidden first and does not show beside the new
    // one.
    old->gameObject().SetActive(false);
    world().Destroy(&old->gameObject());
  }
  // Cleared before the early returns below, so a failed build leaves no reference to the grid
  // being destroyed.
  themesParent.reset();
  _shopData = ShopData::Load();
  _themeData = _shopData.themeData;
  engine::GameObject* holder = world().Instantiate(_shopScrollPrefab, shopContent.get());
  ShopPrefabScript* grid = holder ? holder->GetComponent<ShopPrefabScript>() : nullptr;
  if (!grid) {
    engine::Log::Warning("theme grid template \"{0}\" missing", _shopScrollPrefab);
    return;
  }
  themesParent = grid;
  grid->SetChildSize(vec);
  grid->SetSpacing(kSpacing.x, kSpacing.y);
  for (size_t i = 0; i < _themeData.size(); ++i) {
    // The same template serves every item, so a missing one ends the build at the first failure.
    engine::GameObject* go = world().Instantiate(_themeShopItem);
    ThemeShopItem* item = go ? go->GetComponent<ThemeShopItem>() : nullptr;
    if (!item) {
      engine::Log::Warning("theme item template \"{0}\" missing", _themeShopItem);
      return;
    }
    if (auto* rect = go->GetComponent<ui::RectTransform>()) {
      // Starts at zero so the item stays invisible until its delayed growth begins. The tween runs
      // in real time, as the shop can be open during a pause.
      go->transform().SetLocalScale({0, 0});
      ui::UITweens::DOScale(*rect, 1, kEntranceStep).SetDelay(kEntranceStep * static_cast<float>(i)).SetUpdate(true);
    }
    go->SetName("Theme" + std::to_string(i) + "Button");
    item->SetupThemeItem(static_cast<int32_t>(i), _themeData[i], _shopData.defaultThemeID);
    grid->AddChildItems(*go);
  }
  holder->SetAsFirstSibling();
  // Needs the items in place, so it follows the loop.
  grid->SetActiveThemeInChildren();
}

// Collects the items from the grid's children on each call instead of keeping a list. The pointers
// are good only until the next BuildGrid, and the list is empty when there is no grid.
std::vector<ThemeShopItem*> BattleShopScript::Items() const {
  std::vector<ThemeShopItem*> items;
  const ShopPrefabScript* grid = themesParent.get();
  const ui::GridLayoutGroup* layout = grid ? grid->_contentParent.get() : nullptr;
  if (!layout) return items;
  const engine::GameObject& content = layout->gameObject();
  for (size_t i = 0; i < content.childCount(); ++i)
    if (ThemeShopItem* item = content.GetChild(i)->GetComponent<ThemeShopItem>()) items.push_back(item);
  return items;
}

void BattleShopScript::OnThemeItemClick(int32_t id, ThemeShopItem* item) {
  if (!item || !Selectable(id)) return;
  const bool owned = item->ItemUnlock();
  if (!owned) {
    // Payment comes before any change of state, so a refused purchase leaves selection and
    // ownership as they were. An owned theme skips this step.
    if (!Wallet::SpendStars(item->GetStars())) {
      Utils::ShowToast("not enough stars", 0.5f);
      return;
    }
    if (!GameData::UpgradeTutorialShownLevelComplete()) GameData::SetUpgradeTutorialShownLevelComplete(true);
  }
  // Compared before the selection is overwritten below; otherwise the ids would always match and
  // the daily task would never advance. Choosing the current theme again does not count.
  if (id != GameData::SelectedTheme())
    if (MenuController* mc = MenuController::Instance())
      if (auto* tasks = mc->GetMenuAs<DailyTaskMenu>(MenuType::DailyTask)) tasks->UpdateTask(TaskIds::USE_X_BATTLEGROUNDS);
  GameData::SetSelectedTheme(id);
  item->SetItemUnlock(true);
  // All items are refreshed, since the one selected before must lose its mark too.
  for (ThemeShopItem* each : Items()) {
    each->UpdateSelectedItem();
    each->UpdateUnlockItem();
  }
  // This screen's own ShowStars is subscribed to the event, so the balance shown here is updated
  // by the same call.
  EventHandler::InvokeStars(GameData::Stars());
  if (LevelBackgroundManager* backgrounds = Backgrounds()) backgrounds->SetActiveLevel(id);
  // The sign is tested first because a negative id cast to size_t would become a huge index.
  if (id >= 0 && static_cast<size_t>(id) < kThemeEvents.size())
    FirebaseEventHandler::Send(kThemeEvents[static_cast<size_t>(id)], AnalyticParameter::battleground_index, id);
}

void BattleShopScript::BackBtnPressed() {
  // Guards against a second press closing another menu as well; OnEnable clears the flag for the
  // next visit.
  if (_backPressed) return;
  _backPressed = true;
  if (ui::Button* b = backBtn.get()) b->interactable = false;
  MenuController::CloseTop();
  ShopMenuScript::ResumeIfPaused();
}

}  // namespace game
