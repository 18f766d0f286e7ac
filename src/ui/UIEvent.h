#pragma once
// A persistent listener list in the style of the classic engine's UI events (onClick,
// onValueChanged). Listeners added or removed while the event is being invoked take
// effect from the next invocation, so a click handler may safely rebind its own button.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

template <class... Args>
class UIEvent {
 public:
  using Fn = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Fn fn) {
    entries_.push_back({++lastId_, std::make_shared<Fn>(std::move(fn))});
    return lastId_;
  }
  void RemoveListener(int id) {
    for (auto& e : entries_)
      if (e.id == id) e.fn.reset();
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e.fn.reset();
    Compact();
  }
  size_t listenerCount() const {
    size_t n = 0;
    for (const auto& e : entries_) n += e.fn ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    ++invoking_;
    // Only the listeners present when the call began; each is held by a local
    // reference so a listener that edits the list cannot free the running callable.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
      std::shared_ptr<Fn> fn = entries_[i].fn;
      if (fn && *fn) (*fn)(args...);
    }
    --invoking_;
    Compact();
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Fn> fn;
  };
  void Compact() {
    if (invoking_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
  }
  std::vector<Entry> entries_;
  int lastId_ = 0;
  int invoking_ = 0;
};

}  // namespace ui
