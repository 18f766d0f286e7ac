/*
 * Drives a scene of game objects one frame at a time and decides when their behaviours get each
 * callback. Behaviours sit as raw pointers in one registry; destroying one empties its slot
 * instead of closing the gap, so callbacks may create and destroy objects while a loop runs, and
 * Step closes the gaps once the loops are over. A behaviour passes from ComponentAdded through
 * SyncBehaviour, which wakes and enables it, to RunPendingStarts, and it joins the per-frame loops
 * only after its Start. Destroy requests wait in queues until late in the frame, while
 * DestroyImmediate runs the same teardown at once.
 */
#include "engine/World.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/CoroutineScheduler.h"
#include "engine/CrashReporter.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/TweenManager.h"

namespace engine {

namespace {
World* g_current = nullptr;
}

World::World()
    : coroutines_(std::make_unique<CoroutineScheduler>(time_)), tweens_(std::make_unique<TweenManager>()) {
  // Worlds nest: each remembers the one that was current before it, so a short-lived world can
  // take over and hand back.
  previous_ = g_current;
  g_current = this;
  behaviours_.reserve(4096);
  pendingStarts_.reserve(256);
  startBatch_.reserve(256);
}

World::~World() {
  // Tear the scene down while this world is still current, so OnDestroy callbacks
  // that reach for Time or the world find it.
  World* saved = g_current;
  g_current = this;
  while (!roots_.empty()) DestroyImmediate(roots_.back().get());
  // Hand back to the remembered world only if this one was current on entry; otherwise the world
  // that was current stays so.
  g_current = saved == this ? previous_ : saved;
}

World* World::Current() { return g_current; }

// Precondition: some World exists. Callers that may run without one should test Current() for null
// instead.
World& World::Get() {
  assert(g_current && "no World is current");
  return *g_current;
}

// ---------------------------------------------------------------- frame loop

template <class F>
void World::ForEachLive(F&& f) {
  // Bounded by the size at the start: behaviours added during the loop have not
  // started and must wait for the next frame.
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    // Index afresh each time: a callback that adds a behaviour can reallocate the vector, which
    // would invalidate an iterator.
    Behaviour* b = behaviours_[i];
    // Skips slots emptied by UnregisterBehaviour, behaviours that are disabled or inactive, and
    // those enabled too recently for their Start to have run.
    if (!b || !b->live_ || !b->started_) continue;
    // One faulty script must not take the frame down: report it and go on.
    try {
      f(b);
    } catch (const std::exception& e) {
      CrashReporter::RecordException(b->gameObject().name(), e);
    }
  }
}

void World::Step(float realDt) {
  if (realDt < 0) realDt = 0;
  TimeState& t = time_;
  ++t.frameCount;
  t.unscaledDeltaTime = realDt;
  // The cap comes before the scale. With maximumDeltaTime 0.1 and timeScale 2, a frame of 0.5 s
  // gives a deltaTime of 0.2, while unscaledDeltaTime stays 0.5.
  t.deltaTime = std::min(realDt, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += realDt;
  t.timeSinceLevelLoad += t.deltaTime;

  RunPendingStarts();

  // Fixed steps from an accumulator of game time. The per-frame delta is capped by
  // maximumDeltaTime, so a long frame cannot spiral into unbounded steps.
  fixedAccumulator_ += t.deltaTime;
  // The remainder carries over: 0.05 s saved up with a step of 0.02 runs two steps and leaves
  // about 0.01 for the next frame. The test for a positive step matters because subtracting zero
  // would never end the loop.
  while (fixedAccumulator_ >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
    fixedAccumulator_ -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    ForEachLive([](Behaviour* b) { b->FixedUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(t.fixedDeltaTime);
    t.inFixedStep = false;
  }

  MainThreadDispatcher::Drain();
  RunPendingStarts();
  ForEachLive([](Behaviour* b) { b->Update(); });
  coroutines_->Tick(CoroutineScheduler::Phase::Update);
  tweens_->Update(t.deltaTime, realDt);
  ForEachLive([](Behaviour* b) { b->LateUpdate(); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->LateFrame();
  coroutines_->Tick(CoroutineScheduler::Phase::EndOfFrame);

  // Queued destroys wait until here, so an object passed to Destroy during Update still exists for
  // LateUpdate and the end-of-frame coroutines.
  ProcessDestroyQueue();

  // liveBehaviours_ counts registered behaviours, disabled ones included, so a smaller count than
  // slots means there are holes. [A, null, C] becomes [A, C] and C's registryIndex_ goes from 2 to
  // 1; it must follow the move because UnregisterBehaviour clears whatever slot it names.
  if (liveBehaviours_ < behaviours_.size()) {
    // Compact the holes left by destroyed behaviours (never during iteration).
    size_t w = 0;
    for (Behaviour* b : behaviours_) {
      if (!b) continue;
      b->registryIndex_ = static_cast<int32_t>(w);
      behaviours_[w++] = b;
    }
    behaviours_.resize(w);
  }

  if (pendingScene_ >= 0) {
    // Take the request out before acting on it: the builder or the callback may ask for another
    // scene, and that request must survive until the end of the next frame.
    int index = pendingScene_;
    pendingScene_ = -1;
    auto cb = std::move(pendingSceneCallback_);
    pendingSceneCallback_ = nullptr;
    LoadSceneImmediate(index);
    if (cb) cb();
  }
}

void World::RunPendingStarts() {
  // Starts may enable further behaviours; loop until the queue settles.
  while (!pendingStarts_.empty()) {
    // Work on a swapped-out batch, since a Start that enables other behaviours appends to
    // pendingStarts_. The swap also lets the two vectors reuse their storage.
    startBatch_.swap(pendingStarts_);
    for (size_t i = 0; i < startBatch_.size(); ++i) {
      Behaviour* b = startBatch_[i];
      if (!b) continue;  // destroyed while queued
      b->startQueued_ = false;
      if (!b->live_ || b->started_) continue;  // re-queued when enabled again
      // Set before the call, so a behaviour that disables and re-enables itself inside Start is
      // not queued for a second one.
      b->started_ = true;
      b->Start();
    }
    startBatch_.clear();
  }
}

// ---------------------------------------------------------------- behaviours

void World::RegisterBehaviour(Behaviour* b) {
  b->registryIndex_ = static_cast<int32_t>(behaviours_.size());
  behaviours_.push_back(b);
  ++liveBehaviours_;
}

// Empties the slot rather than erasing it, as a ForEachLive further up the stack may be walking
// the registry by index. The index -1 makes a repeated call do nothing. Both start lists are
// scrubbed too, because the batch may be running right now and would otherwise reach a deleted
// behaviour.
void World::UnregisterBehaviour(Behaviour* b) {
  if (b->registryIndex_ < 0) return;
  behaviours_[static_cast<size_t>(b->registryIndex_)] = nullptr;
  b->registryIndex_ = -1;
  --liveBehaviours_;
  for (auto* list : {&pendingStarts_, &startBatch_})
    std::replace(list->begin(), list->end(), b, static_cast<Behaviour*>(nullptr));
}

void World::ComponentAdded(Component* c) {
  auto* b = c->AsBehaviour();
  if (!b) return;
  RegisterBehaviour(b);
  // While a tree is being assembled the behaviour is registered but not woken; the outermost
  // Assemble wakes it.
  if (assembleDepth_ > 0)
    deferredAwake_.push_back(c);
  else
    SyncBehaviour(b);
}

// Compares the state b should have with live_ and delivers only the difference, so calling it
// again with nothing changed fires no callback.
void World::SyncBehaviour(Behaviour* b) {
  if (b->destroyed_) return;
  if (assembleDepth_ > 0 && !b->awoken_) return;  // Awake waits for the whole tree
  GameObject& go = b->gameObject();
  if (go.activeInHierarchy() && !b->awoken_) {
    // Set before Awake, which may change the object's activity and lead back here; Awake must not
    // run twice.
    b->awoken_ = true;
    Ref<Behaviour> guard(b);
    b->Awake();
    // Destroyed in its own Awake (at once or deferred): it never becomes enabled.
    if (!guard || b->destroyed_ || go.pendingDestroy()) return;
  }
  // Worked out after Awake, which may have switched the object or the behaviour off.
  bool shouldLive = go.activeInHierarchy() && b->enabled_;
  if (shouldLive != b->live_) go.MarkChanged();
  if (shouldLive && !b->live_) {
    b->live_ = true;
    // Start comes once in a lifetime: enabling again after it has run only brings OnEnable.
    if (!b->started_ && !b->startQueued_) {
      b->startQueued_ = true;
      pendingStarts_.push_back(b);
    }
    b->OnEnable();
  } else if (!shouldLive && b->live_) {
    b->live_ = false;
    b->OnDisable();
  }
  // Coroutines belong to the object's activity, not the enabled flag.
  if (!go.activeInHierarchy()) coroutines_->StopAllFor(b);
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateGameObject(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = owned.get();
  if (parent) {
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->MarkChanged();
    parent->children_.push_back(std::move(owned));
  } else {
    roots_.push_back(std::move(owned));
  }
  return raw;
}

// Without a delay the object is marked at once, which stops SyncBehaviour from enabling a
// behaviour whose Awake destroyed its own object. The due time is in game time: a delay of 2
// requested at time 10 is due at 12, which takes about 4 real seconds at timeScale 0.5.
void World::Destroy(GameObject* obj, float delaySeconds) {
  if (!obj) return;
  if (delaySeconds <= 0) obj->pendingDestroy_ = true;
  destroyQueue_.push_back({Ref<GameObject>(obj), time_.time + std::max(0.0f, delaySeconds)});
}

void World::Destroy(Component* c) {
  if (c && !c->destroyed_) componentDestroyQueue_.emplace_back(c);
}

void World::ProcessDestroyQueue() {
  // The size is read on each turn, so components queued by an OnDestroy are handled in this pass.
  // One queued twice is skipped the second time.
  for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
    Component* c = componentDestroyQueue_[i].get();
    if (!c || c->destroyed_) continue;
    GameObject& owner = c->gameObject();
    RetireComponent(c);
    auto& list = owner.components_;
    list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
  }
  componentDestroyQueue_.clear();

  // Destroys requested by OnDestroy callbacks run in this same pass.
  while (!destroyQueue_.empty()) {
    // Due entries move to a separate list first, because the callbacks run by DestroyImmediate may
    // append to destroyQueue_.
    destroyDue_.clear();
    for (size_t i = 0; i < destroyQueue_.size();) {
      if (destroyQueue_[i].dueTime <= time_.time) {
        destroyDue_.push_back(std::move(destroyQueue_[i]));
        // Fill the gap with the last entry and test the same index again. At time 6, due times [5,
        // 9, 3] become [3, 9], then [9], which stays queued.
        destroyQueue_[i] = std::move(destroyQueue_.back());
        destroyQueue_.pop_back();
      } else {
        ++i;
      }
    }
    if (destroyDue_.empty()) break;
    for (auto& d : destroyDue_)
      if (GameObject* o = d.obj.get()) DestroyImmediate(o);
  }
  destroyDue_.clear();
}

// Retires the children before the object's own components. Nothing is freed here, so OnDestroy
// callbacks can still reach the rest of the tree.
void World::DestroyTree(GameObject* obj) {
  obj->pendingDestroy_ = true;
  for (size_t i = 0; i < obj->children_.size(); ++i) DestroyTree(obj->children_[i].get());
  for (size_t i = 0; i < obj->components_.size(); ++i) {
    Component* c = obj->components_[i].get();
    if (!c->destroyed_) RetireComponent(c);
  }
}

void World::RetireComponent(Component* c) {
  // Set first, so that a SyncBehaviour triggered from the callbacks below returns at once.
  c->destroyed_ = true;
  c->gameObject().MarkChanged();
  if (auto* b = c->AsBehaviour()) {
    if (b->live_) {
      b->live_ = false;
      b->OnDisable();
    }
    coroutines_->ForgetBehaviour(b);
    UnregisterBehaviour(b);
  }
  c->OnDestroy();
}

void World::DetachAndDelete(GameObject* obj) {
  auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [obj](const auto& p) { return p.get() == obj; });
  if (it == list.end()) return;
  if (obj->parent_) obj->parent_->MarkChanged();
  // Take ownership before erasing, so the object's destructor runs after the list is whole again.
  std::unique_ptr<GameObject> doomed = std::move(*it);
  list.erase(it);
}

void World::DestroyImmediate(GameObject* obj) {
  if (!obj) return;
  // An OnDestroy callback may destroy this same object; the guard then reads as empty and the
  // second delete is skipped.
  Ref<GameObject> guard(obj);
  DestroyTree(obj);
  if (guard) DetachAndDelete(obj);
}

namespace {
// Depth first, parent before children. An inactive object hides its whole subtree.
template <class Pred>
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, Pred&& pred) {
  for (const auto& o : list) {
    if (!o->activeInHierarchy()) continue;
    if (pred(*o)) return o.get();
    if (GameObject* f = FindIn(o->children(), pred)) return f;
  }
  return nullptr;
}
template <class Pred>
void CollectIn(const std::vector<std::unique_ptr<GameObject>>& list, Pred&& pred, std::vector<GameObject*>& out) {
  for (const auto& o : list) {
    if (!o->activeInHierarchy()) continue;
    if (pred(*o)) out.push_back(o.get());
    CollectIn(o->children(), pred, out);
  }
}
}  // namespace

GameObject* World::Find(std::string_view name) const {
  return FindIn(roots_, [name](const GameObject& o) { return o.name() == name; });
}

GameObject* World::FindWithTag(std::string_view tag) const {
  return FindIn(roots_, [tag](const GameObject& o) { return o.tag() == tag; });
}

// Appends to out without clearing it.
void World::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  CollectIn(roots_, [tag](const GameObject& o) { return o.tag() == tag; }, out);
}

// ---------------------------------------------------------------- templates, scenes

void World::RegisterTemplate(std::string name, Builder b) { templates_[std::move(name)] = std::move(b); }

bool World::HasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }

GameObject* World::Instantiate(std::string_view templateName, GameObject* parent) {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) throw std::invalid_argument("unknown template: " + std::string(templateName));
  GameObject* go = nullptr;
  Assemble([&] {
    go = CreateGameObject(std::string(templateName), parent);
    it->second(*go);
  });
  return go;
}

void World::Assemble(const std::function<void()>& build) {
  ++assembleDepth_;
  try {
    build();
  } catch (...) {
    --assembleDepth_;
    throw;
  }
  // Only the outermost call wakes anything, so a template instantiated inside another builder
  // waits for the whole tree.
  if (--assembleDepth_ > 0) return;
  std::vector<Component*> batch;
  // Swapped out because an Awake may itself call Instantiate, which then fills and empties its own
  // list. The refs cover a component destroyed by an earlier Awake in the batch.
  batch.swap(deferredAwake_);
  std::vector<Ref<Component>> refs(batch.begin(), batch.end());
  for (auto& r : refs)
    if (Component* c = r.get())
      if (auto* b = c->AsBehaviour()) SyncBehaviour(b);
}

void World::RegisterScene(int index, SceneBuilder b) { scenes_[index] = std::move(b); }

// An unknown index throws here, at the request, rather than at the end of the frame. A later
// request replaces an earlier one along with its callback.
void World::LoadScene(int index) {
  if (!scenes_.count(index)) throw std::invalid_argument("unknown scene index " + std::to_string(index));
  pendingScene_ = index;
  pendingSceneCallback_ = nullptr;
}

void World::LoadSceneAsync(int index, std::function<void()> onLoaded) {
  // Must come first, as LoadScene clears the callback.
  LoadScene(index);
  pendingSceneCallback_ = std::move(onLoaded);
}

void World::LoadSceneImmediate(int index) {
  auto it = scenes_.find(index);
  if (it == scenes_.end()) throw std::invalid_argument("unknown scene index " + std::to_string(index));
  // Collected beforehand because DestroyImmediate edits roots_. The refs go empty for a root that
  // another root's OnDestroy has already removed.
  std::vector<Ref<GameObject>> doomed;
  for (const auto& r : roots_)
    if (!r->dontDestroyOnLoad()) doomed.emplace_back(r.get());
  for (auto& d : doomed)
    if (GameObject* o = d.get()) DestroyImmediate(o);
  time_.timeSinceLevelLoad = 0;
  activeScene_ = index;
  Assemble([&] { it->second(*this); });
}

// ---------------------------------------------------------------- systems, app events

void World::AddSystem(WorldSystem* s) { systems_.push_back(s); }

void World::RemoveSystem(WorldSystem* s) { std::erase(systems_, s); }

void World::SendApplicationPause(bool paused) {
  ForEachLive([paused](Behaviour* b) { b->OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
  ForEachLive([focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
  // Set before the callbacks, so isQuitting() is already true inside them.
  quitting_ = true;
  ForEachLive([](Behaviour* b) { b->OnApplicationQuit(); });
}

}  // namespace engine
