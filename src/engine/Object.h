#pragma once
// Base of everything the scene owns, and the weak handle that reads as null once its
// object is gone. Game code keeps Ref<T> across frames, never raw pointers, so a
// destroyed rock or screen can never be touched by a late callback.
#include <cstddef>
#include <memory>

namespace engine {

class Object;

namespace detail {
struct LifeToken {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object() : life_(std::make_shared<detail::LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  const std::shared_ptr<detail::LifeToken>& lifeToken() const { return life_; }

 private:
  std::shared_ptr<detail::LifeToken> life_;
};

// Weak reference to a scene object or component. Copying is cheap (one refcount).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) : ptr_(obj), life_(obj ? obj->lifeToken() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { ptr_ = nullptr; life_.reset(); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<detail::LifeToken> life_;
};

}  // namespace engine
