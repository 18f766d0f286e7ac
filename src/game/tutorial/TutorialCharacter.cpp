/*
 * Plays queued tutorial lines one after another in a speech box. The Show methods fill the queue,
 * bring the character and box in, and start RunQueue, which types a line, lets it stay and then
 * runs its action. Skipping only sets a flag that this loop polls. Enable the object before
 * calling a Show method, because OnEnable empties the queue and puts the character back off
 * screen.
 */
#include "game/tutorial/TutorialCharacter.h"

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/audio/SoundController.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

namespace {

void SetScale(ui::RectTransform* rect, float s) {
  if (rect) rect->transform().SetLocalScale({s, s});
}

engine::Tween ScaleTo(ui::RectTransform& rect, float s, float duration) {
  return engine::Tweens().DOScale(rect.transform(), s, duration).SetUpdate(true);
}

}  // namespace

void TutorialCharacter::OnEnable() {
  if (ui::RectTransform* self = rct.get()) self->anchoredPosition = {kHiddenX, kY};
  SetScale(_messageRect.get(), 0);
  SetScale(_skipBtn.get(), 0);
  messageData.clear();
  skipPressed = false;
  _talking = false;
}

void TutorialCharacter::OnDisable() {
  for (ui::RectTransform* rect : {rct.get(), _messageRect.get(), _skipBtn.get()}) {
    if (!rect) continue;
    // The slide is filed under the rect and the scaling under its transform, so both have to be
    // killed.
    engine::Tweens().Kill(rect);
    engine::Tweens().Kill(rect->transform());
  }
  _talking = false;
}

void TutorialCharacter::Queue(std::initializer_list<MessageData> lines) {
  for (const MessageData& line : lines) messageData.push_back(line);
}

void TutorialCharacter::SlideIn() {
  ui::RectTransform* self = rct.get();
  if (!self) return;
  engine::Tweens()
      .To<float>(
          self, [self] { return self->anchoredPosition.x; }, [self](float x) { self->anchoredPosition.x = x; }, 0.0f,
          kSlideIn)
      .SetUpdate(true);
}

void TutorialCharacter::Pop(bool skipButton) {
  if (ui::RectTransform* skip = _skipBtn.get()) {
    skip->gameObject().SetActive(skipButton);
    if (skipButton) ScaleTo(*skip, 1, kPop).SetEase(engine::Ease::OutBack);
  }
  if (ui::RectTransform* box = _messageRect.get()) ScaleTo(*box, 1, kPop).SetEase(engine::Ease::OutBack);
}

void TutorialCharacter::Begin(bool skipButton) {
  SlideIn();
  Pop(skipButton);
  StartCoroutine(RunQueue());
}

void TutorialCharacter::ShowIntroMessage(Action afterLast) {
  Queue({{"HELLO WARRIOR! THE BATTLEFIELD AWAITS", 4, {}},
         {"OUR BASE HAS BEEN INVADED!", 4, {}},
         {"TAP ON THE ATTACK BUTTON TO START THE GAME", 4, std::move(afterLast)}});
  Begin(true);
}

void TutorialCharacter::ShowMovementMessage() {
  if (ui::Text* text = _messagetext.get()) text->text.clear();
  // Drops the lines still waiting, and their actions never run. A line being typed has already
  // left the queue and carries on.
  messageData.clear();
  Queue({{"MOVE THE TANK WITH YOUR FINGER", 0.8f, {}}});
  Begin(false);
}

// The character is already on screen after the movement line: only the box and the
// skip button pop again.
void TutorialCharacter::ShowAfterMovementMessage(Action afterLast) {
  Queue({{"GREAT WORK", 1, {}}, {"SHOT DOWN ALL THE BOMBS", 3, std::move(afterLast)}});
  Pop(true);
  if (gameObject().activeInHierarchy()) StartCoroutine(RunQueue());
}

void TutorialCharacter::ShowUpgradeMessage(Action afterLast) {
  Queue({{"TIME TO BOOST THE TANK'S STRENGTH", 2, {}}, {"CLICK HERE TO UPGRADE THE TANK", 2, std::move(afterLast)}});
  Begin(true);
}

void TutorialCharacter::ShowPowerupMessage(Action afterLast) {
  if (ui::Text* text = _messagetext.get()) text->text.clear();
  messageData.clear();
  Queue({{"USE THESE POWERUPS IN THE WAR", 4, std::move(afterLast)}});
  Begin(true);
}

engine::Coroutine TutorialCharacter::RunQueue() {
  // A second series queued while one plays is taken by the running loop.
  if (_talking) co_return;
  _talking = true;
  while (!messageData.empty()) {
    // Moved out before the pop, so the line outlives its queue entry even if its action queues or
    // clears lines.
    MessageData line = std::move(messageData.front());
    messageData.pop_front();
    if (ui::Text* text = _messagetext.get()) text->text.clear();
    co_await engine::NextFrame{};
    // "GREAT WORK" has 10 characters, so at 0.03 s each it types in about 0.3 s and then stays for
    // its 1 s.
    for (char c : line.message) {
      if (ui::Text* text = _messagetext.get()) text->text.push_back(c);
      // The flag stays set here, so the wait below is skipped too and one press ends the whole
      // line.
      if (skipPressed) break;
      co_await engine::WaitForSecondsRealtime(kPerCharacter);
    }
    // Waits in short steps, so a skip is noticed within about 0.1 s instead of after the full
    // timer.
    for (float stayed = 0; !skipPressed && stayed < line.timer; stayed += kStayStep)
      co_await engine::WaitForSecondsRealtime(kStayStep);
    // Cleared before the action runs, so this press does not also cut the next line.
    skipPressed = false;
    // `_talking` is still true here, so lines queued by the action are played by this same loop.
    if (line.completeAction) line.completeAction();
  }
  _talking = false;
}

void TutorialCharacter::DisableOut(Action action) {
  for (ui::RectTransform* rect : {_messageRect.get(), _skipBtn.get()})
    if (rect) ScaleTo(*rect, 0, kSlideOut);
  ui::RectTransform* self = rct.get();
  // With nothing to slide, the action and the hiding happen at once, in the same order as after
  // the slide.
  if (!self) {
    if (action) action();
    gameObject().SetActive(false);
    return;
  }
  engine::Ref<TutorialCharacter> me = this;
  engine::Tweens()
      .To<float>(
          self, [self] { return self->anchoredPosition.x; }, [self](float x) { self->anchoredPosition.x = x; },
          kHiddenX, kSlideOut)
      .SetUpdate(true)
      .OnComplete([me, action = std::move(action)] {
        // The action runs first and may destroy this character, hence the check through `me`
        // afterwards.
        if (action) action();
        if (TutorialCharacter* c = me.get()) c->gameObject().SetActive(false);
      });
}

void TutorialCharacter::SkipBtn() {
  PlayBtnSound();
  skipPressed = true;
}

void TutorialCharacter::PlayBtnSound() { SoundController::PlaySound(AudioType::Click); }

void TutorialCharacter::CallbackRecived(Action action) {
  skipPressed = true;
  if (action) action();
}

}  // namespace game
