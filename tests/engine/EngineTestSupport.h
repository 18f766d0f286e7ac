#pragma once
// Small behaviours that record what the engine calls, for the engine tests.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace enginetest {

using Journal = std::vector<std::string>;

// Records every lifecycle callback as "name:Callback"; hooks run after the record.
class Probe : public engine::Behaviour {
 public:
  using Hook = std::function<void(Probe&)>;
  Probe(Journal& j, std::string name, Hook awake = {}, Hook update = {})
      : journal_(j), name_(std::move(name)), awakeHook_(std::move(awake)), updateHook_(std::move(update)) {}

  void Awake() override { Record("Awake", awakeHook_); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override { Record("Update", updateHook_); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

  void Note(const std::string& what) { journal_.push_back(name_ + ":" + what); }

 private:
  void Record(const char* what, const Hook& hook = {}) {
    Note(what);
    if (hook) hook(*this);
  }
  Journal& journal_;
  std::string name_;
  Hook awakeHook_, updateHook_;
};

// Runs a callable in Update with the frame number.
class Driver : public engine::Behaviour {
 public:
  explicit Driver(std::function<void(int64_t frame)> f) : f_(std::move(f)) {}
  void Update() override { f_(engine::Time::frameCount()); }

 private:
  std::function<void(int64_t)> f_;
};

// A behaviour with nothing of its own, to own coroutines and invokes.
class Host : public engine::Behaviour {};

inline void StepFrames(engine::World& w, int frames, float dt = 0.25f) {
  for (int i = 0; i < frames; ++i) w.Step(dt);
}

}  // namespace enginetest
