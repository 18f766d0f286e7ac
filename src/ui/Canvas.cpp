#include "ui/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "render/Screen.h"
#include "ui/CanvasScaler.h"
#include "ui/ElementTree.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/UIRenderPass.h"

namespace ui {

using engine::Vec2;

namespace {
Vec2 ScreenSize() {
  return {static_cast<float>(render::Screen::width()), static_cast<float>(render::Screen::height())};
}
}  // namespace

void Canvas::WriteTree(engine::GameObject& go, const engine::Rect& parentRect) {
  for (const auto& child : go.children()) {
    if (!child->activeSelf()) continue;
    RectTransform* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    rt->WriteTransform(rt->ComputeLocalPosition(parentRect));
    if (Selectable* s = child->GetComponent<Selectable>()) s->UpdateTransition();
    WriteTree(*child, rt->ComputeRect({parentRect.w, parentRect.h}));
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

  ForEachElement(gameObject(), [](RectTransform& rt) { rt.AdoptTransformMove(); });
  LayoutRebuilder::RebuildDirty(*root);
  WriteTree(gameObject(), rootRect());
}

void Canvas::RefreshAll(engine::World& world) {
  for (Canvas* c : RootCanvases(world)) c->Refresh();
}

const std::vector<Canvas*>& Canvas::RootCanvases(engine::World& world) {
  static std::vector<Canvas*> out;
  out.clear();
  for (Canvas* c : Registry())
    if (&c->world() == &world && c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void Canvas::OnEnable() {
  Registry().push_back(this);
  UIRenderPass::Install();
}

void Canvas::LateUpdate() { Refresh(); }

void Canvas::OnDisable() { std::erase(Registry(), this); }

}  // namespace ui
