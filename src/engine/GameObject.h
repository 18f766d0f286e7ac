#pragma once
// A node of the scene: name, tag, active flag, parent and children, transform and
// components. The World owns root objects; every object owns its children and
// components, so destroying an object destroys its whole subtree.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class World;

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  // Survives scene loads (only meaningful on root objects).
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
  void SetDontDestroyOnLoad(bool on) { dontDestroyOnLoad_ = on; }
  // True once Destroy has been requested; the object still exists until frame end.
  bool pendingDestroy() const { return pendingDestroy_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  // Moves this object under newParent (null: to the root). With worldPositionStays the
  // world position is kept, else the local values are.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }
  GameObject* FindChild(std::string_view childName) const;  // direct children only
  // Changes whenever this object or anything below it gains or loses children or
  // components, is activated or deactivated, enables or disables a behaviour, or is
  // reordered: caches of a subtree (the UI's element lists) compare it to know they
  // are still current.
  unsigned subtreeVersion() const { return subtreeVersion_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

 private:
  friend class World;
  void AttachComponent(std::unique_ptr<Component> c);
  // Recomputes activeInHierarchy for the subtree and delivers enable/disable.
  void RefreshActive(bool parentActive);
  // Bumps subtreeVersion of this object and every ancestor.
  void MarkChanged();

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dontDestroyOnLoad_ = false;
  bool pendingDestroy_ = false;
  unsigned subtreeVersion_ = 0;
};

}  // namespace engine
