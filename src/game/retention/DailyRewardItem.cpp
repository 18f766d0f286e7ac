/*
 * Handles the press on one calendar card and pays out its reward. The popup fills the card's
 * public fields and puts it in one of three looks; IsActive, set by those looks, decides whether a
 * press claims or only tells the player how long to wait. A claim runs through Refresh, which
 * announces the reward, advances the claimed-day count, restarts the daily timer and then grants
 * from dailyRewardInfo. The card therefore has to be set up before it can be claimed.
 */
#include "game/retention/DailyRewardItem.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "game/audio/SoundController.h"
#include "game/menus/Timer.h"
#include "game/progression/TankDataScriptable.h"
#include "game/progression/TankKeys.h"
#include "game/progression/TankSkinData.h"
#include "game/retention/DailyRewardPopUp.h"
#include "game/retention/ScaleAnimationDailyReward.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/Utils.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace game {

namespace {

// A document's amount: negative counts as nothing.
int32_t Amount(int32_t value) { return std::max(0, value); }

// A negative amount adds nothing, and a sum past the int32_t maximum stays at the maximum instead
// of wrapping to a negative balance.
void Add(int32_t (*get)(), void (*set)(int32_t), int32_t amount) { set(engine::SaturatingAdd(get(), Amount(amount))); }

// A tank day equips the tank with the skin last chosen for it.
void Equip(int32_t tankIndex) {
  // Needs an index inside the tank table, as Tanks is read below without a bounds test. The
  // popup's SetupCard ensures this by turning a tank day with any other index into shields.
  GameData::SetTankIndex(tankIndex);
  const auto tanks = TankDataScriptable::Shared();
  const auto skins = TankSkinData::Shared();
  const size_t index = static_cast<size_t>(tankIndex);
  // The skin table may be shorter than the tank table; a tank without an entry counts as having no
  // skins.
  const size_t skinCount = index < skins->size() ? (*skins)[index].Skins.size() : 0;
  GameData::SetTankSkinIndex(
      TankKeys::Bounded(GameData::GetInt(TankKeys::ChosenSkin(tanks->Tanks[index].name, tankIndex)), skinCount));
}

}  // namespace

void DailyRewardItem::Awake() {
  if (ui::Button* b = claim.get()) {
    engine::Ref<DailyRewardItem> self(this);
    b->onClick.AddListener([self] {
      if (self) self->ClaimBtnPressed();
    });
  }
}

void DailyRewardItem::ClaimBtnPressed() {
  SoundController::PlaySound(AudioType::Click);
  if (IsActive) {
    Refresh();
    return;
  }
  // Reached from a card that is not claimable. If a reward is already due, there is no wait to
  // report, so the press ends with the click sound.
  if (Timer::IsFreeAvailable(DailyRewardPopUp::LastDailyRewardTime)) return;
  const std::array<std::string, 4> left =
      Timer::GetTimeInNumberFormat(Timer::RemindingTimeSpan(DailyRewardPopUp::LastDailyRewardTime));
  Utils::ShowToast("Next reward in " + left[1] + " : Hrs " + left[2] + " : Min", 0.5f);
}

void DailyRewardItem::Refresh() {
  // Cleared before anything else, so a further press during the claim takes the waiting branch and
  // cannot grant twice.
  IsActive = false;
  if (ui::Button* b = claim.get()) b->interactable = false;
  EventHandler::InvokeDailyRewardCollected(rewardName, rewardIcon, rewardAmount);
  GameData::SetDailyRewardDaysClaimed(engine::SaturatingAdd(GameData::DailyRewardDaysClaimed(), 1));
  ShowClaimed();
  DailyRewardPopUp::AddDailyTime();
  Grant();
}

void DailyRewardItem::Grant() const {
  switch (type) {
    case DailyRewardType::STAR:
      Add(&GameData::Stars, &GameData::SetStars, dailyRewardInfo.rewardStar);
      // Listeners get the new total read back from the store, not the amount added.
      EventHandler::InvokeStars(GameData::Stars());
      return;
    case DailyRewardType::TANK: Equip(dailyRewardInfo.rewardTank); return;
    case DailyRewardType::MULTIBULLET:
      Add(&GameData::BulletPowerupCount, &GameData::SetBulletPowerupCount, dailyRewardInfo.multiBullet);
      return;
    case DailyRewardType::FREEZE:
      Add(&GameData::FreezePowerupCount, &GameData::SetFreezePowerupCount, dailyRewardInfo.freeze);
      return;
    case DailyRewardType::SHIELD:
      Add(&GameData::ShieldPowerupCount, &GameData::SetShieldPowerupCount, dailyRewardInfo.shield);
      return;
  }
}

void DailyRewardItem::ShowClaimed() {
  IsActive = false;
  if (ui::Image* o = ClaimedOverlay.get()) o->gameObject().SetActive(true);
  if (engine::GameObject* g = glint.get()) g->SetActive(false);
  if (ScaleAnimationDailyReward* a = scaleAnim1.get()) a->SetEnabled(false);
  if (ScaleAnimationDailyReward* a = scaleAnim2.get()) a->SetEnabled(false);
}

void DailyRewardItem::ShowClaimable() {
  IsActive = true;
  if (ui::Image* o = ClaimedOverlay.get()) o->gameObject().SetActive(false);
  if (engine::GameObject* g = glint.get()) g->SetActive(true);
  if (ScaleAnimationDailyReward* a = scaleAnim1.get()) a->SetEnabled(true);
  if (ScaleAnimationDailyReward* a = scaleAnim2.get()) a->SetEnabled(false);
}

void DailyRewardItem::ShowUpcoming() {
  IsActive = false;
  if (ui::Image* o = ClaimedOverlay.get()) o->gameObject().SetActive(false);
  if (engine::GameObject* g = glint.get()) g->SetActive(false);
  if (ScaleAnimationDailyReward* a = scaleAnim1.get()) a->SetEnabled(false);
  // scaleAnim1 and scaleAnim2 are switched as a pair, so no look leaves both running.
  if (ScaleAnimationDailyReward* a = scaleAnim2.get()) a->SetEnabled(true);
}

}  // namespace game
