/*
 * Converts a session's settings and actions to JSON lines and back. SettingsLine and ActionLine
 * build the lines that Recorder writes; Load reads a file through InputFile, takes the first line
 * that is not blank as the settings and passes later events to ReadAction, handling the dt and end
 * marks itself. Kind names come from tables shared by both directions, but member names are
 * spelled out in the writer and again in the reader and must match. Readers report bad data by
 * throwing JsonError, which Load turns into an error with file and line.
 */
#include "app/automation/Recording.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "app/automation/InputFile.h"
#include "game/ads/GdprScript.h"
#include "game/ads/SimulatedAdOutcome.h"

namespace app {
namespace {

using platform::Json;
using platform::JsonError;
using platform::PrefKind;
namespace json = platform::json;

// Pairs an enum value with its name in the file. One table serves NameOf and ValueOf, so renaming
// an entry makes recordings that hold the old name unreadable.
template <class E>
using Names = std::vector<std::pair<E, const char*>>;

const Names<platform::InputEvent::Kind> kInputKinds = {
    {platform::InputEvent::Kind::Pointer, "pointer"}, {platform::InputEvent::Kind::Finger, "finger"},
    {platform::InputEvent::Kind::MouseButton, "button"}, {platform::InputEvent::Kind::MouseMove, "hover"},
    {platform::InputEvent::Kind::Key, "key"}, {platform::InputEvent::Kind::ReleaseAll, "release_all"}};
const Names<platform::PointerPhase> kPhases = {
    {platform::PointerPhase::Down, "down"}, {platform::PointerPhase::Move, "move"}, {platform::PointerPhase::Up, "up"}};
const Names<platform::AdOutcome> kAdOutcomes = {{platform::AdOutcome::Completed, "completed"},
                                                {platform::AdOutcome::Skipped, "skipped"},
                                                {platform::AdOutcome::Failed, "failed"}};
const Names<PrefKind> kKinds = {{PrefKind::Int, "int"}, {PrefKind::Float, "float"}, {PrefKind::String, "string"}};
// The kinds a recording can hold. Down, Move, Up, Back, Screenshot, Quit and Kill are absent, so
// ActionLine throws for them and Load rejects their names as unknown events.
const Names<Action::Kind> kActions = {{Action::Kind::Input, "input"},     {Action::Kind::Tap, "tap"},
                                      {Action::Kind::Focus, "focus"},     {Action::Kind::Pause, "pause"},
                                      {Action::Kind::Offline, "offline"}, {Action::Kind::Ad, "ad"}};

template <class E>
const char* NameOf(const Names<E>& names, E value) {
  for (const auto& [v, n] : names)
    if (v == value) return n;
  // Reached for an enum value its table lacks, such as Action::Kind::Quit in kActions. A new kind
  // that recordings should keep needs a table row as well as a case in ActionLine and ReadAction.
  throw JsonError("this event is not kept in recordings");
}

template <class E>
E ValueOf(const Names<E>& names, const std::string& name, const char* what) {
  for (const auto& [v, n] : names)
    if (name == n) return v;
  // The message quotes the name as found, for example: unknown phase 'hold'.
  throw JsonError(std::string("unknown ") + what + " '" + name + "'");
}

// Writes each entry as [KEY, KIND, VALUE], the shape StoreEntry takes apart again. The kind is
// stored beside the value because a JSON number alone does not tell an int preference from a float
// one.
Json StoreJson(const std::vector<platform::PrefEntry>& entries) {
  Json list = Json::array();
  for (const auto& e : entries) {
    Json value;
    std::visit([&value](const auto& v) { value = v; }, e.value);
    list.push_back(Json::array({e.key, NameOf(kKinds, e.kind), value}));
  }
  return list;
}

platform::PrefEntry StoreEntry(const Json& row) {
  // The size is tested before the elements are touched, so a short row gives this message instead
  // of an access out of range.
  if (!row.is_array() || row.size() != 3 || !row[0].is_string() || !row[1].is_string())
    throw JsonError("a store entry is [KEY, KIND, VALUE]");
  platform::PrefEntry e{row[0].get<std::string>(), ValueOf(kKinds, row[1].get<std::string>(), "kind"), {}};
  // Stays empty when the value does not convert to the type its kind calls for, which the test
  // after the switch reports with the key.
  std::optional<platform::PrefValue> v;
  switch (e.kind) {
    case PrefKind::Int: if (auto i = json::As<int32_t>(row[2])) v = *i; break;
    case PrefKind::Float: if (auto f = json::As<float>(row[2])) v = *f; break;
    case PrefKind::String: if (auto s = json::As<std::string>(row[2])) v = *s; break;
  }
  if (!v) throw JsonError("store entry \"" + e.key + "\" does not hold a " + row[1].get<std::string>());
  e.value = std::move(*v);
  return e;
}

// Checks the settings line member by member and throws at the first bad one. Members read with
// Required must be present; those read with Optional were added later and fall back to the value
// older recordings ran with.
RecordingSettings ReadSettings(const Json& h) {
  if (!json::Find(h, "veltrax_recording")) throw JsonError("not a Veltrax recording (its first line names no format)");
  const int format = json::Required<int32_t>(h, "veltrax_recording");
  // Compared before the other members are read, so a recording in another format is refused for
  // its format and not for some member it lacks.
  if (format != Recording::kFormat)
    throw JsonError("recorded with build format " + std::to_string(format) + ", this build replays format " +
                    std::to_string(Recording::kFormat));
  RecordingSettings s;
  // Read as signed so that a negative number can be refused by name instead of wrapping to a huge
  // unsigned seed.
  const int64_t seed = json::Required<int64_t>(h, "seed");
  if (seed < 0) throw JsonError("member \"seed\" is negative");
  s.seed = static_cast<uint64_t>(seed);
  s.fixedDt = json::Required<bool>(h, "fixedDt");
  const Json* window = json::Find(h, "window");
  if (!window || !window->is_array() || window->size() != 2) throw JsonError("member \"window\" is not [W, H]");
  auto w = json::As<int32_t>((*window)[0]), hh = json::As<int32_t>((*window)[1]);
  // Both sides must be whole numbers from 64 to 8192, ends included: [540,960] passes, [63,960]
  // does not. The null tests come first, so neither value is dereferenced when its conversion
  // failed.
  if (!w || !hh || *w < 64 || *hh < 64 || *w > 8192 || *hh > 8192) throw JsonError("member \"window\" is out of range");
  s.windowWidth = *w;
  s.windowHeight = *hh;
  s.now = json::Required<std::string>(h, "now");
  s.offline = json::Required<bool>(h, "offline");
  s.testMode = json::Required<bool>(h, "testMode");
  s.demo = json::Required<bool>(h, "demo");
  s.autostart = json::Required<bool>(h, "autostart");
  s.bot = json::Required<bool>(h, "bot");
  // Recordings made before the human profile existed were all played by the expert.
  s.botProfile = json::Optional<std::string>(h, "botProfile", "expert");
  if (s.botProfile != "expert" && s.botProfile != "human") throw JsonError("member \"botProfile\" names no bot");
  s.remoteConfigUrl = json::Required<std::string>(h, "remoteConfig");
  // Recordings from before these were kept ran with the defaults.
  s.ads = json::Optional<std::string>(h, "ads", s.ads);
  if (!game::ParseSimulatedAdOutcome(s.ads)) throw JsonError("member \"ads\" names no ad outcome");
  s.consent = json::Optional<std::string>(h, "consent", s.consent);
  if (!game::GdprScript::ParseAnswer(s.consent)) throw JsonError("member \"consent\" names no consent answer");
  const Json* store = json::Find(h, "store");
  if (!store) throw JsonError("missing member \"store\"");
  // StoreEntry runs on the rows of the list, and its exception for a bad row rejects the whole
  // recording.
  s.store = json::ReadList(*store, StoreEntry);
  return s;
}

// Builds the action from the members its kind uses. The frame and line number are left at their
// defaults for Load to fill in.
Action ReadAction(const Json& line, Action::Kind kind) {
  Action a;
  a.kind = kind;
  switch (kind) {
    case Action::Kind::Input: {
      platform::InputEvent& e = a.input;
      e.kind = ValueOf(kInputKinds, json::Required<std::string>(line, "input"), "input");
      // These defaults stand in for members that ActionLine leaves out for the input kind. A key
      // line has no phase, x or y, so it reads back with Move and zeros, while index and down come
      // from the line.
      e.phase = ValueOf(kPhases, json::Optional<std::string>(line, "phase", "move"), "phase");
      e.finger = json::Optional<int64_t>(line, "finger", 0);
      e.x = json::Optional<float>(line, "x", 0);
      e.y = json::Optional<float>(line, "y", 0);
      e.index = json::Optional<int32_t>(line, "index", 0);
      e.down = json::Optional<bool>(line, "down", false);
      break;
    }
    case Action::Kind::Tap: a.text = json::Required<std::string>(line, "name"); break;
    case Action::Kind::Ad: a.ad = ValueOf(kAdOutcomes, json::Required<std::string>(line, "outcome"), "ad outcome"); break;
    // Focus, Pause and Offline arrive here: of the kinds kActions can name, they are the ones
    // without a case above, and they share the "on" member.
    default: a.on = json::Required<bool>(line, "on"); break;
  }
  return a;
}

}  // namespace

// A member added here must also be read in ReadSettings, as Optional if recordings without it
// should still load.
Json Recording::SettingsLine(const RecordingSettings& s) {
  return Json{{"veltrax_recording", kFormat},
              {"seed", s.seed},
              {"fixedDt", s.fixedDt},
              {"window", Json::array({s.windowWidth, s.windowHeight})},
              {"now", s.now},
              {"offline", s.offline},
              {"testMode", s.testMode},
              {"demo", s.demo},
              {"autostart", s.autostart},
              {"bot", s.bot},
              {"botProfile", s.botProfile},
              {"remoteConfig", s.remoteConfigUrl},
              {"ads", s.ads},
              {"consent", s.consent},
              {"store", StoreJson(s.store)}};
}

Json Recording::ActionLine(const Action& a) {
  // The caller must have set the frame. Its default of -1 would be written as it stands, and Load
  // would refuse the line as going back before frame 0.
  Json line{{"f", a.frame}, {"k", NameOf(kActions, a.kind)}};
  switch (a.kind) {
    case Action::Kind::Input: {
      const platform::InputEvent& e = a.input;
      line["input"] = NameOf(kInputKinds, e.kind);
      using K = platform::InputEvent::Kind;
      // Members are written just for the kinds that use them: a finger gets phase, finger, x and
      // y, a key gets index and down, and release_all gets nothing more.
      if (e.kind == K::Pointer || e.kind == K::Finger) line["phase"] = NameOf(kPhases, e.phase);
      if (e.kind == K::Finger) line["finger"] = e.finger;
      if (e.kind == K::Pointer || e.kind == K::Finger || e.kind == K::MouseMove) {
        line["x"] = e.x;
        line["y"] = e.y;
      }
      if (e.kind == K::MouseButton || e.kind == K::Key) {
        line["index"] = e.index;
        line["down"] = e.down;
      }
      break;
    }
    case Action::Kind::Tap: line["name"] = a.text; break;
    case Action::Kind::Ad: line["outcome"] = NameOf(kAdOutcomes, a.ad); break;
    default: line["on"] = a.on; break;
  }
  return line;
}

// Reads the whole file or returns an error with an empty recording. A file that ends without an
// end mark still loads, with endFrame left at -1.
Recording::Loaded Recording::Load(const std::string& path) {
  Loaded out;
  InputFile::Read file = InputFile::Load(path, kMaxMegabytes, "recording");
  if (!file.error.empty()) {
    out.error = std::move(file.error);
    return out;
  }
  Recording& r = out.recording;
  int lineNo = 0;
  int64_t lastFrame = 0;
  bool haveSettings = false;
  try {
    const std::string_view all = file.text;
    for (size_t start = 0; start < all.size();) {
      // Without a final newline, find returns npos and min cuts it to the size. For "ab\ncd" the
      // lines end at 2 and 5, and start then becomes 6, which stops the loop.
      const size_t end = std::min(all.find('\n', start), all.size());
      const std::string_view text = all.substr(start, end - start);
      start = end + 1;
      ++lineNo;
      // Blank lines are skipped after being counted, so line numbers in errors match the file. The
      // "\r" is what a blank line leaves under Windows line ends.
      if (text.empty() || text == "\r") continue;
      const Json line = json::Parse(text);
      if (!line.is_object()) throw JsonError("expected a JSON object");
      if (!haveSettings) {
        r.settings = ReadSettings(line);
        haveSettings = true;
        continue;
      }
      if (r.endFrame >= 0) throw JsonError("an event after the end");
      const int64_t frame = json::Required<int64_t>(line, "f");
      // Equal frames are allowed, since several events can fall before the same frame; file order
      // then decides. Starting from 0, this also refuses negative frames.
      if (frame < lastFrame) throw JsonError("frame " + std::to_string(frame) + " goes back before " + std::to_string(lastFrame));
      lastFrame = frame;
      const std::string kind = json::Required<std::string>(line, "k");
      if (kind == "end") {
        r.endFrame = frame;
      } else if (kind == "dt") {
        const float dt = json::Required<float>(line, "dt");
        // Written as !(dt > 0) so that NaN is refused too. The frame must equal the number of
        // times read so far: the first dt line needs f 0, the next f 1. This keeps frameTimes
        // indexed by frame without gaps.
        if (!(dt > 0) || static_cast<int64_t>(r.frameTimes.size()) != frame)
          throw JsonError("frame times must be positive and one per frame, in order");
        r.frameTimes.push_back(dt);
      } else {
        Action a = ReadAction(line, ValueOf(kActions, kind, "event"));
        a.frame = frame;
        a.line = lineNo;
        r.actions.push_back(std::move(a));
      }
    }
    if (!haveSettings) {
      lineNo = 1;
      throw JsonError("the file is empty");
    }
  } catch (const JsonError& e) {
    // Drops what was read before the bad line, so the caller cannot replay half a recording.
    out = Loaded{};
    out.error = path + ":" + std::to_string(lineNo) + ": " + e.what();
  }
  return out;
}

}  // namespace app
