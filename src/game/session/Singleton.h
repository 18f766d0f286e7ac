#pragma once
// Self-registering singleton base of the app-wide services (ads, menus, sound,
// notifications, remote config, analytics). Instance() is null once the application is
// quitting; when nothing is registered (or the registered object is gone) the scene is
// searched for the first object of type T.
//
// Subclasses that override Awake or OnApplicationQuit call the base version first.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace game {

template <class T>
class Singleton : public engine::Behaviour {
 public:
  // Set in the scene: the registered object survives scene loads and a later copy of it
  // destroys its own scene object.
  bool withDoNotDestroy = false;

  static T* Instance() {
    if (m_applicationIsQuitting) return nullptr;
    if (T* live = instance.get()) return live;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    T* found = world->template FindObjectOfType<T>();
    instance = found;
    return found;
  }
  static T* GetInstance() { return Instance(); }
  static bool IsQuitting() { return m_applicationIsQuitting; }

  void Awake() override {
    T* self = static_cast<T*>(this);
    if (withDoNotDestroy) {
      if (!instance) {
        instance = self;
        KeepAcrossScenes();
      } else if (instance.get() != self) {
        world().Destroy(&gameObject());
      } else {
        KeepAcrossScenes();
      }
      return;
    }
    if (!instance) instance = self;
  }

  void OnApplicationQuit() override { m_applicationIsQuitting = true; }

 protected:
  static inline engine::Ref<T> instance;
  static inline bool m_applicationIsQuitting = false;

 private:
  // Persistence applies to whole root objects.
  void KeepAcrossScenes() {
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    root->SetDontDestroyOnLoad(true);
  }
};

}  // namespace game
