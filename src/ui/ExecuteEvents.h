#pragma once
// Delivering one pointer event to the components of an element.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace ui {

class ExecuteEvents {
 public:
  // Whether `c` may receive events: not destroyed, and enabled on an active object.
  static bool CanReceive(const engine::Component& c) {
    if (c.isDestroyed()) return false;
    const auto* b = engine::ComponentCast<const engine::Behaviour>(&c);
    return !b || b->isActiveAndEnabled();
  }

  template <class Handler>
  static bool Handles(const engine::GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (const auto& c : go.components())
      if (engine::ComponentCast<Handler>(c.get()) && CanReceive(*c)) return true;
    return false;
  }

  // The element itself or its nearest ancestor that handles the event.
  template <class Handler>
  static engine::GameObject* GetEventHandler(engine::GameObject* go) {
    for (; go; go = go->parent())
      if (Handles<Handler>(*go)) return go;
    return nullptr;
  }

  // Calls `method` on every handling component of `go`; returns whether any did. The
  // component list is re-read each step because a handler may add components.
  template <class Handler, class Data>
  static bool Execute(engine::GameObject* go, Data& data, void (Handler::*method)(Data&)) {
    if (!go || !go->activeInHierarchy()) return false;
    engine::Ref<engine::GameObject> keep(go);
    bool any = false;
    for (size_t i = 0; keep && i < go->components().size(); ++i) {
      engine::Component* c = go->components()[i].get();
      auto* h = engine::ComponentCast<Handler>(c);
      if (!h || !CanReceive(*c)) continue;
      (h->*method)(data);
      any = true;
    }
    return any;
  }

  // Delivers to the nearest handler up from `go`; returns the element that handled it.
  template <class Handler, class Data>
  static engine::GameObject* ExecuteHierarchy(engine::GameObject* go, Data& data, void (Handler::*method)(Data&)) {
    engine::GameObject* target = GetEventHandler<Handler>(go);
    if (target) Execute(target, data, method);
    return target;
  }
};

}  // namespace ui
