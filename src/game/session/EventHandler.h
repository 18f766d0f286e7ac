/*
 * Gives the program one static event per kind of news, with a thin static wrapper to raise it. A
 * sender calls the wrapper, which passes its arguments on unchanged; the handlers have finished by
 * the time it returns. The wrappers add no checks and keep no state, so the subscriber lists
 * inside the events are what is shared. Some wrappers carry a different name from their event, so
 * follow the body when tracing a raise.
 */
#pragma once
// The process-wide event bus. Screens and gameplay objects subscribe while enabled and
// unsubscribe when disabled, with the same handler:
//
//   void OnEnable() override { EventHandler::UpdateStars.Subscribe(this, &MainMenu::OnStars); }
//   void OnDisable() override { EventHandler::UpdateStars.Unsubscribe(this, &MainMenu::OnStars); }
//   ...
//   EventHandler::InvokeStars(GameData::Stars());
//
// Rules (see GameEvent): synchronous, subscription order, snapshot at the start of a
// raise, duplicates run twice, a destroyed subscriber is skipped and dropped.
// The item payloads are the clicked scene items themselves (may be null).
#include <cstdint>
#include <string>

#include "game/session/GameEvent.h"

namespace game {

// The item events carry only pointers, so forward declarations are enough and the shop headers
// stay out.
class TankItem;
class ThemeShopItem;
class StarShopItem;

class EventHandler {
 public:
  // Inline statics need no definition in a .cpp file and give the whole program a single copy.
  static inline GameEvent<> UpdateLevelScore;
  static inline GameEvent<bool> StartGameCalled;
  static inline GameEvent<bool> BossLevelStarted;
  static inline GameEvent<int32_t> UpdateStars;
  static inline GameEvent<int32_t> UpdateMedals;
  static inline GameEvent<int32_t> UpdateLives;
  static inline GameEvent<int32_t> TankChanged;
  static inline GameEvent<int32_t> TankSkinChanged;
  static inline GameEvent<int32_t> TankMoved;
  // A handler must be a void member function with exactly these parameter types. The event does
  // not keep the item alive, so a handler should not hold the bare pointer for later.
  static inline GameEvent<int32_t, TankItem*> OnTankItemClick;
  static inline GameEvent<int32_t, ThemeShopItem*> OnThemeItemClick;
  static inline GameEvent<int32_t, StarShopItem*> OnStarItemClick;
  static inline GameEvent<bool> RewardCollect;
  // GameManager listens here and rereads its powerup durations on either value.
  static inline GameEvent<bool> PauseAction;
  static inline GameEvent<bool> SettingOpenAction;
  // Reward name, sprite name, amount.
  static inline GameEvent<const std::string&, const std::string&, int32_t> DailyRewardClaimed;
  static inline GameEvent<> MedalFromAdRewarded;
  static inline GameEvent<> UpgradeByAd;
  static inline GameEvent<> PowerupByAd;
  // Raised through InvokeBossDefeatSeqRunning.
  static inline GameEvent<bool> WinSeqStarted;
  static inline GameEvent<> TankBought;
  static inline GameEvent<> RevivePerformed;
  static inline GameEvent<> UpgradePerformed;
  static inline GameEvent<> TouchPressed;
  static inline GameEvent<> PowerupUsed;
  static inline GameEvent<int32_t> CallFunctions;

  static void InvokeUpdateLevelScore() { UpdateLevelScore.Invoke(); }
  static void InvokeStartGameCalled(bool started) { StartGameCalled.Invoke(started); }
  static void InvokeBossLevelStarted(bool started) { BossLevelStarted.Invoke(started); }
  // The caller supplies the number; nothing here reads the store, so write the new balance before
  // raising.
  static void InvokeStars(int32_t balance) { UpdateStars.Invoke(balance); }
  static void InvokeMedals(int32_t balance) { UpdateMedals.Invoke(balance); }
  static void InvokeLives(int32_t lives) { UpdateLives.Invoke(lives); }
  // Skin and tank indices are both plain int32_t, so the compiler will not notice when one is
  // passed for the other.
  static void InvokeTankChange(int32_t skinIndex) { TankChanged.Invoke(skinIndex); }
  static void InvokeTankSkinChanged(int32_t skinIndex) { TankSkinChanged.Invoke(skinIndex); }
  static void InvokeTankMoved(int32_t tankIndex) { TankMoved.Invoke(tankIndex); }
  static void InvokeTankItemClick(int32_t index, TankItem* item) { OnTankItemClick.Invoke(index, item); }
  static void InvokeThemeItemClick(int32_t themeId, ThemeShopItem* item) { OnThemeItemClick.Invoke(themeId, item); }
  static void InvokeStarItemClick(int32_t index, StarShopItem* item) { OnStarItemClick.Invoke(index, item); }
  static void InvokeRewardCollect(bool collected) { RewardCollect.Invoke(collected); }
  static void InvokePauseAction(bool paused) { PauseAction.Invoke(paused); }
  static void InvokeSettingOpenAction(bool open) { SettingOpenAction.Invoke(open); }
  // The strings travel by reference and need to last only for this call; a handler that wants them
  // later must copy them.
  static void InvokeDailyRewardCollected(const std::string& name, const std::string& sprite, int32_t amount) {
    DailyRewardClaimed.Invoke(name, sprite, amount);
  }
  static void InvokeMedalCollectedFromAd() { MedalFromAdRewarded.Invoke(); }
  static void InvokeUpgradeByAd() { UpgradeByAd.Invoke(); }
  static void InvokePowerupByAd() { PowerupByAd.Invoke(); }
  static void InvokeBossDefeatSeqRunning(bool running) { WinSeqStarted.Invoke(running); }
  static void InvokeNewTankBought() { TankBought.Invoke(); }
  static void InvokeRevivePerformed() { RevivePerformed.Invoke(); }
  static void InvokeUpgradePerformed() { UpgradePerformed.Invoke(); }
  static void InvokeTouchPressed() { TouchPressed.Invoke(); }
  static void InvokePowerupUsed() { PowerupUsed.Invoke(); }
  static void InvokeCallFunction(int32_t step) { CallFunctions.Invoke(step); }
};

}  // namespace game
