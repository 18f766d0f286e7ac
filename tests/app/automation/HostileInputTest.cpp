// Hostile input through the real program: files and values a tester, a damaged disk
// or an attacker may hand the game. Every row must end the run with the status it
// names (no abort, no sanitizer report, no endless run); an input the game refuses is
// named on one line. Documents and stored values the game must survive are seeded the
// way they reach it (a copy of the assets folder, the store file, the command line) for
// a bot run, which must reach its end with the fault filed by the crash reporter and
// the default in use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "app/Session.h"
#include "app/automation/Script.h"
#include "platform/json/Json.h"
#include "platform/store/PrefStore.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

struct Hostile {
  const char* name;
  // Makes what the row needs in the fixture's folder; returns the command line.
  std::function<std::string()> args;
  int status;
  // The one line a refused input prints (its start), or empty when the run goes on.
  std::string refusal;
  // What else must hold once the run has ended; may be empty.
  std::function<void()> check;
};

// Far past any depth the game accepts, and deep enough to overflow a recursive reader.
std::string Deep() {
  constexpr size_t kDeep = 100000;
  return std::string(kDeep, '[') + std::string(kDeep, ']');
}
// An object document with one more member nested that deep: every other member stays
// as it was, so only the depth is wrong.
std::string WithDeepMember(const std::string& object) {
  const size_t open = object.find('{');
  return object.substr(0, open + 1) + "\"deep\":" + Deep() + "," + object.substr(open + 1);
}

class HostileInput : public testing_support::ProgramRun {
 protected:
  // The first line of a recording, for rows that make their own.
  static std::string RecordingHeader() {
    return R"({"veltrax_recording":1,"seed":1,"fixedDt":true,"window":[540,960],"now":"2027-01-04T20:00:00Z",)"
           R"("offline":false,"testMode":false,"demo":false,"autostart":false,"bot":false,"remoteConfig":"",)"
           R"("store":[]})";
  }

  // A built-in document's text, as shipped or with one value changed.
  static std::string Asset(const std::string& name) { return Read(fs::path(VELTRAX_ASSETS) / (name + ".json")); }
  static std::string EditedAsset(const std::string& name, const std::function<void(Json&)>& edit) {
    Json doc = platform::json::Parse(Asset(name));
    edit(doc);
    return doc.dump();
  }

  // What a bot row seeds in its own folder before its run.
  class Seeds {
   public:
    explicit Seeds(std::string folder) : folder_(std::move(folder)) {}
    // Replaces one built-in document in the run's own copy of the assets folder.
    void Asset(const std::string& name, const std::string& text) const {
      const fs::path assets = fs::path(folder_) / "assets";
      if (!fs::exists(assets)) fs::copy(VELTRAX_ASSETS, assets, fs::copy_options::recursive);
      std::ofstream(assets / (name + ".json"), std::ios::binary) << text;
    }
    // A string in the store, as a remote fetch or an earlier session left it.
    void Store(const std::string& key, const std::string& text) const {
      auto store = platform::PrefStore::Open(fs::path(folder_) / "data");
      store->SetString(key, text);
      store->Flush(platform::FlushMode::Sync);
    }

   private:
    std::string folder_;
  };

  // Long enough for the bot to start a run, move the tank and fire a few volleys.
  static constexpr int kBotSeconds = 6;

  // A row that seeds its folder, lets the bot play kBotSeconds with `extra` on the
  // command line, and expects the run to reach its end with its report written, the
  // fault filed under `reported` (nullptr: nothing filed) and `used` holding on the
  // report.
  Hostile BotRow(const char* name, std::function<void(const Seeds&)> seed, const char* reported,
                 std::function<void(const Json& report)> used = {}, std::string extra = {}) {
    const std::string folder = Path(("bot" + std::to_string(botRows_++)).c_str());
    auto args = [this, folder, seed, extra] {
      fs::create_directories(folder);
      const Seeds seeds(folder);
      seed(seeds);
      if (fs::exists(folder + "/assets")) assetsFolder = folder + "/assets";
      return "--fixed-dt --seed 3 --seconds " + std::to_string(kBotSeconds) + " --autostart --bot --data-dir " +
             folder + "/data --journal " + folder + "/j.jsonl --report " + folder + "/r.json " + extra;
    };
    auto check = [folder, reported, used] {
      const std::string text = Read(folder + "/r.json");
      if (text.empty()) {
        ADD_FAILURE() << "no report written at the end";
        return;
      }
      const Json report = platform::json::Parse(text);
      EXPECT_EQ(report["frames"], kBotSeconds * 60) << "the run went on to its end";
      std::vector<std::string> filed;
      std::istringstream journal(Read(folder + "/j.jsonl"));
      for (std::string line; std::getline(journal, line);) {
        const Json j = platform::json::Parse(line);
        if (j["type"] == "crash") filed.push_back(j["context"].get<std::string>());
      }
      if (reported) {
        EXPECT_NE(std::find(filed.begin(), filed.end(), reported), filed.end()) << "nothing filed under " << reported;
      } else {
        EXPECT_TRUE(filed.empty()) << "filed under " << (filed.empty() ? "" : filed[0]);
      }
      if (used) used(report);
    };
    return {name, args, 0, "", check};
  }

 private:
  int botRows_ = 0;
};

TEST_F(HostileInput, EveryRunEndsWithItsStatus) {
  const std::string data = " --data-dir " + Path("data");
  const Json::number_integer_t kIntMax = 2147483647;
  auto level = [](int expected) { return [expected](const Json& r) { EXPECT_EQ(r["level"], expected); }; };
  const Hostile rows[] = {
      {"a folder as the script",
       [&] {
         std::filesystem::create_directory(Path("folder.script"));
         return "--script " + Path("folder.script") + data;
       },
       2, Path("folder.script") + ": cannot read the script (not a regular file)", {}},
      {"an endless device as the script", [&] { return "--script /dev/zero" + data; }, 2,
       "/dev/zero: cannot read the script (not a regular file)", {}},
      {"a script too large to be typed",
       [&] {
         Write("big.script", std::string(size_t{app::Script::kMaxMegabytes} * 1024 * 1024, '#') + "\nat 1 quit\n");
         return "--script " + Path("big.script") + data;
       },
       2, Path("big.script") + ": cannot read the script (larger than 1 MB)", {}},
      {"an endless device as the recording", [&] { return "--replay /dev/zero" + data; }, 2,
       "/dev/zero: cannot read the recording (not a regular file)", {}},
      // The bot plays again in the replay; what it did must not be injected a second time.
      {"the recording of a bot session",
       [&] {
         std::string err;
         EXPECT_EQ(Run("--fixed-dt --bot --seed 3 --seconds 25 --data-dir " + Path("d1") + " --record " +
                           Path("a.rec") + " --journal " + Path("a.jsonl") + " --report " + Path("a.json"),
                       err),
                   0)
             << err;
         return "--replay " + Path("a.rec") + " --record " + Path("b.rec") + " --journal " + Path("b.jsonl") +
                " --report " + Path("b.json") + data;
       },
       0, "",
       [&] {
         EXPECT_EQ(Read(Path("b.rec")), Read(Path("a.rec")));
         EXPECT_EQ(Read(Path("b.jsonl")), Read(Path("a.jsonl")));
         const platform::Json recorded = Report(Read(Path("a.json")));
         EXPECT_EQ(recorded["frames"], 1500);
         EXPECT_GT(recorded["levelsCleared"].get<int>(), 0) << "the bot played";
         EXPECT_EQ(Report(Read(Path("b.json"))), recorded);
       }},
      // A replay ends at its recorded end, but no later than any run that ends itself.
      {"a recording that ends at the last frame there is",
       [&] {
         Write("long.rec", RecordingHeader() + "\n" + R"({"f":9223372036854775807,"k":"end"})" + "\n");
         return "--replay " + Path("long.rec") + " --report " + Path("long.json") + data;
       },
       0, "",
       [&] {
         EXPECT_EQ(Report(Read(Path("long.json")))["frames"],
                   static_cast<int64_t>(app::Session::kLongestSeconds) * app::Session::kFixedFrameRate);
       }},
      // Nesting past the reader's limit, in a built-in document and in each stored one.
      BotRow("a built-in document nested too deep",
             [](const Seeds& s) { s.Asset("BulletData", WithDeepMember(Asset("BulletData"))); }, "BulletData"),
      BotRow("SAVED_STATE nested too deep",
             [](const Seeds& s) {
               s.Store("SAVED_STATE", WithDeepMember(R"({"level":3,"health":2,"score":0,"scoreEarnedByBoss":0})"));
             },
             "SavedState", level(1)),
      BotRow("BombNumberJson nested too deep",
             [](const Seeds& s) { s.Store("BombNumberJson", WithDeepMember(Asset("BombNumber"))); }, "BombNumberJson",
             [](const Json& r) { EXPECT_GT(r["killTarget"], 0) << "the built-in level data"; }),
      BotRow("AdsProbabJson nested too deep",
             [](const Seeds& s) { s.Store("AdsProbabJson", WithDeepMember(Asset("adsControlJson"))); },
             "adsControlJson"),
      BotRow("ShopDataPrefs nested too deep",
             [](const Seeds& s) {
               s.Store("ShopDataPrefs",
                       WithDeepMember(EditedAsset("ShopData", [](Json& d) { d["defaultThemeID"] = 4; })));
             },
             "ShopDataPrefs",
             [](const Json& r) {
               EXPECT_FALSE(r["store"].contains("DEFAULT_THEME_RC")) << "the remote default is not taken";
             }),
      BotRow("ShowBottomBtns nested too deep",
             [](const Seeds& s) {
               s.Store("ShowBottomBtns", "[" + WithDeepMember(R"({"optionName":"task","enableLevel":0})") + "]");
             },
             "ShowBottomBtns"),
      BotRow("ShowTankUpgrade nested too deep",
             [](const Seeds& s) {
               s.Store("ShowTankUpgrade", WithDeepMember(R"({"showAfterComplete":true,"showAfterLost":true,)"
                                                         R"("levelToShow":1,"failureCount":0})"));
             },
             "ShowTankUpgrade"),
      BotRow("AutoLevelUpgradeFireRate nested too deep",
             [](const Seeds& s) {
               s.Store("AutoLevelUpgradeFireRate", WithDeepMember(R"({"upgradeAtLevel":1,"bulletLevelsToUpgrade":2})"));
             },
             "AutoLevelUpgradeFireRate"),
      BotRow("a stored document with text after a NUL byte",
             [](const Seeds& s) {
               using namespace std::string_literals;
               s.Store("SAVED_STATE", "{\"level\":3,\"health\":2,\"score\":0,\"scoreEarnedByBoss\":0}\0{\"level\":"s);
             },
             "SavedState", level(1)),
      // Geometry that would reach the tread frames and Box2D.
      BotRow("a skin's track at 3e38 (a NaN tread position)",
             [](const Seeds& s) {
               s.Asset("TankSkins", EditedAsset("TankSkins", [](Json& d) {
                         d["tankSkins"][0]["Skins"][0]["trackPosition"][0] = 3e38;
                       }));
             },
             "TankSkins"),
      BotRow("a bullet collider offset by 1e9",
             [](const Seeds& s) {
               s.Asset("BulletData", EditedAsset("BulletData", [](Json& d) {
                         d["bulletStates"][0]["colliderOffsetAndSize"] = Json::array({0.12, 0.3, 1e9, 0});
                       }));
             },
             "BulletData"),
      // Counters at the 32-bit limit saturate instead of overflowing.
      BotRow("games played at the 32-bit limit", [](const Seeds&) {}, nullptr,
             [kIntMax](const Json& r) {
               EXPECT_EQ(r["store"]["GAME_PLAYED"]["value"], kIntMax) << "saturated, not wrapped";
             },
             "--set GAME_PLAYED:int=2147483647"),
      // Stored indexes past their tables read as the first entry.
      BotRow("an equipped tank past the tank table", [](const Seeds&) {}, nullptr, {}, "--set tank_index:int=9"),
      BotRow("a selected theme without a background", [](const Seeds&) {}, nullptr, {}, "--set SELECTED_THEME:int=99"),
      BotRow("a saved level at the 32-bit limit",
             [](const Seeds& s) {
               s.Store("SAVED_STATE", R"({"level":2147483647,"health":2,"score":0,"scoreEarnedByBoss":0})");
             },
             nullptr, [kIntMax](const Json& r) { EXPECT_EQ(r["level"], kIntMax); }),
  };
  for (const Hostile& row : rows) {
    SCOPED_TRACE(row.name);
    assetsFolder.clear();
    std::string err;
    EXPECT_EQ(Run(row.args(), err), row.status) << err;
    EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
    if (!row.refusal.empty()) {
      EXPECT_EQ(err.rfind("veltrax: " + row.refusal, 0), 0u) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
    }
    if (row.check) row.check();
  }
}

}  // namespace
