/*
 * Turns raw pointer phases into handler calls, keeping one PointerEventData slot per pointer id
 * between events. Pointer() records position and delta, then hands the slot to Down, Move or
 * Release; Down picks the press and drag targets, Move raycasts again and may turn the press into
 * a drag, and Release ends both and empties the slot. UpdateHover is the shared step that sends
 * enter and exit. Tap() finds an element, checks what a raycast at its centre hits, and then feeds
 * Pointer() a press and a release.
 */
#include "ui/EventSystem.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "render/Screen.h"
#include "ui/Canvas.h"
#include "ui/CanvasWalker.h"
#include "ui/EventInterfaces.h"
#include "ui/ExecuteEvents.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"

namespace ui {

using engine::GameObject;
using engine::Vec2;

namespace {
// Set by the latest OnEnable and cleared only by its holder, so disabling an older event system
// leaves a newer one in place.
EventSystem* gCurrent = nullptr;

// A null `go` yields false, which UpdateHover relies on when the pointer is over nothing.
bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* go) {
  for (; go; go = go->parent())
    if (go == ancestor) return true;
  return false;
}

// Depth first, a child before its own subtree, so the first of several equal names wins. An
// inactive child hides its whole subtree.
GameObject* FindInTree(GameObject& go, std::string_view name) {
  for (const auto& child : go.children()) {
    if (!child->activeInHierarchy()) continue;
    if (child->name() == name) return child.get();
    if (GameObject* found = FindInTree(*child, name)) return found;
  }
  return nullptr;
}

// Whether `go`'s ancestors carry the path's leading names in order (not necessarily
// direct parents).
bool AncestorsMatch(const GameObject& go, std::string_view leading) {
  // Consumes `leading` from its last name while climbing: for "Menu/Panel" it looks for Panel
  // first, then for Menu above it. Taking the nearest match each time leaves the most ancestors
  // for the names still to come, so no valid chain is missed.
  const GameObject* o = go.parent();
  while (!leading.empty()) {
    size_t cut = leading.rfind('/');
    std::string_view name = cut == std::string_view::npos ? leading : leading.substr(cut + 1);
    leading = cut == std::string_view::npos ? std::string_view{} : leading.substr(0, cut);
    while (o && o->name() != name) o = o->parent();
    if (!o) return false;
    o = o->parent();
  }
  return true;
}

GameObject* FindMatching(GameObject& root, std::string_view name, std::string_view leading) {
  for (const auto& child : root.children()) {
    if (!child->activeInHierarchy()) continue;
    if (child->name() == name && AncestorsMatch(*child, leading)) return child.get();
    if (GameObject* found = FindMatching(*child, name, leading)) return found;
  }
  return nullptr;
}
}  // namespace

EventSystem* EventSystem::Current() { return gCurrent; }

EventSystem& EventSystem::Ensure(engine::World& world) {
  // A current system that belongs to another world does not count; this world then gets its own.
  if (gCurrent && &gCurrent->world() == &world) return *gCurrent;
  GameObject* go = world.CreateGameObject("EventSystem");
  go->SetDontDestroyOnLoad(true);
  return *go->AddComponent<EventSystem>();
}

void EventSystem::OnEnable() { gCurrent = this; }

void EventSystem::OnDisable() {
  if (gCurrent == this) gCurrent = nullptr;
}

// With a 720 pixel high screen, y = 20 from the top becomes 700 from the bottom. The height is
// read on each call, so a resize is followed.
Vec2 EventSystem::FromTopLeft(Vec2 p) { return {p.x, static_cast<float>(render::Screen::height()) - p.y}; }

const PointerEventData& EventSystem::pointer(int id) const {
  // Out-of-range ids are clamped to the nearest slot, so 12 reads slot 9, whereas Pointer()
  // ignores such ids.
  return pointers_[static_cast<size_t>(engine::Clamp(id, 0, kMaxPointers - 1))];
}

bool EventSystem::IsPointerOverGameObject(int id) const {
  if (id < 0 || id >= kMaxPointers) return false;
  return static_cast<bool>(pointers_[static_cast<size_t>(id)].pointerCurrentRaycast);
}

GameObject* EventSystem::Raycast(Vec2 p) const {
  const auto& canvases = Canvas::RootCanvases(world());
  // Back to front through the list: the first canvas with a hit ends the search, and lower ones
  // are not tested.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    GameObject* hit = nullptr;
    (*it)->EnsureCurrent();
    CanvasWalker::Walk(
        **it,
        [&](const ElementContext& ctx) {
          if (ctx.clipped && !ctx.clip.Contains(p)) return false;
          if (!ctx.group.blocksRaycasts) return true;
          // The screen point is brought into the element's own space for the test. A later hit
          // overwrites an earlier one, so the last matching element visited in this canvas wins.
          const Graphic* g = ctx.element->graphic;
          if (g && g->enabled() && g->raycastTarget &&
              g->Raycast(ctx.toScreen.Inverse().Apply(p), ctx.local))
            hit = ctx.object;
          return true;
        },
        [](const ElementContext&) {});
    if (hit) return hit;
  }
  return nullptr;
}

void EventSystem::Pointer(PointerPhase phase, Vec2 pos, int id) {
  if (id < 0 || id >= kMaxPointers) return;
  PointerEventData& p = pointers_[static_cast<size_t>(id)];
  p.pointerId = id;
  // An unpressed pointer that goes down somewhere new gets a zero delta, not the jump from its
  // last position.
  p.delta = p.pressed || phase == PointerPhase::Move ? pos - p.position : Vec2{};
  p.position = pos;
  switch (phase) {
    case PointerPhase::Down:
      if (p.pressed) Release(p, true);  // the previous release never arrived
      Down(p);
      break;
    case PointerPhase::Move:
      Move(p);
      break;
    case PointerPhase::Up:
      // The release position is processed as a move first, so hover and the raycast are up to date
      // for the click test. A press at (100, 100) released at (100, 130) with no move between can
      // still start a drag here, which Release then ends.
      Move(p);
      if (p.pressed) Release(p, false);
      break;
    case PointerPhase::Cancel:
      if (p.pressed) Release(p, true);
      break;
  }
}

void EventSystem::UpdateHover(PointerEventData& p, GameObject* hit) {
  GameObject* old = p.pointerEnter.get();
  if (old == hit) return;
  // Finds the nearest ancestor shared by the old and new element; it and everything above it get
  // neither event. Going from A/B to A/C exits B and enters C, while A stays entered. With no hit
  // there is no common ancestor, so the whole old chain exits.
  GameObject* common = old;
  while (common && !IsAncestorOrSelf(common, hit)) common = common->parent();
  for (GameObject* o = old; o && o != common; o = o->parent())
    ExecuteEvents::Execute(o, p, &IPointerExitHandler::OnPointerExit);
  // Switched between the two loops: exit handlers still see the old element here, enter handlers
  // already see the new one.
  p.pointerEnter = hit;
  for (GameObject* o = hit; o && o != common; o = o->parent())
    ExecuteEvents::Execute(o, p, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::Down(PointerEventData& p) {
  GameObject* hit = Raycast(p.position);
  p.pointerCurrentRaycast = hit;
  p.pressPosition = p.position;
  p.delta = {};
  p.pressed = true;
  p.eligibleForClick = true;
  p.dragging = false;
  UpdateHover(p, hit);
  // The down handler runs outside code that may destroy the hit element, so the lookups after it
  // go through this reference.
  engine::Ref<GameObject> keep(hit);
  GameObject* press = ExecuteEvents::ExecuteHierarchy(hit, p, &IPointerDownHandler::OnPointerDown);
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(keep.get());
  p.pointerPress = press;
  p.rawPointerPress = keep;
  // Looked up separately from the press, so a button can take the press while a scroll view above
  // it gets the drag.
  GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(keep.get());
  p.pointerDrag = drag;
  // One receiving component that opts out is enough to drop the threshold for the whole element.
  p.useDragThreshold = true;
  if (drag)
    for (const auto& c : drag->components())
      if (auto* h = engine::ComponentCast<IDragHandler>(c.get()); h && !h->UseDragThreshold()) p.useDragThreshold = false;
}

void EventSystem::Move(PointerEventData& p) {
  GameObject* hit = Raycast(p.position);
  p.pointerCurrentRaycast = hit;
  UpdateHover(p, hit);
  if (!p.pressed || !p.pointerDrag || (p.delta.x == 0 && p.delta.y == 0)) return;
  if (!p.dragging) {
    // Measured from the press position, not from the last event, so slow movement adds up. With a
    // threshold of 10, an offset of (6, 8) has length 10 and starts the drag.
    const bool far = (p.position - p.pressPosition).Length() >= dragThreshold;
    if (p.useDragThreshold && !far) return;
    ExecuteEvents::Execute(p.pointerDrag.get(), p, &IBeginDragHandler::OnBeginDrag);
    p.dragging = true;
  }
  if (p.pointerPress && !(p.pointerPress == p.pointerDrag.get())) {
    // The drag belongs to someone else (a scroll view under a button): the press ends
    // here, without a click.
    ExecuteEvents::Execute(p.pointerPress.get(), p, &IPointerUpHandler::OnPointerUp);
    p.eligibleForClick = false;
    // Clearing the press keeps later moves from entering this branch again, and Release from
    // sending a second pointer up, as Execute ignores a null object.
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute(p.pointerDrag.get(), p, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerEventData& p, bool cancelled) {
  // The order is pointer up, click, end drag. A cancelled release skips only the click.
  ExecuteEvents::Execute(p.pointerPress.get(), p, &IPointerUpHandler::OnPointerUp);
  if (!cancelled && p.eligibleForClick && p.pointerPress) {
    // The element now under the pointer is resolved to its click handler before comparing, so
    // pressing a button's label and releasing on its background still clicks the button.
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(p.pointerCurrentRaycast.get());
    if (click && p.pointerPress == click) ExecuteEvents::Execute(click, p, &IPointerClickHandler::OnPointerClick);
  }
  if (p.dragging) ExecuteEvents::Execute(p.pointerDrag.get(), p, &IEndDragHandler::OnEndDrag);
  // The press state is reset before the exit events go out, so those handlers see an idle pointer.
  p.pressed = false;
  p.eligibleForClick = false;
  p.dragging = false;
  p.pointerPress = nullptr;
  p.rawPointerPress = nullptr;
  p.pointerDrag = nullptr;
  // A lifted finger is over nothing.
  UpdateHover(p, nullptr);
  p.pointerCurrentRaycast = nullptr;
}

GameObject* EventSystem::FindElement(std::string_view path) const {
  size_t cut = path.rfind('/');
  // "Menu/Play" splits into the name "Play" and the leading part "Menu"; without a slash the
  // leading part is empty.
  std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
  std::string_view leading = cut == std::string_view::npos ? std::string_view{} : path.substr(0, cut);
  const auto& canvases = Canvas::RootCanvases(world());
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    GameObject& root = (*it)->gameObject();
    // A canvas root can itself be the result only for a plain name; in a path it can still serve
    // as an ancestor.
    if (root.name() == name && leading.empty()) return &root;
    if (GameObject* found = leading.empty() ? FindInTree(root, name) : FindMatching(root, name, leading)) return found;
  }
  return nullptr;
}

TapResult EventSystem::Tap(std::string_view path) {
  Canvas::RefreshAll(world());
  GameObject* go = FindElement(path);
  if (!go) {
    engine::Log::Warning("Tap: no active UI element named {0}", std::string(path));
    return TapResult::NotFound;
  }
  return Tap(*go);
}

TapResult EventSystem::Tap(GameObject& element) {
  Canvas::RefreshAll(world());
  RectTransform* rt = element.GetComponent<RectTransform>();
  if (!rt || !element.activeInHierarchy()) return TapResult::NotFound;
  const engine::Rect screen{0, 0, static_cast<float>(render::Screen::width()),
                            static_cast<float>(render::Screen::height())};
  const engine::Rect bounds = rt->ScreenRect();
  const Vec2 centre = rt->ScreenCenter();
  // Only the centre has to be on the screen, so a partly visible element can be tapped.
  if (bounds.w <= 0 || bounds.h <= 0 || !screen.Contains(centre)) {
    engine::Log::Warning("Tap: {0} is not on the screen", element.name());
    return TapResult::NotVisible;
  }
  GameObject* hit = Raycast(centre);
  // The element's own area: the hit is the element, something inside it, or the
  // element's raycast-target parent (a label passes the press to its button).
  if (!hit || !(IsAncestorOrSelf(&element, hit) || IsAncestorOrSelf(hit, &element))) {
    engine::Log::Warning("Tap: {0} is covered by {1}", element.name(), hit ? hit->name() : std::string("nothing"));
    return TapResult::Blocked;
  }
  // Both events use the same point, so the move inside Up has zero delta and starts no drag.
  // Tapped means the events were sent, not that a handler took them.
  Pointer(PointerPhase::Down, centre, kTapPointerId);
  Pointer(PointerPhase::Up, centre, kTapPointerId);
  return TapResult::Tapped;
}

}  // namespace ui
