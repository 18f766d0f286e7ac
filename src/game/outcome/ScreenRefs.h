#pragma once
// Null-safe edits through the weak references a screen keeps to its parts: a part
// missing from the scene is skipped, never dereferenced.
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game::screen_refs {

inline void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) { SetShown(go.get(), shown); }
// Any component: shows or hides its object.
template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
  if (C* p = c.get()) p->gameObject().SetActive(shown);
}
inline void SetText(const engine::Ref<ui::Text>& text, std::string value) {
  if (ui::Text* t = text.get()) t->text = std::move(value);
}
inline void SetAnchored(const engine::Ref<ui::RectTransform>& rect, engine::Vec2 p) {
  if (ui::RectTransform* r = rect.get()) r->anchoredPosition = p;
}

}  // namespace game::screen_refs
