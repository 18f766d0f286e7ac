#pragma once
// Short messages near the bottom of the screen, one at a time in arrival order. Each
// stays its own time, then hides in kHideSeconds before the next one shows, all in real
// time (toasts move while the game is paused): three 2 s toasts raised in one frame
// show at t, t + 2.8 and t + 5.6.
//
// instance() is the newest live toast, so a scene reload never leaves the game talking
// to the toast of the scene that went; Utils::ShowToast reaches it.
#include <deque>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {
class World;
}
namespace ui {
class RectTransform;
class Text;
}  // namespace ui

namespace game {

class Toast : public engine::Behaviour {
 public:
  static constexpr float kHideSeconds = 0.8f;
  static constexpr float kTextPadding = 30;

  struct AToast {
    std::string msg;
    float time = 0;
  };

  // A toast on its own canvas above every screen: the pill and its text.
  static Toast* Build(engine::World& world);
  static Toast* instance() { return instance_.get(); }

  engine::Ref<ui::RectTransform> backgroundTransform;
  engine::Ref<ui::RectTransform> messageTransform;
  bool isShowing = false;

  void ShowMessage(std::string_view msg, float time);
  void ShowTryLaterMessage(std::string_view msg, float time) { ShowMessage(msg, time); }
  void SetMessage(std::string_view msg);
  // Drops the queue and hides at once, stopping a hide under way.
  void ClearAllToasts();
  size_t queued() const { return queue.size(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowNext();
  void SetChildrenActive(bool on);
  engine::Coroutine ShowFor(float time);

  std::deque<AToast> queue;
  engine::CoroutineHandle showing_{};
  static inline engine::Ref<Toast> instance_;
};

}  // namespace game
