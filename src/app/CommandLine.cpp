/*
 * Turns the argument list into Options, or into one line that says what is wrong. ParseCommandLine
 * builds two tables, one from option names to handlers that check and store a value, the other
 * from flag names to the bools they set. One loop then splits, looks up and applies each argument
 * in order, and the first error ends it. The check that involves several options waits until the
 * loop is done, so their order on the command line does not matter.
 */
#include "app/CommandLine.h"

#include <functional>
#include <map>

#include "app/NumberText.h"
#include "platform/device/UrlCheck.h"

namespace app {

// Nothing ties this text to the tables in ParseCommandLine, so a new option has to be entered in
// both places.
const char* Usage() {
  return "usage: veltrax [--data-dir DIR] [--headless] [--seed N] [--frames N | --seconds S]\n"
         "               [--fixed-dt] [--autostart] [--bot [expert|human]]\n"
         "               [--screenshot PATH --screenshot-at S]\n"
         "               [--report PATH] [--window WxH] [--remote-config URL] [--offline]\n"
         "               [--test-mode] [--demo] [--ads completed|skipped|load-fail|show-fail]\n"
         "               [--consent ok|decline|error]\n"
         "               [--now TIME] [--set KEY=VALUE]... [--script FILE] [--record FILE]\n"
         "               [--replay FILE] [--journal FILE]\n"
         "\n"
         "--set KEY=VALUE seeds the store before the game starts; KEY:int=, KEY:float= and\n"
         "KEY:string= name the kind. Without one, a key of a game property (STARS, BULLET,\n"
         "MUSIC_KEY...) takes the kind the game reads it as (a flag is the int 1 or 0), and\n"
         "any other key takes the kind its value looks like.\n"
         "\n"
         "--bot plays by itself: expert (the default) plans every rock's flight; human reacts\n"
         "late, aims roughly, lifts its finger now and then and buys upgrades casually.\n";
}

// On an error the options read before it stay set in the result, so callers must look at the error
// first. A repeated option overwrites its earlier value, except --set, which adds to a list.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  using Handler = std::function<std::string(const std::string&)>;  // returns an error
  // Accepts an empty value too, which for --data-dir means the same as leaving the option out.
  auto text = [](std::string& field) { return Handler([&field](const std::string& v) { field = v; return std::string(); }); };
  // An empty value would read as "not given" and be ignored without a word.
  auto given = [](std::string& field, const char* flag, const char* what) {
    // The handlers hold a reference to a field of r and the bare pointers to the flag and its
    // description, so they must not outlive this call, and those two texts must be string
    // literals.
    return Handler([&field, flag, what](const std::string& v) {
      if (v.empty()) return std::string(flag) + " needs " + what;
      field = v;
      return std::string();
    });
  };
  auto count = [](int64_t& field, const char* flag) {
    return Handler([&field, flag](const std::string& v) {
      int64_t n;
      // Negative numbers are refused because -1 in Options stands for no limit. Zero passes:
      // --frames 0 ends the run before its first step.
      if (!ParseInt(v, n) || n < 0) return std::string(flag) + " needs a whole number of 0 or more, got '" + v + "'";
      field = n;
      return std::string();
    });
  };
  auto seconds = [](double& field, const char* flag) {
    return Handler([&field, flag](const std::string& v) {
      double d;
      if (!ParseDouble(v, d) || d < 0) return std::string(flag) + " needs a number of seconds of 0 or more, got '" + v + "'";
      field = d;
      return std::string();
    });
  };
  auto oneOf = [](std::string& field, const char* flag, std::vector<std::string> names) {
    // The names are copied into the handler, since the parameter is gone by the time it runs. The
    // match is exact, and a wrong value gets the whole list back, such as "--consent needs
    // ok|decline|error, got 'yes'".
    return Handler([&field, flag, names](const std::string& v) {
      for (const std::string& n : names)
        if (v == n) {
          field = v;
          return std::string();
        }
      std::string list;
      for (const std::string& n : names) list += (list.empty() ? "" : "|") + n;
      return std::string(flag) + " needs " + list + ", got '" + v + "'";
    });
  };
  std::map<std::string, Handler> valued = {
      {"--data-dir", text(o.dataDir)},
      {"--seed", [&o](const std::string& v) {
         int64_t n;
         if (!ParseInt(v, n) || n < 0) return "--seed needs a whole number of 0 or more, got '" + v + "'";
         o.seed = static_cast<uint64_t>(n);
         // Tells --seed 0 from no seed at all, for which the host uses 1.
         o.seedGiven = true;
         return std::string();
       }},
      {"--frames", count(o.frames, "--frames")},
      {"--seconds", seconds(o.seconds, "--seconds")},
      {"--screenshot", given(o.screenshotPath, "--screenshot", "a file name")},
      {"--screenshot-at", seconds(o.screenshotAt, "--screenshot-at")},
      {"--report", given(o.reportPath, "--report", "a file name")},
      {"--window", [&o](const std::string& v) {
         auto x = v.find('x');
         int64_t w, h;
         // The order of the tests matters: w and h are read only after the split and both parses
         // have succeeded. "720x1280" gives 720 and 1280, while "720X1280" has no lower-case x and
         // is refused. The limits are checked before the values are narrowed to int.
         if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 64 ||
             h < 64 || w > 8192 || h > 8192)
           return "--window needs WIDTHxHEIGHT between 64 and 8192, got '" + v + "'";
         o.windowWidth = static_cast<int>(w);
         o.windowHeight = static_cast<int>(h);
         return std::string();
       }},
      {"--remote-config", [&o](const std::string& v) {
         if (!platform::IsWebUrl(v)) return "--remote-config needs an http or https address, got '" + platform::LoggableUrl(v) + "'";
         o.remoteConfigUrl = v;
         return std::string();
       }},
      {"--ads", oneOf(o.ads, "--ads", {"completed", "skipped", "load-fail", "show-fail"})},
      {"--consent", oneOf(o.consent, "--consent", {"ok", "decline", "error"})},
      {"--now", given(o.now, "--now", "a time with its zone, such as 2027-01-04T20:00:00Z")},
      {"--set", [&o](const std::string& v) { o.sets.push_back(v); return std::string(); }},
      {"--script", given(o.scriptPath, "--script", "a file name")},
      {"--record", given(o.recordPath, "--record", "a file name")},
      {"--replay", given(o.replayPath, "--replay", "a file name")},
      {"--journal", given(o.journalPath, "--journal", "a file name")},
  };
  std::map<std::string, bool*> flags = {
      {"--headless", &o.headless}, {"--fixed-dt", &o.fixedDt}, {"--autostart", &o.autostart},
      {"--offline", &o.offline},  {"--test-mode", &o.testMode},
      {"--demo", &o.demo},         {"--help", &o.help},        {"-h", &o.help},
  };

  for (size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i], value;
    bool inlineValue = false;
    // Splits at the first equals sign only, so --set=STARS=5 becomes the option --set with the
    // value "STARS=5". An argument that does not begin with two dashes is left whole.
    if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = a.substr(eq + 1);
      a = a.substr(0, eq);
      // Kept apart from the value itself, so that "--report=" counts as an empty value and does
      // not take the next argument.
      inlineValue = true;
    }
    // --bot names its profile in the next argument when that is not an option.
    if (a == "--bot") {
      o.bot = true;
      // The profile is optional, so --bot cannot go through the table of valued options. "--bot
      // human" uses up both arguments, "--bot --headless" only the first, and "--bot fast" takes
      // the word and reports it as an error.
      if (!inlineValue && i + 1 < args.size() && args[i + 1].rfind('-', 0) != 0) {
        value = args[++i];
        inlineValue = true;
      }
      if (!inlineValue) continue;
      if (value != "expert" && value != "human") {
        r.error = "--bot needs expert|human, got '" + value + "'";
        return r;
      }
      o.botProfile = value;
      continue;
    }
    // A flag written with a value, such as --headless=1, is passed over here, is not found among
    // the valued options either, and so ends as an unknown option.
    if (auto f = flags.find(a); f != flags.end() && !inlineValue) {
      *f->second = true;
      continue;
    }
    auto v = valued.find(a);
    if (v == valued.end()) {
      r.error = "unknown option '" + args[i] + "'";
      return r;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return r;
      }
      // The next argument is taken even if it starts with a dash, so "--frames -5" reaches the
      // handler and gets its message about whole numbers.
      value = args[++i];
    }
    if (std::string e = v->second(value); !e.empty()) {
      r.error = e;
      return r;
    }
  }
  // Both limits start at -1, so two values of 0 or more mean that both were given.
  if (o.frames >= 0 && o.seconds >= 0) r.error = "use --frames or --seconds, not both";
  else if (!o.screenshotPath.empty() && o.screenshotAt < 0) r.error = "--screenshot-at must not be negative";
  return r;
}

}  // namespace app
