/*
 * Keeps the scene tree consistent while objects are activated, moved, reordered and given
 * components. An attached object is owned by one list, its parent's children or the world's roots,
 * and ownership moves between those lists by unique_ptr. Version bumps travel up the ancestor
 * chain, while activity travels down from parent to children, with behaviours synchronised through
 * the World.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {
  ++world_.objectCount_;
}

GameObject::~GameObject() { --world_.objectCount_; }

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  MarkChanged();
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // An unchanged result ends the walk, because the objects below depend only on this value and
  // their own flags. Switching on a child of an inactive parent therefore changes activeSelf_
  // alone.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Index loops: a callback may add components or children while we walk.
  for (size_t i = 0; i < components_.size(); ++i)
    if (auto* b = components_[i]->AsBehaviour()) world_.SyncBehaviour(b);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::MarkChanged() {
  for (GameObject* o = this; o; o = o->parent_) ++o->subtreeVersion_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  MarkChanged();
  // The owner must be set before ComponentAdded runs, since the component's transform() and
  // world() dereference it.
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  world_.ComponentAdded(raw);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    assert(p != this && "an object cannot become its own descendant");
  // World values are read while the old parent still applies, then written back as new local
  // values after relinking.
  Vec2 worldPos = transform_.position();
  float worldRot = transform_.rotation();

  auto& from = parent_ ? parent_->children_ : world_.roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  assert(it != from.end());
  // Ownership is held here while the object is in neither list; erasing the entry without this
  // would destroy the object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  // The old ancestors are bumped before parent_ changes; the MarkChanged below then covers the new
  // chain.
  if (parent_) parent_->MarkChanged();
  parent_ = newParent;
  MarkChanged();
  (newParent ? newParent->children_ : world_.roots_).push_back(std::move(self));

  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
  }
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

size_t GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_.roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  auto& list = parent_ ? parent_->children_ : world_.roots_;
  size_t cur = GetSiblingIndex();
  index = std::min(index, list.size() - 1);
  if (cur == index) return;
  MarkChanged();
  std::unique_ptr<GameObject> self = std::move(list[cur]);
  // The index counts positions after the removal: moving 0 to 2 in A B C gives B C A.
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(cur));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (const auto& c : children_)
    if (c->name_ == childName) return c.get();
  return nullptr;
}

}  // namespace engine
