/*
 * Keeps a flat list of UI elements, parents before children, in step with the object tree.
 * EnsureCurrent asks Check how stale the list is, then leaves it, updates matrices through Repose,
 * or runs the full Refresh, which lays out the tree and rebuilds the list through Collect. Each
 * element stores the inputs and pose it was built from, and Check compares them with the live
 * values. Enabled canvases share one registry, from which RootCanvases picks and sorts the roots
 * of a world.
 */
#include "ui/Canvas.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "render/Screen.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/ElementTree.h"
#include "ui/Graphic.h"
#include "ui/LayoutGroup.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectMask2D.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"
#include "ui/UIRenderPass.h"

namespace ui {

using engine::Vec2;

namespace {
Vec2 ScreenSize() {
  return {static_cast<float>(render::Screen::width()), static_cast<float>(render::Screen::height())};
}
}  // namespace

CanvasElement::Inputs Canvas::InputsOf(const CanvasElement& e) {
  const RectTransform& rt = *e.rect;
  CanvasElement::Inputs in{rt.anchorMin, rt.anchorMax, rt.pivot, rt.anchoredPosition, rt.sizeDelta};
  if (e.text) {
    // Only a hash of the text is stored, so comparing inputs needs no copy of the string.
    in.textHash = std::hash<std::string>{}(e.text->text);
    in.fontSize = e.text->fontSize;
  }
  return in;
}

CanvasElement Canvas::Describe(engine::GameObject& go, RectTransform& rt, size_t parent) {
  CanvasElement e;
  e.object = &go;
  e.rect = &rt;
  e.graphic = go.GetComponent<Graphic>();
  e.group = go.GetComponent<CanvasGroup>();
  e.mask = go.GetComponent<RectMask2D>();
  e.selectable = go.GetComponent<Selectable>();
  e.layout = go.GetComponent<LayoutGroup>();
  e.text = engine::ComponentCast<const Text>(e.graphic);
  e.parent = parent;
  return e;
}

CanvasElement::Pose Canvas::PoseOf(const CanvasElement& e) {
  const engine::Transform& t = e.object->transform();
  return {t.localScale(), t.localRotation()};
}

void Canvas::Collect(size_t parent) {
  engine::GameObject& go = *elements_[parent].object;
  for (const auto& child : go.children()) {
    if (!child->activeSelf()) continue;
    RectTransform* rt = child->GetComponent<RectTransform>();
    // Skipping a child without a RectTransform also leaves out everything below it, as the
    // recursion is not reached.
    if (!rt) continue;
    // Looked up again for each child by index: the push_back of an earlier child may have moved
    // the vector's storage.
    const CanvasElement& p = elements_[parent];
    const engine::Rect parentRect = p.bounds;
    const engine::Affine2 parentToScreen = p.toScreen;
    CanvasElement e = Describe(*child, *rt, parent);
    const Vec2 localPosition = rt->ComputeLocalPosition(parentRect);
    rt->WriteTransform(localPosition);
    e.local = rt->LocalMatrix(localPosition);
    e.toScreen = parentToScreen * e.local;
    e.bounds = rt->ComputeRect({parentRect.w, parentRect.h});
    e.inputs = InputsOf(e);
    e.pose = PoseOf(e);
    const size_t index = elements_.size();
    elements_.push_back(e);
    Collect(index);
    // Known only once the subtree has been added: an element at index 3 with two descendants gets
    // end 6, so a walk can jump straight past them.
    elements_[index].end = elements_.size();
  }
}

std::vector<Canvas*>& Canvas::Registry() {
  static std::vector<Canvas*> registry;
  return registry;
}

bool Canvas::isRootCanvas() const {
  for (engine::GameObject* o = gameObject().parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  float s = scaler && scaler->enabled() ? scaler->ComputeScale(ScreenSize()) : 1.0f;
  // size() divides by this value, so a zero, negative or NaN scale becomes 1.
  return s > 1e-6f ? s : 1.0f;
}

Vec2 Canvas::size() const { return ScreenSize() / scaleFactor(); }

engine::Rect Canvas::rootRect() const {
  Vec2 s = size();
  return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}

engine::Affine2 Canvas::rootMatrix() const {
  float s = scaleFactor();
  return engine::Affine2::TRS(ScreenSize() * 0.5f, 0, {s, s});
}

RectTransform* Canvas::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

void Canvas::Refresh() {
  RectTransform* root = rectTransform();
  if (!root || !isRootCanvas()) return;
  float s = scaleFactor();
  root->sizeDelta = size();
  root->pivot = {0.5f, 0.5f};
  engine::Transform& t = gameObject().transform();
  t.SetPosition(ScreenSize() * 0.5f);
  t.SetLocalScale({s, s});
  t.SetLocalRotation(0);

  // Must come before the layout and Collect, which write positions of their own and would
  // overwrite moves made through Transforms.
  ForEachElement(gameObject(), [](RectTransform& rt) { rt.AdoptTransformMove(); });
  LayoutRebuilder::RebuildDirty(*root);

  elements_.clear();
  CanvasElement self = Describe(gameObject(), *root, CanvasElement::kNoParent);
  self.toScreen = rootMatrix();
  self.bounds = rootRect();
  self.inputs = InputsOf(self);
  self.pose = PoseOf(self);
  elements_.push_back(self);
  Collect(0);
  elements_[0].end = elements_.size();

  built_ = true;
  // Read after Collect, so a version bump caused by this refresh's own writes does not make the
  // canvas stale again.
  builtVersion_ = gameObject().subtreeVersion();
  builtScreen_ = ScreenSize();
  builtScale_ = s;
  ApplyLooks();
}

Canvas::Staleness Canvas::Check() const {
  // Tested before the loop, so the stored element pointers are followed only while the subtree
  // version still matches.
  if (!built_ || builtVersion_ != gameObject().subtreeVersion() || !(builtScreen_ == ScreenSize()) ||
      builtScale_ != scaleFactor())
    return Staleness::Layout;
  Staleness s = Staleness::Current;
  for (const CanvasElement& e : elements_) {
    if (!(InputsOf(e) == e.inputs)) return Staleness::Layout;
    // A position that differs from the last one written means the Transform was moved from
    // outside, and Refresh has to adopt it.
    if (e.rect->hasWritten_ && !(e.object->transform().localPosition() == e.rect->written_)) return Staleness::Layout;
    if (e.layout && e.layout->enabled() && e.layout->NeedsRebuild()) return Staleness::Layout;
    // No early return here: a later element may still need a full layout, which outranks a pose
    // change.
    if (!(PoseOf(e) == e.pose)) s = Staleness::Pose;
  }
  return s;
}

void Canvas::Repose() {
  for (CanvasElement& e : elements_) {
    // Parents come earlier in the list, so their reposed flag already belongs to this pass and a
    // move spreads down the whole subtree.
    const bool parentMoved = e.parent != CanvasElement::kNoParent && elements_[e.parent].reposed;
    const CanvasElement::Pose now = PoseOf(e);
    e.reposed = parentMoved || !(now == e.pose);
    if (!e.reposed) continue;
    e.pose = now;
    // The root's matrix comes from the screen and scaler, not from its own rotation or scale.
    if (e.parent == CanvasElement::kNoParent) {
      e.toScreen = rootMatrix();
      continue;
    }
    // Reuses the position of the last layout, since only scale or rotation changed.
    e.local = e.rect->LocalMatrix(e.rect->written_);
    e.toScreen = elements_[e.parent].toScreen * e.local;
  }
}

void Canvas::EnsureCurrent() {
  switch (Check()) {
    case Staleness::Current: return;
    case Staleness::Pose: Repose(); return;
    case Staleness::Layout: Refresh(); return;
  }
}

void Canvas::ApplyLooks() {
  for (const CanvasElement& e : elements_)
    if (e.selectable) e.selectable->UpdateTransition();
}

void Canvas::RefreshAll(engine::World& world) {
  for (Canvas* c : RootCanvases(world)) c->EnsureCurrent();
}

const std::vector<Canvas*>& Canvas::RootCanvases(engine::World& world) {
  static std::vector<Canvas*> out;
  out.clear();
  for (Canvas* c : Registry())
    if (&c->world() == &world && c->isRootCanvas()) out.push_back(c);
  // A stable insertion sort in place: the list is short, and std::stable_sort would
  // take a buffer from the heap on every call.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j) std::swap(out[j - 1], out[j]);
  return out;
}

void Canvas::OnEnable() {
  Registry().push_back(this);
  UIRenderPass::Install();
}

void Canvas::LateUpdate() {
  EnsureCurrent();
  // Check does not look at pressed or disabled states, so the looks are applied even when the list
  // was current.
  ApplyLooks();
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

}  // namespace ui
