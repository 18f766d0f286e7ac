#pragma once
#include "engine/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class World;

// A part of a GameObject. Plain components (colliders' shapes, renderers) have no
// per-frame callbacks; Behaviour adds them.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  // True once the component has been destroyed (its OnDestroy has run).
  bool isDestroyed() const { return destroyed_; }
  // This component as a Behaviour, or null: a cheap test for hot loops over an
  // object's components (contact delivery) that would otherwise pay a dynamic_cast.
  virtual Behaviour* AsBehaviour() { return nullptr; }

 protected:
  Component() = default;

  // Called once when the component is being destroyed, whatever its state.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool destroyed_ = false;
};

}  // namespace engine
