#pragma once
// One multicast event of the event bus: a list of (object, member function) handlers.
//
// - Raise calls the handlers synchronously, in subscription order, on the list as it
//   was when the raise began: subscribing or unsubscribing inside a handler only
//   affects later raises.
// - The same handler subscribed twice runs twice; Unsubscribe removes one registration
//   and does nothing when the handler is not registered.
// - A handler is bound to a live engine::Object. If that object is destroyed without
//   unsubscribing, its handler is skipped (never called) and dropped from the list.
//
// The list is copy-on-write: a raise only takes a reference to the current list, so
// raising allocates nothing; subscribing and unsubscribing (rare: enable/disable)
// build a new list.
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Object.h"

namespace game {

template <class... Args>
class GameEvent {
 public:
  template <class T>
  using Method = void (T::*)(Args...);

  template <class T>
  void Subscribe(T* object, Method<T> method) {
    static_assert(std::is_base_of_v<engine::Object, T>, "handlers belong to engine objects");
    if (!object || !method) return;
    Slot slot;
    slot.target = object;
    slot.life = object->lifeToken();
    slot.call = &Call<T>;
    Store(slot, method);
    auto next = std::make_shared<List>(Live());
    next->push_back(std::move(slot));
    slots_ = std::move(next);
  }

  template <class T>
  void Unsubscribe(T* object, Method<T> method) {
    static_assert(std::is_base_of_v<engine::Object, T>, "handlers belong to engine objects");
    if (!slots_ || !object) return;
    const List& current = *slots_;
    for (size_t i = 0; i < current.size(); ++i) {
      const Slot& s = current[i];
      if (s.target == static_cast<void*>(object) && s.call == &Call<T> && Load<T>(s) == method) {
        auto next = std::make_shared<List>(current);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        slots_ = std::move(next);
        return;
      }
    }
  }

  void Invoke(Args... args) {
    std::shared_ptr<const List> snapshot = slots_;
    if (!snapshot) return;
    bool sawDead = false;
    for (const Slot& s : *snapshot) {
      if (!s.life->alive) {
        sawDead = true;
        continue;
      }
      s.call(s, args...);
    }
    if (sawDead) DropDead();
  }

  // Handlers whose objects are still alive.
  size_t SubscriberCount() const {
    size_t n = 0;
    if (slots_)
      for (const Slot& s : *slots_) n += s.life->alive ? 1 : 0;
    return n;
  }

 private:
  // Member function pointers are plain data; keep one in a fixed buffer so one slot type
  // serves every handler class.
  struct Probe;
  static constexpr size_t kMethodSize = sizeof(void (Probe::*)());

  struct Slot {
    void* target = nullptr;
    std::shared_ptr<engine::detail::LifeToken> life;
    void (*call)(const Slot&, Args...) = nullptr;
    alignas(std::max_align_t) unsigned char method[kMethodSize] = {};
  };
  using List = std::vector<Slot>;

  template <class T>
  static void Store(Slot& slot, Method<T> m) {
    static_assert(sizeof(Method<T>) <= kMethodSize && std::is_trivially_copyable_v<Method<T>>);
    std::memcpy(slot.method, &m, sizeof m);
  }
  template <class T>
  static Method<T> Load(const Slot& slot) {
    Method<T> m;
    std::memcpy(&m, slot.method, sizeof m);
    return m;
  }
  template <class T>
  static void Call(const Slot& slot, Args... args) {
    (static_cast<T*>(slot.target)->*Load<T>(slot))(args...);
  }

  List Live() const {
    List out;
    if (slots_)
      for (const Slot& s : *slots_)
        if (s.life->alive) out.push_back(s);
    return out;
  }
  void DropDead() { slots_ = std::make_shared<List>(Live()); }

  std::shared_ptr<const List> slots_;
};

}  // namespace game
