#pragma once
// Session recordings (--record / --replay): JSON lines. The first line holds the build
// format, the seed, the settings that shape a run and the whole store as the session
// found it; then one line per event in the order it happened, each with the number of
// frames stepped before it ("f"):
//
//   {"veltrax_recording":1,"seed":2,"fixedDt":true,"window":[540,960],
//    "now":"2027-01-04T20:00:00Z",...,"store":[["STARS","int",120],...]}
//   {"f":0,"k":"input","input":"pointer","phase":"down","x":270,"y":480}
//   {"f":31,"k":"tap","name":"PlayButton"}
//   {"f":40,"k":"focus","on":false}          also "pause", "offline", "ad"
//   {"f":40,"k":"dt","dt":0.0171}            frame times of a run without --fixed-dt
//   {"f":600,"k":"end"}
#include <cstdint>
#include <string>
#include <vector>

#include "app/automation/Action.h"
#include "platform/json/Json.h"
#include "platform/store/PrefStore.h"

namespace app {

struct RecordingSettings {
  uint64_t seed = 1;
  bool fixedDt = false;
  int windowWidth = 540, windowHeight = 960;
  std::string now;  // the pinned start of the wall clock, ISO 8601 with its zone
  bool offline = false, testMode = false, demo = false, autostart = false, bot = false;
  std::string remoteConfigUrl;
  // What the simulated ad networks do with every ad and the answer to the consent form.
  std::string ads = "completed", consent = "ok";
  std::vector<platform::PrefEntry> store;
  std::string botProfile = "expert";  // expert | human
};

class Recording {
 public:
  // Bumped whenever a change to this format, or to what an event means, would make an
  // older recording replay differently.
  static constexpr int kFormat = 1;
  // Hours of play with measured frame times fit many times over.
  static constexpr int kMaxMegabytes = 256;

  RecordingSettings settings;
  std::vector<Action> actions;    // every kind but dt and end, in file order
  std::vector<float> frameTimes;  // [frame]: its dt, when recorded without --fixed-dt
  int64_t endFrame = -1;          // -1: the recording was cut off (the session crashed)

  struct Loaded;
  static Loaded Load(const std::string& path);

  static platform::Json SettingsLine(const RecordingSettings& settings);
  // The line of an action that a recording keeps (Input, Tap, Focus, Pause, Offline, Ad).
  static platform::Json ActionLine(const Action& action);
};

struct Recording::Loaded {
  Recording recording;
  std::string error;  // "FILE:LINE: what is wrong"; empty on success
};

}  // namespace app
