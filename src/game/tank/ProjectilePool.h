#pragma once
// The object pool behind the guns' queues of idle bullets and missiles: a first-in
// first-out ring of weak handles. It grows when it is full and never shrinks, so once a
// run has reached its busiest moment, recycling allocates nothing. A projectile that was
// destroyed while queued reads null and is skipped.
#include <cstddef>
#include <vector>

#include "engine/Object.h"

namespace game {

template <class T>
class ProjectilePool {
 public:
  explicit ProjectilePool(size_t capacity = 32) : ring_(capacity > 0 ? capacity : 1) {}

  void Enqueue(T* item) {
    if (!item) return;
    if (count_ == ring_.size()) Grow();
    ring_[(head_ + count_) % ring_.size()] = engine::Ref<T>(item);
    ++count_;
  }

  // The oldest live idle item, or null when none is left.
  T* Dequeue() {
    while (count_ > 0) {
      engine::Ref<T>& slot = ring_[head_];
      T* item = slot.get();
      slot.reset();
      head_ = (head_ + 1) % ring_.size();
      --count_;
      if (item) return item;
    }
    return nullptr;
  }

  bool Contains(const T* item) const {
    for (size_t i = 0; i < count_; ++i)
      if (ring_[(head_ + i) % ring_.size()] == item) return true;
    return false;
  }

  size_t Count() const { return count_; }
  size_t Capacity() const { return ring_.size(); }

 private:
  void Grow() {
    std::vector<engine::Ref<T>> next(ring_.size() * 2);
    for (size_t i = 0; i < count_; ++i) next[i] = ring_[(head_ + i) % ring_.size()];
    ring_ = std::move(next);
    head_ = 0;
  }

  std::vector<engine::Ref<T>> ring_;
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace game
