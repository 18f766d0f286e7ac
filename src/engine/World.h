#pragma once
// The scene and its frame loop. One World is "current" at a time (the host's, or a
// test's); static helpers such as Time reach it through World::Current().
//
// Frame order (Step): starts, fixed steps (FixedUpdate, then systems), dispatcher,
// starts for objects made in fixed steps, Update, coroutines, tweens, LateUpdate,
// end-of-frame coroutines, deferred destroys, scene load.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/WorldSystem.h"

namespace engine {

class CoroutineScheduler;
class TweenManager;

class World {
 public:
  using Builder = std::function<void(GameObject& root)>;
  using SceneBuilder = std::function<void(World&)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();
  static World& Get();

  // One frame of realDt seconds (the injectable clock: hosts pass the measured frame
  // time, tests and --fixed-dt pass exact values).
  void Step(float realDt);

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }

  // Scene objects.
  GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
  void Destroy(GameObject* obj, float delaySeconds = 0);
  void Destroy(Component* c);
  void DestroyImmediate(GameObject* obj);
  GameObject* Find(std::string_view name) const;  // active objects only
  GameObject* FindWithTag(std::string_view tag) const;
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& r : roots_)
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Every object of the scene, active or not (kept as they come and go: read each frame).
  size_t ObjectCount() const { return objectCount_; }

  // Templates (prefabs): builder functions that fill a fresh root object.
  void RegisterTemplate(std::string name, Builder b);
  bool HasTemplate(std::string_view name) const;
  GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);
  // Runs any callable under deferred activation: Awake/OnEnable of every component
  // added inside it run after it returns, once the whole tree is assembled.
  void Assemble(const std::function<void()>& build);

  // Scenes: builders registered by build index. Loading happens at the end of the
  // frame: every root object not marked dontDestroyOnLoad is destroyed, then the
  // builder runs. The async form calls onLoaded right after the builder.
  void RegisterScene(int index, SceneBuilder b);
  void LoadScene(int index);
  void LoadSceneAsync(int index, std::function<void()> onLoaded);
  int activeSceneIndex() const { return activeScene_; }
  // Loads a scene now (used by hosts for the first scene and by tests).
  void LoadSceneImmediate(int index);

  void AddSystem(WorldSystem* s);
  void RemoveSystem(WorldSystem* s);

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();
  bool isQuitting() const { return quitting_; }

  CoroutineScheduler& coroutines() { return *coroutines_; }
  TweenManager& tweens() { return *tweens_; }

 private:
  friend class GameObject;
  friend class Behaviour;

  void RegisterBehaviour(Behaviour* b);
  void UnregisterBehaviour(Behaviour* b);
  // Delivers Awake/OnEnable/OnDisable to b according to its current state.
  void SyncBehaviour(Behaviour* b);
  void ComponentAdded(Component* c);
  void RunPendingStarts();
  void ProcessDestroyQueue();
  void DestroyTree(GameObject* obj);
  // Marks c destroyed, disables it, drops its coroutines and delayed calls, OnDestroy.
  void RetireComponent(Component* c);
  void DetachAndDelete(GameObject* obj);
  template <class F>
  void ForEachLive(F&& f);

  TimeState time_;
  float fixedAccumulator_ = 0;
  // Declared before roots_, so it outlives the objects that count themselves out.
  size_t objectCount_ = 0;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Behaviour*> behaviours_;
  size_t liveBehaviours_ = 0;
  std::vector<Behaviour*> pendingStarts_;
  std::vector<Behaviour*> startBatch_;
  std::vector<Component*> deferredAwake_;
  int assembleDepth_ = 0;
  struct PendingDestroy {
    Ref<GameObject> obj;
    double dueTime;
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<PendingDestroy> destroyDue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::map<std::string, Builder, std::less<>> templates_;
  std::map<int, SceneBuilder> scenes_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  std::function<void()> pendingSceneCallback_;
  std::vector<WorldSystem*> systems_;
  std::unique_ptr<CoroutineScheduler> coroutines_;
  std::unique_ptr<TweenManager> tweens_;
  World* previous_ = nullptr;
  bool quitting_ = false;
};

}  // namespace engine
