// The harness's inputs: scripts, --set values, instants and recordings, with the error
// each bad input must name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/automation/Recording.h"
#include "app/automation/Script.h"
#include "app/automation/StoreSeed.h"
#include "platform/clock/FileTime.h"
#include "support/TempFolder.h"

namespace {

using app::Action;
using platform::FileTime;
using platform::PrefKind;

// The `error` text is only the start of the expected message, so a row may stop short of the full
// wording, as the row for "at 1" does.
struct BadScript {
  const char* text;
  const char* error;
};

TEST(Script, BadLinesNameTheFileAndLine) {
  const BadScript cases[] = {
      {"tap PlayButton", "s.script:1: expected 'at SECONDS ACTION ...', got 'tap PlayButton'"},
      {"at 1", "s.script:1: expected 'at SECONDS ACTION"},
      {"at -1 up", "s.script:1: '-1' is not a time in seconds of 0 or more"},
      {"at soon up", "s.script:1: 'soon' is not a time"},
      {"at nan up", "s.script:1: 'nan' is not a time"},
      // Times are plain decimals: hexadecimal, exponents and a plus sign are typos.
      {"at 0x10 up", "s.script:1: '0x10' is not a time"},
      {"at 1e1 up", "s.script:1: '1e1' is not a time"},
      {"at +1 up", "s.script:1: '+1' is not a time"},
      {"at 1 down 0x10 5", "s.script:1: down needs X Y"},
      {"at 2 up\nat 1.5 up", "s.script:2: time 1.5 goes back before the previous action's 2"},
      {"at 1 jump", "s.script:1: unknown action 'jump' (known: ad, back, down, focus, kill, move, offline, online, pause, "
                    "quit, resume, screenshot, tap, up)"},
      {"# setup\n\nat 1 down 10", "s.script:3: down needs X Y"},
      {"at 1 move -5 3", "s.script:1: move needs X Y"},
      {"at 1 tap", "s.script:1: tap needs the object name of one UI element"},
      {"at 1 tap Play Button", "s.script:1: tap needs the object name of one UI element"},
      {"at 1 focus sideways", "s.script:1: focus needs 'out' or 'in'"},
      {"at 1 ad maybe", "s.script:1: ad needs 'completed', 'skipped' or 'failed'"},
      {"at 1 up now", "s.script:1: up takes nothing after it, got 'now'"},
      {"at 1 kill -9", "s.script:1: kill takes nothing after it, got '-9'"},
      {"at 1 screenshot", "s.script:1: screenshot needs a PATH"},
  };
  for (const BadScript& c : cases) {
    SCOPED_TRACE(c.text);
    app::Script::Parsed p = app::Script::Parse(c.text, "s.script");
    // `rfind` with position 0 can match only at the very start, so this is a prefix test: 0 means
    // the message begins with the expected text, and `npos` means it does not.
    EXPECT_EQ(p.error.rfind(c.error, 0), 0u) << p.error;
    // An error leaves no half-read script behind. In the row "at 2 up" followed by "at 1.5 up" the
    // first line is good on its own, yet it must not be returned either.
    EXPECT_TRUE(p.actions.empty());
  }
}

// The rows are in time order, and equal times are allowed: two actions share 0.5 and two share 2.
// The checks below go by index, so adding a line in the middle of the text shifts all that follow,
// and the count and the recorded line with them.
TEST(Script, EveryActionWithItsArguments) {
  const char* text =
      "# a session\n"
      "at 0 tap Canvas/PlayButton   # by path\n"
      "at 0.5 down 0.5 0.25\n"
      "at 0.5 move 300 1.0\n"
      "at 1 up\n"
      "at 1 back\n"
      "at 2 focus out\n"
      "at 2 resume\n"
      "at 3 offline\n"
      "at 3 ad skipped\n"
      "at 4 screenshot shots/with space.png\n"
      "at 5 quit\n";
  app::Script::Parsed p = app::Script::Parse(text, "s.script");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.actions.size(), 11u);
  const auto& a = p.actions;
  EXPECT_EQ(a[0].kind, Action::Kind::Tap);
  // The trailing "# by path" and the spaces before it are not part of the name.
  EXPECT_EQ(a[0].text, "Canvas/PlayButton");
  EXPECT_EQ(a[0].line, 2);
  EXPECT_EQ(a[1].kind, Action::Kind::Down);
  EXPECT_DOUBLE_EQ(a[1].at, 0.5);
  // The way a number is written picks its unit: with a decimal point (0.5, 1.0) it is a fraction
  // of the screen, without one (300) it is pixels. Each axis is judged by itself, so the `move`
  // below mixes both.
  EXPECT_TRUE(a[1].xFraction && a[1].yFraction);
  EXPECT_FLOAT_EQ(a[1].y, 0.25f);
  EXPECT_FALSE(a[2].xFraction) << "a whole number is pixels";
  EXPECT_TRUE(a[2].yFraction) << "1.0 is the whole screen";
  EXPECT_FLOAT_EQ(a[2].x, 300);
  EXPECT_EQ(a[5].kind, Action::Kind::Focus);
  EXPECT_FALSE(a[5].on);
  // `resume` has no kind of its own: it is Pause with `on` false. In the same way `offline` is
  // Offline with `on` true, and `focus out` is Focus with `on` false.
  EXPECT_EQ(a[6].kind, Action::Kind::Pause);
  EXPECT_FALSE(a[6].on);
  EXPECT_EQ(a[7].kind, Action::Kind::Offline);
  EXPECT_TRUE(a[7].on);
  EXPECT_EQ(a[8].ad, platform::AdOutcome::Skipped);
  // A screenshot path runs to the end of the line and keeps its inner space, whereas `tap` refuses
  // a second word.
  EXPECT_EQ(a[9].text, "shots/with space.png");
  EXPECT_EQ(a[10].kind, Action::Kind::Quit);
}

// An empty value would otherwise read as "not given"; numbers are plain decimals.
TEST(CommandLine, BadValuesNameTheOption) {
  // Both spellings of an empty value are covered, as a separate empty argument and as "--now=".
  // The " 2" row shows that a leading space is not skipped before a number.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--now", ""}, "--now needs a time with its zone"},
      {{"--now="}, "--now needs a time with its zone"},
      {{"--script", ""}, "--script needs a file name"},
      {{"--record", ""}, "--record needs a file name"},
      {{"--replay", ""}, "--replay needs a file name"},
      {{"--journal", ""}, "--journal needs a file name"},
      {{"--report", ""}, "--report needs a file name"},
      {{"--screenshot", ""}, "--screenshot needs a file name"},
      {{"--seconds", "0x10"}, "--seconds needs a number of seconds of 0 or more, got '0x10'"},
      {{"--seconds", "1e3"}, "--seconds needs a number of seconds of 0 or more, got '1e3'"},
      {{"--screenshot-at", " 2"}, "--screenshot-at needs a number of seconds of 0 or more, got ' 2'"},
  };
  for (const auto& [args, error] : cases) {
    SCOPED_TRACE(args[0]);
    EXPECT_EQ(app::ParseCommandLine(args).error.rfind(error, 0), 0u) << app::ParseCommandLine(args).error;
  }
  // The same options with good values must pass, so that the refusals above cannot be met by a
  // parser that refuses everything.
  const app::ParseResult good = app::ParseCommandLine({"--now", "2027-01-04T20:00:00Z", "--seconds", "2.5"});
  EXPECT_EQ(good.error, "");
  EXPECT_EQ(good.options.now, "2027-01-04T20:00:00Z");
  EXPECT_EQ(good.options.seconds, 2.5);
}

// What one command line must give. `profile` is checked even where `bot` is false, so the default
// "expert" has to be in place without --bot.
struct BotCase {
  std::vector<std::string> args;
  bool bot;
  const char* profile;
  bool headless;
};

// The word after --bot is its profile only if it is not itself an option. In "--bot --headless"
// the second argument must stay an option: the profile falls back to "expert" and `headless` is
// still set.
TEST(CommandLine, BotTakesAnOptionalProfile) {
  const BotCase cases[] = {
      {{"--bot"}, true, "expert", false},
      {{"--bot", "human"}, true, "human", false},
      {{"--bot=human"}, true, "human", false},
      {{"--bot", "expert", "--headless"}, true, "expert", true},
      {{"--bot", "--headless"}, true, "expert", true},
      {{"--headless"}, false, "expert", true},
  };
  for (const BotCase& c : cases) {
    SCOPED_TRACE(c.args.size() > 1 ? c.args[0] + " " + c.args[1] : c.args[0]);
    const app::ParseResult r = app::ParseCommandLine(c.args);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.options.bot, c.bot);
    EXPECT_EQ(r.options.botProfile, c.profile);
    EXPECT_EQ(r.options.headless, c.headless);
  }
  // A following word that is no option is taken as the profile and refused if unknown, not left
  // over as a stray argument. An empty profile after "=" is refused too and does not fall back to
  // the default.
  EXPECT_EQ(app::ParseCommandLine({"--bot", "casual"}).error, "--bot needs expert|human, got 'casual'");
  EXPECT_EQ(app::ParseCommandLine({"--bot="}).error, "--bot needs expert|human, got ''");
}

// `value` is written with its exact type (int32_t, float or std::string), since the stored kind
// and the value held must agree: "Volume:float=2" has to give 2.0f and not the int 2.
struct Seed {
  const char* set;
  PrefKind kind;
  platform::PrefValue value;
};

// With no kind named and no known key, the text decides: a whole number that fits 32 bits is an
// int, a decimal or exponent form a float, and the rest a string. Only the first "=" splits key
// from value, and a colon after it names no kind, so the row with a web address keeps its value
// whole.
TEST(StoreSeed, KindsGivenOrInferred) {
  const Seed cases[] = {
      {"STARS=5", PrefKind::Int, int32_t{5}},
      {"STARS=-7", PrefKind::Int, int32_t{-7}},
      {"STARS:int=2147483647", PrefKind::Int, int32_t{2147483647}},
      {"Volume=1.5", PrefKind::Float, 1.5f},
      {"Volume=1e3", PrefKind::Float, 1000.0f},
      {"Volume:float=2", PrefKind::Float, 2.0f},
      {"Name=Rex", PrefKind::String, std::string("Rex")},
      {"Name=", PrefKind::String, std::string()},
      {"Name:string=5", PrefKind::String, std::string("5")},
      // A file time does not fit an int: it stays the text a timer key holds.
      {"TaskDayTimer=134435664000000000", PrefKind::String, std::string("134435664000000000")},
      {"PrivacyPolicy=https://x.example/?a=b", PrefKind::String, std::string("https://x.example/?a=b")},
      // A game property's key takes the kind the game reads it as.
      {"BULLET=2", PrefKind::Float, 2.0f},
      {"RewardMultiplier=3", PrefKind::Float, 3.0f},
      {"MUSIC_KEY=0", PrefKind::Int, int32_t{0}},
      {"SAVED_STATE=5", PrefKind::String, std::string("5")},
      {"PlayBtnText=1.5", PrefKind::String, std::string("1.5")},
      // A named kind still wins, so a wrong kind can be seeded on purpose.
      {"BULLET:int=2", PrefKind::Int, int32_t{2}},
      {"MUSIC_KEY:string=1", PrefKind::String, std::string("1")},
  };
  for (const Seed& c : cases) {
    SCOPED_TRACE(c.set);
    app::StoreSeed::Parsed p = app::StoreSeed::Parse({c.set});
    ASSERT_EQ(p.error, "");
    // One setting gives exactly one entry; the assertion also guards the index 0 used below.
    ASSERT_EQ(p.entries.size(), 1u);
    EXPECT_EQ(p.entries[0].kind, c.kind);
    EXPECT_EQ(p.entries[0].value, c.value);
  }
}

// Two rows sit just past a limit: 2147483648 is one more than the largest 32-bit int, and 1e39 is
// beyond the largest float, about 3.4e38. The last rows name no kind, yet fail as numbers, because
// their keys have a numeric kind of their own and do not fall back to a string.
TEST(StoreSeed, ErrorsNameTheSetting) {
  const std::pair<const char*, const char*> cases[] = {
      {"STARS", "--set 'STARS': expected KEY=VALUE or KEY:KIND=VALUE"},
      {"=5", "--set '=5': the key is empty"},
      {":int=5", "--set ':int=5': the key is empty"},
      {"STARS:int=2147483648", "--set 'STARS:int=2147483648': '2147483648' is not a whole number"},
      {"STARS:int=1.5", "--set 'STARS:int=1.5': '1.5' is not a whole number"},
      {"Volume:float=1e39", "--set 'Volume:float=1e39': '1e39' is not a finite number"},
      {"Volume:float=nan", "--set 'Volume:float=nan': 'nan' is not a finite number"},
      {"Music:bool=1", "--set 'Music:bool=1': unknown kind 'bool' (int, float or string)"},
      {"STARS=lots", "--set 'STARS=lots': 'lots' is not a whole number"},
      {"MUSIC_KEY=true", "--set 'MUSIC_KEY=true': 'true' is not a whole number"},
      {"BULLET=fast", "--set 'BULLET=fast': 'fast' is not a finite number"},
  };
  for (const auto& [set, error] : cases) {
    SCOPED_TRACE(set);
    // The good "OK=1" comes first on purpose: it has been read by the time the bad setting is met,
    // and must still be missing from the result.
    app::StoreSeed::Parsed p = app::StoreSeed::Parse({"OK=1", set});
    EXPECT_EQ(p.error.rfind(error, 0), 0u) << p.error;
    EXPECT_TRUE(p.entries.empty()) << "nothing of a bad command line is written";
  }
}

TEST(StoreSeed, TheHelpSaysHowKindsAreChosen) {
  const std::string usage = app::Usage();
  EXPECT_NE(usage.find("KEY:int="), std::string::npos) << usage;
  EXPECT_NE(usage.find("a key of a game property"), std::string::npos) << usage;
}

// Ticks are 100 ns steps counted from 1601-01-01 in UTC, so half a second is 5,000,000 ticks. The
// offset is kept beside them in minutes and does not change the instant: 14:30 at -05:30 is 20:00
// UTC, with the same ticks as the first row and an offset of -330.
TEST(FileTime, InstantsWithTheirZone) {
  constexpr int64_t k20h = 134435664000000000;  // 2027-01-04T20:00:00Z
  const std::tuple<const char*, int64_t, int> good[] = {
      {"2027-01-04T20:00:00Z", k20h, 0},
      {"2027-01-04T21:00:00+01:00", k20h, 60},
      {"2027-01-04T14:30:00-05:30", k20h, -330},
      {"2027-01-05T10:00:00+14:00", k20h, 840},  // the zones in use end here
      {"2027-01-04T08:00:00-12:00", k20h, -720},
      {"2027-01-04T20:00:00.5Z", k20h + 5'000'000, 0},
      {"2027-01-04T20:00:00.0000001Z", k20h + 1, 0},
      {"1601-01-01T00:00:00Z", 0, 0},
      {"1970-01-01T00:00:00Z", FileTime::kUnixEpoch, 0},
      {"2028-02-29T00:00:00Z", 134798688000000000, 0},
  };
  for (const auto& [text, ticks, offset] : good) {
    SCOPED_TRACE(text);
    auto i = FileTime::ParseIso8601(text);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->ticks, ticks);
    EXPECT_EQ(i->utcOffsetMinutes, offset);
    // Formatting must give back the very same text, so a zero offset is printed as "Z" and a
    // fraction without trailing zeros: ".5" and not ".5000000".
    EXPECT_EQ(FileTime::FormatIso8601(i->ticks, i->utcOffsetMinutes), text);
  }
  // Several of these are near misses: 2027 is no leap year, eight fraction digits are finer than
  // one tick, and 00:30 at +01:00 on the first day of 1601 is 23:30 UTC the day before, which
  // would make the ticks negative. Offsets stop at +14:00 and -12:00, so one minute more is
  // refused on either side.
  for (const char* bad : {"2027-01-04T20:00:00", "2027-01-04 20:00:00Z", "2027-02-29T00:00:00Z", "2027-13-01T00:00:00Z",
                          "2027-01-04T24:00:00Z", "2027-01-04T20:00:00.12345678Z", "2027-01-04T20:00:00Zjunk",
                          "1600-12-31T23:59:59Z", "1601-01-01T00:30:00+01:00", "2027-01-04T20:00:00+1:00",
                          "2027-01-04T20:00:00+14:59", "2027-01-04T20:00:00+14:01", "2027-01-04T20:00:00-12:01"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(FileTime::ParseIso8601(bad));
  }
  EXPECT_EQ(FileTime::FromText(FileTime::ToText(k20h)), k20h);
  // The twenty nines do not fit a signed 64-bit integer and must be refused, not wrapped. Signs
  // are refused even where the number would be in range.
  for (const char* bad : {"", "-1", "+1", "12a", "99999999999999999999"}) EXPECT_FALSE(FileTime::FromText(bad)) << bad;
}

// Settings and actions are written with the recorder's own line builders and loaded again, while
// the dt and end lines are typed by hand, which also pins their text form.
TEST(Recording, SettingsAndEventsReadBackExactly) {
  testing_support::TempFolder dir;
  app::RecordingSettings s;
  s.seed = 7;
  s.fixedDt = false;
  s.now = "2027-01-04T21:00:00+01:00";
  s.ads = "show-fail";
  s.consent = "error";
  // 0.1f has no exact binary value, so it comes back equal only if enough digits were written.
  s.store = {{"STARS", PrefKind::Int, int32_t{3}}, {"V", PrefKind::Float, 0.1f}, {"T", PrefKind::String, std::string("x")}};
  Action finger;
  finger.kind = Action::Kind::Input;
  finger.frame = 2;
  // 1/3 has no finite decimal form, so x tests that a float survives being written as text; it is
  // compared below with exact equality, not a tolerance.
  finger.input = {platform::InputEvent::Kind::Finger, 4, platform::PointerPhase::Move, 1.0f / 3.0f, 700.25f, 0, false};
  Action tap;
  tap.kind = Action::Kind::Tap;
  tap.frame = 5;
  tap.text = "PlayButton";
  {
    // The stream lives in its own block, so it is flushed and closed before Load opens the file.
    std::ofstream out(dir.path() / "r.rec");
    out << platform::json::WriteCompact(app::Recording::SettingsLine(s)) << "\n"
        << R"({"f":0,"k":"dt","dt":0.016})" << "\n"
        << platform::json::WriteCompact(app::Recording::ActionLine(finger)) << "\n"
        << platform::json::WriteCompact(app::Recording::ActionLine(tap)) << "\n"
        << R"({"f":9,"k":"end"})" << "\n";
  }
  app::Recording::Loaded l = app::Recording::Load((dir.path() / "r.rec").string());
  ASSERT_EQ(l.error, "");
  const app::Recording& r = l.recording;
  EXPECT_EQ(r.settings.seed, 7u);
  EXPECT_EQ(r.settings.now, s.now);
  EXPECT_EQ(r.settings.ads, "show-fail");
  EXPECT_EQ(r.settings.consent, "error");
  ASSERT_EQ(r.settings.store.size(), 3u);
  EXPECT_EQ(r.settings.store[1].value, platform::PrefValue(0.1f)) << "floats survive the text exactly";
  ASSERT_EQ(r.frameTimes.size(), 1u);
  EXPECT_EQ(r.frameTimes[0], 0.016f);
  ASSERT_EQ(r.actions.size(), 2u);
  EXPECT_EQ(r.actions[0].input.finger, 4);
  EXPECT_EQ(r.actions[0].input.x, 1.0f / 3.0f);
  EXPECT_EQ(r.actions[0].frame, 2);
  EXPECT_EQ(r.actions[1].text, "PlayButton");
  // The end comes from its own line and not from the last action, which is at frame 5.
  EXPECT_EQ(r.endFrame, 9);
}

TEST(Recording, BadFilesNameTheLine) {
  testing_support::TempFolder dir;
  const std::string header =
      R"({"veltrax_recording":1,"seed":1,"fixedDt":true,"window":[540,960],"now":"2027-01-04T20:00:00Z",)"
      R"("offline":false,"testMode":false,"demo":false,"autostart":false,"bot":false,"remoteConfig":"","store":[]})";
  const std::pair<std::string, std::string> cases[] = {
      {"", "r.rec:1: the file is empty"},
      {"PNG\x01garbage", "r.rec:1: "},
      {R"({"seed":1})", "r.rec:1: not a Veltrax recording"},
      {R"({"veltrax_recording":2})", "r.rec:1: recorded with build format 2, this build replays format 1"},
      {header + "\n" + R"({"f":5,"k":"tap","name":"A"})" + "\n" + R"({"f":2,"k":"tap","name":"B"})",
       "r.rec:3: frame 2 goes back before 5"},
      {header + "\n" + R"({"f":1,"k":"teleport"})", "r.rec:2: unknown event 'teleport'"},
      {header + "\n" + R"({"f":1,"k":"input","input":"pointer","phase":"sideways"})", "r.rec:2: unknown phase"},
      {header + "\n" + R"({"f":1,"k":"end"})" + "\n" + R"({"f":1,"k":"tap","name":"A"})", "r.rec:3: an event after the end"},
      {header + "\n" + R"({"f":1,"k":"dt","dt":0.01})", "r.rec:2: frame times must be positive and one per frame"},
      {std::string(header).insert(1, R"("ads":"maybe",)"), "r.rec:1: member \"ads\" names no ad outcome"},
      {std::string(header).insert(1, R"("consent":"later",)"), "r.rec:1: member \"consent\" names no consent answer"},
  };
  for (const auto& [text, error] : cases) {
    SCOPED_TRACE(text);
    const std::filesystem::path file = dir.path() / "r.rec";
    // The temporary stream closes at the end of this statement, so Load sees the whole text.
    // Opening truncates, so each row replaces the file of the row before.
    std::ofstream(file, std::ios::binary) << text;
    app::Recording::Loaded l = app::Recording::Load(file.string());
    // `substr(5)` cuts the five characters of "r.rec" and the real path takes their place:
    // "r.rec:3: ..." becomes the full file name followed by ":3: ...".
    EXPECT_EQ(l.error.rfind(file.string() + error.substr(5), 0), 0u) << l.error;
  }
  // A file that cannot be opened has no line to name, so the message carries the path alone, and
  // it is compared in full.
  EXPECT_EQ(app::Recording::Load((dir.path() / "missing.rec").string()).error,
            (dir.path() / "missing.rec").string() + ": cannot read the recording");
}

}  // namespace
