#pragma once
// The ad network SDK stand-in each adapter drives: no ad network is linked into this
// build, so this plays one of our own. It initialises, fills loads at a fill rate after a
// load latency (simulated real time, so a paused game still loads), shows full-screen
// ads as a "TEST AD" overlay that takes every touch and the back key, and draws banner
// and native views as labelled strips. Whether an ad plays out, is closed early or fails
// comes from the automation queue (`ad completed|skipped|failed`) or else from settings
// (`--ads`). Events arrive on the main thread a frame or more after the call, as an SDK's
// would. The journal records what each network did with every ad (ad_outcome).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "game/ads/AdTypeEnum.h"
#include "game/ads/SimulatedAdOutcome.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace game {

// How every simulated network behaves. A rewarded request takes loadSeconds plus
// showSeconds from the press to the close.
struct SimulatedAdSettings {
  SimulatedAdOutcome outcome = SimulatedAdOutcome::Completed;
  float fillRate = 1.0f;      // share of loads that get an ad
  float initSeconds = 0.1f;   // SDK start-up
  float loadSeconds = 0.1f;   // one load
  float showSeconds = 1.4f;   // a full-screen ad plays this long unless closed
};

class SimulatedAdNetwork {
 public:
  using Settings = SimulatedAdSettings;
  // One set for every network of the run (the command line and tests set it).
  static inline Settings settings;

  enum class Format { Banner, Interstitial, Rewarded, AppOpen, Native };
  static std::string_view FormatName(Format f);

  // Why a load or show did not happen: an SDK-style error name and a message.
  struct Error {
    std::string_view code;
    std::string_view message;
  };
  static constexpr Error kNoFill{"NO_FILL", "No fill"};
  static constexpr Error kNotReady{"NOT_READY", "no ad loaded for this placement"};
  static constexpr Error kBusy{"INTERNAL_ERROR", "another ad is on screen"};
  static constexpr Error kShowFailed{"INTERNAL_ERROR", "the ad could not be shown"};

  // Null means success.
  using Done = std::function<void(const Error* error)>;
  struct ShowListener {
    std::function<void()> opened;
    std::function<void(bool closedEarly)> closed;
    std::function<void(const Error& error)> failed;
  };

  // `host` runs the network's timers; they end with it.
  SimulatedAdNetwork(std::string name, engine::Behaviour& host);
  ~SimulatedAdNetwork();
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  const std::string& name() const { return name_; }
  void Initialize(std::function<void(bool ok)> done);
  bool initialized() const { return initialized_; }
  bool initializing() const { return initializing_; }

  // Loads one ad of `format` for `unitId`; a second load of the same id adds another.
  // Before start-up the load waits for it.
  void Load(Format format, const std::string& unitId, AdTypeEnum placement, Done done);
  bool HasLoaded(Format format, const std::string& unitId) const;
  // Drops one loaded ad of that id (the app destroyed it).
  void Discard(Format format, const std::string& unitId);
  // Plays a loaded full-screen ad (it is used up); without one, or while another ad is on
  // screen, the show fails.
  void Show(Format format, const std::string& unitId, AdTypeEnum placement, ShowListener listener);

  // Banner and native views, drawn by the network once their ad has loaded.
  void ShowView(Format format, AdTypeEnum placement);
  void HideView(Format format);
  bool ViewShown(Format format) const;

  int loadsStarted() const { return loadsStarted_; }
  int showsStarted() const { return showsStarted_; }

  // The placement of this network's full-screen ad on screen, or None.
  AdTypeEnum playing() const { return onScreen_ == this ? current_.placement : AdTypeEnum::None; }
  // The network whose full-screen ad is on screen, or null.
  static SimulatedAdNetwork* OnScreen() { return onScreen_; }
  // The player's close button: ends the full-screen ad early.
  static void CloseOnScreenAd();

 private:
  void After(float seconds, std::function<void()> fn);
  SimulatedAdOutcome NextShowOutcome();
  void Journal(Format format, AdTypeEnum placement, std::string_view result) const;
  void EndShow(bool closedEarly);

  std::string name_;
  engine::Behaviour& host_;
  // Liveness token of this network, seen by its delayed events.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
  bool initialized_ = false;
  bool initializing_ = false;
  std::map<std::pair<Format, std::string>, int> loaded_;
  // Loads asked for before start-up.
  std::vector<std::function<void()>> waiting_;
  engine::Ref<engine::GameObject> banner_, native_;
  int loadsStarted_ = 0, showsStarted_ = 0;
  std::minstd_rand fill_{7};
  // The full-screen ad this network has on screen.
  struct Current {
    Format format = Format::Interstitial;
    AdTypeEnum placement = AdTypeEnum::None;
    ShowListener listener;
    engine::Ref<engine::GameObject> overlay;
    uint64_t id = 0;
  } current_;
  uint64_t nextShowId_ = 1;
  static inline SimulatedAdNetwork* onScreen_ = nullptr;
};

}  // namespace game
