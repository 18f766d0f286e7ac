/*
 * Shows queued messages one at a time on a pill and text built in code. Awake makes the newest
 * toast the instance and, if no sink is set, installs one that leads to ShowMessage. From there
 * ShowNext takes the front of the queue and starts ShowFor, which waits, hides the pill and calls
 * ShowNext again until the queue is empty. isShowing guards that chain, so a message arriving
 * meanwhile only joins the queue.
 */
#include "game/menus/Toast.h"

#include <utility>

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/menus/Timer.h"
#include "game/menus/TweenUI.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/session/Utils.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game {

namespace {
constexpr int kToastCanvasOrder = 900;  // above every screen
constexpr float kPillHeight = 100;
// Near the bottom, clear of a banner strip.
constexpr float kPillBottom = 170;
}  // namespace

Toast* Toast::Build(engine::World& world) {
  ui::Canvas* canvas = ui::UIFactory::CreateCanvas(world, "ToastCanvas", kToastCanvasOrder);
  ui::RectTransform* root = kit::Filling(canvas->gameObject(), "Toast");
  ui::Image* pill = kit::Panel::Build(root->gameObject(), "Background", {kit::kBottom, {0, kPillBottom}, {400, kPillHeight}})
                        .panel;
  // A message never takes a tap meant for the screen under it.
  pill->raycastTarget = false;
  ui::Text* text = kit::Label::Build(pill->gameObject(), "Message", "", kit::Centred({0, 2}, {1000, kPillHeight}));
  Toast* toast = root->gameObject().AddComponent<Toast>();
  toast->backgroundTransform = pill->rectTransform();
  toast->messageTransform = text->rectTransform();
  toast->SetChildrenActive(false);
  return toast;
}

void Toast::Awake() {
  instance_ = this;
  // A sink already set (a test listening) stays; otherwise the game's toasts come here.
  if (!Utils::HasToastSink())
    Utils::SetToastSink([](std::string_view message, float seconds) {
    // The instance is looked up on each call, not captured, so the sink can outlive a toast; with
    // none alive the message is dropped.
    if (Toast* t = instance()) t->ShowMessage(message, seconds);
  });
  SetChildrenActive(false);
}

void Toast::OnDestroy() {
  // When a newer toast has already taken over in Awake, the old one's destruction must leave the
  // instance alone.
  if (instance_.get() == this) instance_.reset();
}

void Toast::ShowMessage(std::string_view msg, float time) {
  queue.push_back({std::string(msg), time});
  if (!isShowing) ShowNext();
}

void Toast::SetMessage(std::string_view msg) {
  if (ui::RectTransform* m = messageTransform.get())
    if (ui::Text* text = m->gameObject().GetComponent<ui::Text>()) text->text = std::string(msg);
}

void Toast::ClearAllToasts() {
  queue.clear();
  // Stop the coroutine before resetting the state, or its later steps would hide a newer message
  // and start the next one too early.
  if (showing_) StopCoroutine(showing_);
  showing_ = {};
  SetChildrenActive(false);
  isShowing = false;
}

void Toast::ShowNext() {
  // While the object is inactive the message stays queued and isShowing stays false, so the next
  // ShowMessage tries again, oldest message first.
  if (queue.empty() || !gameObject().activeInHierarchy()) return;
  AToast next = std::move(queue.front());
  queue.pop_front();
  SetMessage(next.msg);
  // The text's width is known once it has been laid out, a frame later.
  Timer::Schedule(*this, 0, [this] {
    // The references are resolved inside the callback because the pill or text may be gone by the
    // time it runs.
    ui::RectTransform* bg = backgroundTransform.get();
    ui::RectTransform* m = messageTransform.get();
    ui::Text* text = m ? m->gameObject().GetComponent<ui::Text>() : nullptr;
    // Only the width follows the text: a preferred width of 370 gives a pill 400 wide, still
    // kPillHeight high.
    if (bg && text) bg->sizeDelta.x = text->preferredWidth() + kTextPadding;
  });
  SetChildrenActive(true);
  isShowing = true;
  showing_ = StartCoroutine(ShowFor(next.time));
}

engine::Coroutine Toast::ShowFor(float time) {
  co_await engine::WaitForSecondsRealtime(time);
  const auto& children = gameObject().children();
  if (!children.empty()) {
    // The first child is the pill. With a TweenUI it plays its exit animation during the
    // kHideSeconds wait; without one it vanishes at once and the wait is just a gap.
    engine::GameObject* first = children.front().get();
    if (TweenUI* tween = first->GetComponent<TweenUI>()) tween->HandleOnDisable();
    else first->SetActive(false);
  }
  co_await engine::WaitForSecondsRealtime(kHideSeconds);
  SetChildrenActive(false);
  isShowing = false;
  // Clear the handle before ShowNext, which stores the next coroutine in it; clearing afterwards
  // would leave ClearAllToasts nothing to stop.
  showing_ = {};
  ShowNext();
}

// The toast's own object stays active, since ShowNext refuses to run on an inactive one.
void Toast::SetChildrenActive(bool on) {
  for (const auto& child : gameObject().children()) child->SetActive(on);
}

}  // namespace game
