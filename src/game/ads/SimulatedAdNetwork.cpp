/*
 * Plays an ad SDK with timers: start-up, loads and shows run on delayed events of the host
 * behaviour. A load adds to a count kept per format and unit id; a show takes one from it, puts up
 * the overlay and ends through EndShow, by its timer or by the close button. One static pointer
 * marks the network on screen, so a second full-screen ad is refused whichever network asks.
 * Banner and native views stand apart and check neither the count nor the pointer.
 */
#include "game/ads/SimulatedAdNetwork.h"

#include <utility>

#include "engine/Behaviour.h"
#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/ads/TestAdOverlay.h"
#include "platform/automation/ScriptedAdOutcomes.h"
#include "platform/journal/Journal.h"

namespace game {

namespace {
// `fn` is taken by value so that the coroutine frame owns it across the wait; a reference could
// dangle by the time it is called.
engine::Coroutine Delay(float seconds, std::function<void()> fn) {
  co_await engine::WaitForSecondsRealtime(seconds);
  fn();
}

AdType KindOf(SimulatedAdNetwork::Format f) {
  switch (f) {
    case SimulatedAdNetwork::Format::Banner: return AdType::Banner;
    case SimulatedAdNetwork::Format::Interstitial: return AdType::Interstitial;
    case SimulatedAdNetwork::Format::Rewarded: return AdType::Rewarded;
    case SimulatedAdNetwork::Format::AppOpen: return AdType::AppOpen;
    case SimulatedAdNetwork::Format::Native: return AdType::Native;
  }
  return AdType::Interstitial;
}

// Accepts an empty Ref. Clearing it afterwards makes ViewShown report false at once.
void DestroyObject(engine::Ref<engine::GameObject>& ref) {
  if (engine::GameObject* go = ref.get()) go->world().Destroy(go);
  ref = nullptr;
}
}  // namespace

std::string_view SimulatedAdNetwork::FormatName(Format f) {
  switch (f) {
    case Format::Banner: return "banner";
    case Format::Interstitial: return "interstitial";
    case Format::Rewarded: return "rewarded";
    case Format::AppOpen: return "app_open";
    case Format::Native: return "native";
  }
  return "interstitial";
}

SimulatedAdNetwork::SimulatedAdNetwork(std::string name, engine::Behaviour& host) : name_(std::move(name)), host_(host) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  // The pointer is shared by all networks, so it is cleared only when it is this one's; another
  // network's ad stays on screen. The listener of an ad cut off here gets no closed event.
  if (onScreen_ == this) onScreen_ = nullptr;
  DestroyObject(current_.overlay);
  DestroyObject(banner_);
  DestroyObject(native_);
}

// A delayed event of a network that is gone by then (its adapter was replaced) is dropped.
void SimulatedAdNetwork::After(float seconds, std::function<void()> fn) {
  // The delayed functions hold a bare `this`, and the host can outlive the network, so the token
  // has to be tested before `fn` runs.
  std::weak_ptr<const bool> alive = alive_;
  host_.StartCoroutine(Delay(seconds, [alive, fn = std::move(fn)] {
    if (!alive.expired()) fn();
  }));
}

void SimulatedAdNetwork::Journal(Format format, AdTypeEnum placement, std::string_view result) const {
  platform::Journal::Write("ad_outcome", {{"network", name_},
                                          {"format", FormatName(format)},
                                          {"placement", AdTypeEnumName(placement)},
                                          {"result", result}});
}

void SimulatedAdNetwork::Initialize(std::function<void(bool ok)> done) {
  // A repeated call returns without calling its `done`.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  After(settings.initSeconds, [this, done = std::move(done)] {
    initializing_ = false;
    // Set before `done` runs, so a load requested inside `done` starts directly instead of joining
    // the queue. The queued loads follow after `done`.
    initialized_ = true;
    if (done) done(true);
    std::vector<std::function<void()>> waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& load : waiting) load();
  });
}

void SimulatedAdNetwork::Load(Format format, const std::string& unitId, AdTypeEnum placement, Done done) {
  // As an SDK does, a load asked for before start-up waits for it (for good, if the SDK
  // is never started).
  if (!initialized_) {
    // The queued call enters Load again once `initialized_` is true, so it cannot queue itself
    // twice, and loadsStarted_ counts it only then.
    waiting_.push_back([this, format, unitId, placement, done = std::move(done)]() mutable {
      Load(format, unitId, placement, std::move(done));
    });
    return;
  }
  ++loadsStarted_;
  After(settings.loadSeconds, [this, format, unitId, placement, done = std::move(done)] {
    const Error* error = nullptr;
    // Settings are read when the delay ends, not when the load was asked for. With a fill rate of
    // 0.4, a draw of 0.4 or more is a no-fill; at 1 nothing is drawn. The generator has a fixed
    // seed, so the same order of loads gives the same fills.
    if (settings.outcome == SimulatedAdOutcome::LoadFail) error = &kNoFill;
    else if (settings.fillRate < 1.0f && std::uniform_real_distribution<float>(0.0f, 1.0f)(fill_) >= settings.fillRate)
      error = &kNoFill;
    // Counted before `done` is called, so `done` can show the ad straight away.
    if (!error) ++loaded_[{format, unitId}];
    Journal(format, placement, error ? "load-fail" : "loaded");
    if (done) done(error);
  });
}

bool SimulatedAdNetwork::HasLoaded(Format format, const std::string& unitId) const {
  auto it = loaded_.find({format, unitId});
  return it != loaded_.end() && it->second > 0;
}

void SimulatedAdNetwork::Discard(Format format, const std::string& unitId) {
  auto it = loaded_.find({format, unitId});
  // The entry stays in the map at 0, which is why HasLoaded tests the count as well as the key.
  if (it != loaded_.end() && it->second > 0) --it->second;
}

SimulatedAdOutcome SimulatedAdNetwork::NextShowOutcome() {
  if (std::optional<platform::AdOutcome> scripted = platform::ScriptedAdOutcomes::TakeNext()) {
    switch (*scripted) {
      case platform::AdOutcome::Completed: return SimulatedAdOutcome::Completed;
      case platform::AdOutcome::Skipped: return SimulatedAdOutcome::Skipped;
      case platform::AdOutcome::Failed: return SimulatedAdOutcome::ShowFail;
    }
  }
  // A network told to fail its loads plays whatever it still holds to the end.
  return settings.outcome == SimulatedAdOutcome::LoadFail ? SimulatedAdOutcome::Completed : settings.outcome;
}

void SimulatedAdNetwork::Show(Format format, const std::string& unitId, AdTypeEnum placement, ShowListener listener) {
  const Error* error = nullptr;
  SimulatedAdOutcome outcome = SimulatedAdOutcome::Completed;
  // Tested before an ad is taken, so a refused show leaves the loaded ad for later. A show that
  // fails by its outcome has used its ad up.
  if (onScreen_) {
    error = &kBusy;
  } else if (!HasLoaded(format, unitId)) {
    error = &kNotReady;
  } else {
    Discard(format, unitId);
    outcome = NextShowOutcome();
    if (outcome == SimulatedAdOutcome::ShowFail) error = &kShowFailed;
  }
  if (error) {
    Journal(format, placement, "show-fail");
    // Reported by a delayed event, never inside the caller's own Show call. The captured pointer
    // stays valid because the errors are static constants.
    After(0, [failed = std::move(listener.failed), error] {
      if (failed) failed(*error);
    });
    return;
  }
  ++showsStarted_;
  onScreen_ = this;
  current_.format = format;
  current_.placement = placement;
  current_.listener = std::move(listener);
  // Ids start at 1 and EndShow resets the current one to 0, so a leftover timer finds no match. If
  // show 1 is closed early and show 2 begins, the timer of show 1 still fires, sees id 2 and
  // leaves that ad alone.
  const uint64_t id = current_.id = nextShowId_++;
  if (engine::World* world = engine::World::Current())
    current_.overlay = TestAdOverlay::Create(*world, placement, KindOf(format), settings.showSeconds,
                                             &SimulatedAdNetwork::CloseOnScreenAd);
  After(0, [this, id] {
    if (current_.id == id && current_.listener.opened) current_.listener.opened();
  });
  // Skipped: the player gives up half way through.
  const float seconds = outcome == SimulatedAdOutcome::Skipped ? settings.showSeconds * 0.5f : settings.showSeconds;
  // At the default 1.4 seconds a skipped ad ends after 0.7, with the overlay's bar about half
  // full, since the overlay was given the full time.
  After(seconds, [this, id, outcome] {
    if (current_.id == id) EndShow(outcome == SimulatedAdOutcome::Skipped);
  });
}

void SimulatedAdNetwork::CloseOnScreenAd() {
  if (SimulatedAdNetwork* network = onScreen_) network->EndShow(true);
}

void SimulatedAdNetwork::EndShow(bool closedEarly) {
  // The state is cleared before `closed` is called because that callback may start the next ad:
  // with `onScreen_` still set it would be refused as busy, and clearing afterwards would wipe the
  // new show. Format and placement are left in place for the journal entry.
  ShowListener listener = std::move(current_.listener);
  current_.listener = {};
  current_.id = 0;
  onScreen_ = nullptr;
  DestroyObject(current_.overlay);
  Journal(current_.format, current_.placement, closedEarly ? "skipped" : "completed");
  if (listener.closed) listener.closed(closedEarly);
}

void SimulatedAdNetwork::ShowView(Format format, AdTypeEnum placement) {
  // One view per slot: the old one goes first, and any format but Native uses the banner slot.
  engine::Ref<engine::GameObject>& view = format == Format::Native ? native_ : banner_;
  DestroyObject(view);
  if (engine::World* world = engine::World::Current()) view = TestAdOverlay::CreateView(*world, name_, placement, KindOf(format));
}

void SimulatedAdNetwork::HideView(Format format) { DestroyObject(format == Format::Native ? native_ : banner_); }

bool SimulatedAdNetwork::ViewShown(Format format) const {
  return (format == Format::Native ? native_ : banner_).get() != nullptr;
}

}  // namespace game
