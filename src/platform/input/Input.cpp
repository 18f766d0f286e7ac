/*
 * Turns injected pointer, finger, button and key events into input state that is steady for a
 * whole frame. The Inject calls tell the observer and append to a queue; BeginFrame applies the
 * queue in order until an event would undo a change made this frame, and EndFrame drops ended
 * touches and clears the one-frame flags. The two must alternate: without EndFrame a waiting
 * release would never be applied. No lock guards the shared state, so all calls belong on one
 * thread.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace platform {
namespace {

using engine::Vec2;

// The mouse shares the touch table with the fingers under this id, which InjectFinger refuses.
constexpr int64_t kMouseSource = std::numeric_limits<int64_t>::min();
constexpr int kKeyCount = 3;
// Key codes index the key array directly, so a code added at the end needs a larger kKeyCount.
static_assert(static_cast<int>(KeyCode::Return) == kKeyCount - 1, "one edge per key code");
// A host that stops calling BeginFrame must not grow the queue without bound.
constexpr size_t kQueueLimit = 1024;

struct QueuedEvent {
  enum class Kind { Pointer, Hover, Button, Key, ReleaseAll } kind;
  int64_t source = 0;
  PointerPhase phase = PointerPhase::Move;
  Vec2 position;
  int index = 0;  // mouse button or key
  bool down = false;
};

struct TouchSlot {
  int64_t source = 0;
  int fingerId = 0;
  Vec2 position, previous;
  bool began = false, moved = false, ended = false;
};

// held lasts across frames, while the other three are cleared by EndFrame. changed records that
// this frame's one allowed change has been used up.
struct Edge {
  bool held = false, changed = false, down = false, up = false;
};

struct State {
  State() { queue.reserve(256); }
  std::vector<QueuedEvent> queue;
  bool queueOverflowLogged = false;
  // The first touchCount slots are live, in the order the touches went down; the rest hold stale
  // data.
  std::array<TouchSlot, Input::kMaxTouches> touches{};
  int touchCount = 0;
  std::array<Edge, Input::kMouseButtons> buttons{};
  bool primaryHeldBefore = false;
  std::array<Edge, kKeyCount> keys{};
  Vec2 mouse;
};

State& S() {
  static State state;
  return state;
}

// Kept outside State, so Reset does not disconnect the observer.
Input::Observer& TheObserver() {
  static Input::Observer observer;
  return observer;
}

// Runs at injection, ahead of the queue, so the observer also hears events that a full queue then
// drops.
void Notify(const InputEvent& e) {
  if (TheObserver()) TheObserver()(e);
}

void Enqueue(const QueuedEvent& e) {
  State& s = S();
  if (s.queue.size() >= kQueueLimit) {
    if (!s.queueOverflowLogged) engine::Log::Warning("input queue full, dropping events");
    // Limits the warning to one per overflow; BeginFrame clears the flag once the queue has room.
    s.queueOverflowLogged = true;
    return;
  }
  s.queue.push_back(e);
}

TouchSlot* FindSlot(int64_t source) {
  State& s = S();
  for (int i = 0; i < s.touchCount; ++i)
    if (s.touches[i].source == source) return &s.touches[i];
  return nullptr;
}

// Finds the lowest id no slot uses: with 0 and 2 taken the next finger gets 1. Touches that ended
// this frame keep their id until EndFrame. The search stops because only touchCount ids can be
// taken.
int FreeFingerId() {
  State& s = S();
  for (int id = 0;; ++id) {
    bool used = false;
    for (int i = 0; i < s.touchCount; ++i) used = used || s.touches[i].fingerId == id;
    if (!used) return id;
  }
}

// The mouse position follows the mouse, or the first finger when no mouse is down,
// so scripts that only read the mouse work on a touch screen.
void FollowWithMouse(const TouchSlot& slot) {
  State& s = S();
  if (slot.source == kMouseSource) {
    s.mouse = slot.position;
    return;
  }
  for (int i = 0; i < s.touchCount; ++i) {
    const TouchSlot& t = s.touches[i];
    if (t.source == kMouseSource && !t.ended) return;
    if (t.source != kMouseSource) {
      // Only the first finger in the table steers the mouse; a second finger's move ends here
      // without effect.
      if (&t == &slot) s.mouse = slot.position;
      return;
    }
  }
}

// Applies one event; false when it would undo a change already made this frame,
// in which case it and everything after it wait for the next frame.
bool ApplyPointer(const QueuedEvent& e) {
  State& s = S();
  TouchSlot* slot = FindSlot(e.source);
  switch (e.phase) {
    case PointerPhase::Down:
      // The lifted touch keeps its slot until EndFrame, so a new press from the same source waits
      // and then starts a fresh touch.
      if (slot && slot->ended) return false;
      if (slot) return true;  // a repeated down changes nothing
      // With the table full the press is used up, not kept waiting. That finger's later moves and
      // release find no slot and do nothing.
      if (s.touchCount == Input::kMaxTouches) return true;
      slot = &s.touches[s.touchCount];
      *slot = TouchSlot{e.source, FreeFingerId(), e.position, e.position, true, false, false};
      ++s.touchCount;
      break;
    case PointerPhase::Move:
      if (!slot) {
        // A mouse moves without being pressed, so its position is taken even with no slot; a
        // finger's is ignored.
        if (e.source == kMouseSource) s.mouse = e.position;
        return true;
      }
      if (slot->ended) return false;
      slot->position = e.position;
      slot->moved = true;
      break;
    case PointerPhase::Up:
      if (!slot) return true;
      // A release in the same frame as its press waits, so even the quickest tap shows Began in
      // one frame and Ended in a later one.
      if (slot->ended || slot->began) return false;
      slot->position = e.position;
      slot->ended = true;
      break;
  }
  // slot is set on every path that gets here; the cases without one have returned.
  FollowWithMouse(*slot);
  return true;
}

// Allows one change per frame. With down, down, up queued, the first sets the edge, the second is
// used up as a repeat, and the up returns false and stays queued.
bool ApplyEdge(Edge& edge, bool down) {
  if (edge.changed) return edge.held == down;  // a repeat is harmless, a reversal waits
  if (edge.held == down) return true;
  edge.held = down;
  edge.changed = true;
  edge.down = down;
  edge.up = !down;
  return true;
}

// Lifts every finger, button and key at once; waits a frame if any of them only
// went down this frame, so that press is still seen.
bool ApplyReleaseAll() {
  State& s = S();
  // All the checks come before the first change, so a refusal leaves nothing half released when
  // the event is tried again next frame.
  for (int i = 0; i < s.touchCount; ++i)
    if (s.touches[i].began) return false;
  for (const Edge& e : s.buttons)
    if (e.changed && e.held) return false;
  for (const Edge& e : s.keys)
    if (e.changed && e.held) return false;
  for (int i = 0; i < s.touchCount; ++i) s.touches[i].ended = true;
  // Starts at 1 because button 0 follows from the touches ended above. The results need no check:
  // nothing that changed this frame is still held, so no release is refused.
  for (size_t b = 1; b < s.buttons.size(); ++b) ApplyEdge(s.buttons[b], false);
  for (Edge& e : s.keys) ApplyEdge(e, false);
  return true;
}

// False means the event must stay at the head of the queue; true means it is used up, even when it
// had no effect.
bool Apply(const QueuedEvent& e) {
  State& s = S();
  switch (e.kind) {
    case QueuedEvent::Kind::Pointer:
      return ApplyPointer(e);
    case QueuedEvent::Kind::Hover:
      // With the left button down a hover is a drag. Hover events are queued with the Move phase,
      // so ApplyPointer moves the mouse's slot.
      if (FindSlot(kMouseSource)) return ApplyPointer(e);
      s.mouse = e.position;
      return true;
    case QueuedEvent::Kind::Button:
      return ApplyEdge(s.buttons[e.index], e.down);
    case QueuedEvent::Kind::Key:
      return ApplyEdge(s.keys[e.index], e.down);
    case QueuedEvent::Kind::ReleaseAll:
      return ApplyReleaseAll();
  }
  return true;
}

// Button 0 is held while the mouse's left button or any finger is down.
void UpdatePrimaryButton() {
  // Compares this frame with the last one instead of using ApplyEdge. Lifting one of two fingers
  // therefore gives no up; that comes only when the last one lifts.
  State& s = S();
  bool held = false;
  for (int i = 0; i < s.touchCount; ++i) held = held || !s.touches[i].ended;
  Edge& b = s.buttons[0];
  b.held = held;
  b.down = held && !s.primaryHeldBefore;
  b.up = !held && s.primaryHeldBefore;
  s.primaryHeldBefore = held;
}

bool ValidButton(int button) { return button >= 0 && button < Input::kMouseButtons; }
const Edge& KeyEdge(KeyCode key) { return S().keys[static_cast<int>(key)]; }

}  // namespace

int Input::touchCount() { return S().touchCount; }

// An index out of range gives a default Touch. Ended outranks Began, which outranks Moved, and a
// touch that moved and came back reads as Stationary. Down at (10,10) and a move to (13,10) in one
// frame give Began with a delta of (3,0).
Touch Input::GetTouch(int index) {
  const State& s = S();
  if (index < 0 || index >= s.touchCount) return Touch{};
  const TouchSlot& t = s.touches[index];
  Touch touch{t.fingerId, t.position, t.position - t.previous, TouchPhase::Stationary};
  if (t.ended) touch.phase = TouchPhase::Ended;
  else if (t.began) touch.phase = TouchPhase::Began;
  else if (t.moved && t.position != t.previous) touch.phase = TouchPhase::Moved;
  return touch;
}

bool Input::GetMouseButton(int button) { return ValidButton(button) && S().buttons[button].held; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().buttons[button].down; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().buttons[button].up; }
Vec2 Input::mousePosition() { return S().mouse; }

bool Input::GetKey(KeyCode key) { return KeyEdge(key).held; }
bool Input::GetKeyDown(KeyCode key) { return KeyEdge(key).down; }
bool Input::GetKeyUp(KeyCode key) { return KeyEdge(key).up; }

// Queued down, up, down from one finger take three frames: the up waits for began to clear, and
// the second down waits for the ended slot to go.
void Input::BeginFrame() {
  State& s = S();
  size_t applied = 0;
  while (applied < s.queue.size() && Apply(s.queue[applied])) ++applied;
  // Events not applied keep their order at the front for the next frame.
  s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));
  if (s.queue.size() < kQueueLimit) s.queueOverflowLogged = false;
  // Comes after the queue because it derives button 0 from the final state of the touches.
  UpdatePrimaryButton();
}

void Input::EndFrame() {
  State& s = S();
  // remove_if keeps the order of the remaining touches, so the oldest finger stays first, as
  // FollowWithMouse expects.
  auto* end = std::remove_if(s.touches.begin(), s.touches.begin() + s.touchCount,
                             [](const TouchSlot& t) { return t.ended; });
  s.touchCount = static_cast<int>(end - s.touches.begin());
  for (int i = 0; i < s.touchCount; ++i) {
    TouchSlot& t = s.touches[i];
    // The next frame's delta is measured from here.
    t.previous = t.position;
    t.began = t.moved = false;
  }
  for (Edge& e : s.buttons) e.changed = e.down = e.up = false;
  for (Edge& e : s.keys) e.changed = e.down = e.up = false;
}

void Input::InjectPointer(PointerPhase phase, float x, float y) {
  Notify({InputEvent::Kind::Pointer, 0, phase, x, y, 0, false});
  Enqueue({QueuedEvent::Kind::Pointer, kMouseSource, phase, {x, y}, 0, false});
}

void Input::InjectFinger(int64_t id, PointerPhase phase, float x, float y) {
  if (id == kMouseSource) return;  // reserved for the mouse
  Notify({InputEvent::Kind::Finger, id, phase, x, y, 0, false});
  Enqueue({QueuedEvent::Kind::Pointer, id, phase, {x, y}, 0, false});
}

void Input::InjectMouseButton(int button, bool down) {
  // Button 0 is refused because UpdatePrimaryButton overwrites it from the touches; a left press
  // goes through InjectPointer.
  if (button < 1 || button >= kMouseButtons) return;
  Notify({InputEvent::Kind::MouseButton, 0, PointerPhase::Move, 0, 0, button, down});
  Enqueue({QueuedEvent::Kind::Button, 0, PointerPhase::Move, {}, button, down});
}

void Input::InjectMouseMove(float x, float y) {
  Notify({InputEvent::Kind::MouseMove, 0, PointerPhase::Move, x, y, 0, false});
  Enqueue({QueuedEvent::Kind::Hover, kMouseSource, PointerPhase::Move, {x, y}, 0, false});
}

void Input::InjectKey(KeyCode key, bool down) {
  Notify({InputEvent::Kind::Key, 0, PointerPhase::Move, 0, 0, static_cast<int>(key), down});
  Enqueue({QueuedEvent::Kind::Key, 0, PointerPhase::Move, {}, static_cast<int>(key), down});
}

// Both halves are queued together, but ApplyEdge holds the release back, so scripts see Escape
// down in one frame and up in the next.
void Input::InjectBack() {
  InjectKey(KeyCode::Escape, true);
  InjectKey(KeyCode::Escape, false);
}

void Input::InjectReleaseAll() {
  Notify({InputEvent::Kind::ReleaseAll, 0, PointerPhase::Up, 0, 0, 0, false});
  Enqueue({QueuedEvent::Kind::ReleaseAll, 0, PointerPhase::Up, {}, 0, false});
}

void Input::SetObserver(Observer observer) { TheObserver() = std::move(observer); }

// Feeds an event in the observer's form back through the matching Inject method, so the observer
// is told of it again.
void Input::Inject(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Pointer: InjectPointer(e.phase, e.x, e.y); break;
    case InputEvent::Kind::Finger: InjectFinger(e.finger, e.phase, e.x, e.y); break;
    case InputEvent::Kind::MouseButton: InjectMouseButton(e.index, e.down); break;
    case InputEvent::Kind::MouseMove: InjectMouseMove(e.x, e.y); break;
    case InputEvent::Kind::Key:
      // The index arrives as a plain int and later indexes the key array, so it is checked before
      // the cast.
      if (e.index >= 0 && e.index < kKeyCount) InjectKey(static_cast<KeyCode>(e.index), e.down);
      break;
    case InputEvent::Kind::ReleaseAll: InjectReleaseAll(); break;
  }
}

void Input::Reset() {
  State& s = S();
  s.queue.clear();
  s.queueOverflowLogged = false;
  // Clearing the count is enough: old slots can no longer be reached, and a press overwrites its
  // slot completely.
  s.touchCount = 0;
  s.buttons = {};
  s.keys = {};
  s.primaryHeldBefore = false;
  s.mouse = {};
}

}  // namespace platform
