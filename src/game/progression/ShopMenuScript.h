#pragma once
// The shop screen (MenuType::Shop): three pages side by side, TANKS (the garage),
// UPGRADE (the stat upgrade rows) and SHOP (star offers paid by rewarded ads), under
// the star and medal balances. The opener picks the first page through OpeningIndex; a
// negative index (the old revive screen) shows page |i| with the no-ad back button, and
// leaving then keeps the game paused for the screen below.
#include <cstdint>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "game/menus/Menu.h"
#include "game/progression/StarData.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace game {

class ShopHorizontalScroll;
class StarShopItem;
class TankPanel;

class ShopMenuScript : public Menu {
 public:
  static inline int32_t OpeningIndex = 0;

  engine::Ref<ui::Text> StarsTxt, MedalTxt;
  engine::Ref<ui::Button> backBtn, noAdBackBtn;
  engine::Ref<TankPanel> tankPanel;
  std::vector<StarData> _starData;
  std::vector<engine::Ref<StarShopItem>> _starItemList;
  int32_t _currentIndex = -1;
  engine::Ref<StarShopItem> _currentStarItem;
  bool _updateCoinSizeRunning = false;
  engine::Ref<ShopHorizontalScroll> _shopScroll;

  // Opens the shop on `page` (see OpeningIndex).
  static void Open(int32_t page);
  // Time back to 1 and PauseAction(false) when the game is paused.
  static void ResumeIfPaused();
  // After leaving the shop: ResumeIfPaused unless the opener keeps the game paused.
  static void ResumeAfterClose();

  void BackBtnPressed();
  // Adds the stars at once; the balance shown counts toward the new value by 1 every
  // 0.01 s of real time, then UpdateStars is raised (also when the shop closes first).
  void StartReward(int32_t stars);
  bool CountingUp() const { return _countingUp; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowStars(int32_t balance);
  void ShowMedals(int32_t balance);
  void OnStarItemClick(int32_t index, StarShopItem* item);
  void OnRewardCollect(bool completed);
  void FinishCountUp();
  engine::Coroutine CountUp(int32_t from, int32_t to);
  engine::Coroutine PauseAtEndOfFrame();

  bool _countingUp = false;
  engine::CoroutineHandle _countUp{};
};

}  // namespace game
