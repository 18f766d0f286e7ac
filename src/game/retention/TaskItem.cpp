/*
 * Runs a task card's button from integers in GameData: a press compares the task's counter with
 * its target, then checks the claim flag. Both are read afresh at each call, so the card caches
 * neither. Unfinished and claimable presses go to DailyTaskUtils, with false or true.
 */
#include "game/retention/TaskItem.h"

#include "engine/GameObject.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/audio/SoundController.h"
#include "game/retention/DailyTaskMenu.h"
#include "game/retention/DailyTaskUtils.h"
#include "game/retention/ScaleAnimationDailyReward.h"
#include "game/session/GameData.h"
#include "game/session/Utils.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

namespace {

// A missing button, child or text component leaves the label as it was.
void Label(const engine::Ref<ui::Button>& button, const char* text) {
  ui::Button* b = button.get();
  engine::GameObject* first = b ? b->gameObject().GetChild(0) : nullptr;
  if (ui::Text* t = first ? first->GetComponent<ui::Text>() : nullptr) t->text = text;
}

}  // namespace

void TaskItem::Awake() {
  engine::Ref<TaskItem> self(this);
  if (ui::Button* b = itemBtn.get())
    b->onClick.AddListener([self] {
      // The Ref is tested because the card may be gone when the press arrives.
      if (self) self->OnClick();
    });
}

int32_t TaskItem::Counter() const { return GameData::GetInt(DailyTaskMenu::CounterKey(dailyTaskItem.taskId)); }

// At or past the target: a counter above it (raised elsewhere) is complete too.
bool TaskItem::Complete() const { return Counter() >= dailyTaskItem.taskCount; }

bool TaskItem::Claimed() const { return GameData::GetInt(DailyTaskMenu::ClaimedKey(dailyTaskItem.taskId)) == 1; }

void TaskItem::SetTaskForUnlocked() {
  Label(itemBtn, "CLAIM");
  if (ui::Image* bg = coinCountBg.get()) bg->color = completedRewardBg;
  if (ui::RectTransform* o = _claimedOverlay.get()) o->gameObject().SetActive(false);
}

void TaskItem::SetTaskForClaimed() {
  if (ui::Image* bg = coinCountBg.get()) bg->color = claimedRewardBg;
  Label(itemBtn, "CLAIMED");
  if (ui::Button* b = itemBtn.get()) b->interactable = false;
  if (ui::RectTransform* o = _claimedOverlay.get()) o->gameObject().SetActive(true);
  // Stopping the pulse also returns its element to the rest scale.
  if (ScaleAnimationDailyReward* pulse = _scaleAnim.get()) pulse->SetEnabled(false);
}

void TaskItem::OnClick() {
  // With a target of 3, a counter of 2 takes this branch; 3 or 5 goes on to the claim check.
  if (!Complete()) {
    DailyTaskUtils::InvokeOnItemClick(this, false);
  } else if (Claimed()) {
    Utils::ShowToast("already claimed!", 0.5f);
  } else {
    if (ui::Button* b = itemBtn.get()) b->interactable = false;
    DailyTaskUtils::InvokeOnItemClick(this, true);
    // Claimed() tests for this stored 1, so a later press gets the toast instead of a second
    // claim.
    GameData::SetInt(DailyTaskMenu::ClaimedKey(dailyTaskItem.taskId), 1);
    SetTaskForClaimed();
    FirebaseEventHandler::Send(AnalyticsEvent::task_claim);
  }
  SoundController::PlaySound(AudioType::Click);
}

}  // namespace game
