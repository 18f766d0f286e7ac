#pragma once
// The character who slides in from the left and types the tutorial's lines into a
// speech box. Everything runs on real time, so it keeps talking while the game is paused.
#include <deque>
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "game/tutorial/MessageData.h"

namespace ui {
class RectTransform;
class Text;
}  // namespace ui

namespace game {

class TutorialCharacter : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr float kHiddenX = -600, kY = -30;
  static constexpr float kSlideIn = 0.2f, kPop = 0.3f, kPerCharacter = 0.03f, kSlideOut = 0.3f, kStayStep = 0.1f;

  engine::Ref<ui::Text> _messagetext;
  engine::Ref<ui::RectTransform> _messageRect;
  engine::Ref<ui::RectTransform> _skipBtn;
  engine::Ref<ui::RectTransform> rct;
  std::deque<MessageData> messageData;
  bool skipPressed = false;

  void ShowIntroMessage(Action afterLast);
  void ShowMovementMessage();
  void ShowAfterMovementMessage(Action afterLast);
  void ShowUpgradeMessage(Action afterLast);
  void ShowPowerupMessage(Action afterLast);
  // Shrinks the speech box and skip button, slides out, then runs `action` and hides.
  void DisableOut(Action action);
  void SkipBtn();
  void PlayBtnSound();
  // Cuts the current message short (its own action still runs) and runs `action` now.
  void CallbackRecived(Action action);
  // The queue is running or a message is being typed.
  bool Talking() const { return _talking; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Queue(std::initializer_list<MessageData> lines);
  void SlideIn();
  void Pop(bool skipButton);
  void Begin(bool skipButton);
  engine::Coroutine RunQueue();
  bool _talking = false;
};

}  // namespace game
