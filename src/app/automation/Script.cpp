/*
 * Parses a script of lines "at SECONDS ACTION ..." into a list of actions ordered by time. Parse
 * strips comments, Split cuts a line into words, and the action word picks an entry in the Syntax
 * table, whose reader checks the arguments and fills in the Action. Readers return an empty string
 * for success and the complaint otherwise; the first complaint ends the parse and discards the
 * actions read so far.
 */
#include "app/automation/Script.h"

#include <cmath>
#include <map>
#include <sstream>

#include "app/NumberText.h"
#include "app/automation/InputFile.h"

namespace app {
namespace {

// A coordinate: pixels, or a fraction of the screen when written with a decimal point
// and between 0 and 1.
bool Coordinate(const std::string& s, float& value, bool& fraction) {
  double d;
  // The sign and range are checked before the choice between pixels and fraction. "0.5" is half
  // the screen and "1.0" the full screen, while "1" is pixel 1 and "1.5" is one and a half pixels,
  // being above 1.
  if (!ParseDouble(s, d) || d < 0 || d > 1e6) return false;
  value = static_cast<float>(d);
  fraction = s.find('.') != std::string::npos && d <= 1.0;
  return true;
}

struct Line {
  std::vector<std::string> words;
  std::string rest;  // everything after the action word, trimmed
};

// Fills rest just when there is a fourth word. For "at 2 screenshot my shots/a.png" the words
// split the path in two, but rest is "my shots/a.png".
Line Split(std::string_view text) {
  Line l;
  std::istringstream in{std::string(text)};
  for (std::string w; in >> w;) l.words.push_back(w);
  if (l.words.size() > 3) {
    // The argument as written, so a path may hold spaces: from the fourth word to the
    // end of the line.
    size_t pos = 0;
    // Steps over the first three words, searching from the end of the previous one so that a
    // repeated word is not found too early. In "at 2 tap at" pos goes 2, 4, 8, and rest is the
    // second "at".
    for (size_t w = 0; w < 3; ++w) pos = text.find(l.words[w], pos) + l.words[w].size();
    pos = text.find_first_not_of(" \t", pos);
    // The "\r" is trimmed too; otherwise a script with Windows line ends would put it at the end
    // of a path.
    const size_t end = text.find_last_not_of(" \t\r");
    l.rest = std::string(text.substr(pos, end - pos + 1));
  }
  return l;
}

using Reader = std::string (*)(const std::vector<std::string>& args, const std::string& rest, Action& a);

std::string NoArguments(const std::vector<std::string>& args, const std::string& word) {
  return args.empty() ? std::string() : word + " takes nothing after it, got '" + args[0] + "'";
}

// Looks up the single argument among the choices. None, two or an unknown word all return the text
// in what, and out then keeps the caller's value.
std::string OneOf(const std::vector<std::string>& args, const std::string& what,
                  const std::map<std::string, int>& choices, int& out) {
  auto c = args.size() == 1 ? choices.find(args[0]) : choices.end();
  if (c == choices.end()) return what;
  out = c->second;
  return {};
}

// Each coordinate decides for itself whether it is a fraction, so "0.5 300" means half the width
// and pixel 300.
std::string Position(const std::vector<std::string>& args, const char* word, Action& a) {
  if (args.size() != 2 || !Coordinate(args[0], a.x, a.xFraction) || !Coordinate(args[1], a.y, a.yFraction))
    return std::string(word) + " needs X Y: pixels, or fractions of the screen such as 0.5";
  return {};
}

// What an action word stands for: the kind set on the action, and the reader for whatever follows
// the word.
struct ActionSyntax {
  Action::Kind kind;
  Reader read;
};

// Built once, on the first call. Two words may share a kind: pause and resume both give
// Kind::Pause and differ in on, as offline and online do for Kind::Offline.
const std::map<std::string, ActionSyntax>& Syntax() {
  static const std::map<std::string, ActionSyntax> table = {
      {"tap", {Action::Kind::Tap, [](const auto& args, const auto& rest, Action& a) {
         if (args.size() != 1) return std::string("tap needs the object name of one UI element");
         // With exactly one argument rest equals that word, so an element name containing spaces
         // cannot be tapped from a script.
         a.text = rest;
         return std::string();
       }}},
      {"down", {Action::Kind::Down, [](const auto& args, const auto&, Action& a) { return Position(args, "down", a); }}},
      {"move", {Action::Kind::Move, [](const auto& args, const auto&, Action& a) { return Position(args, "move", a); }}},
      {"up", {Action::Kind::Up, [](const auto& args, const auto&, Action&) { return NoArguments(args, "up"); }}},
      {"back", {Action::Kind::Back, [](const auto& args, const auto&, Action&) { return NoArguments(args, "back"); }}},
      {"focus", {Action::Kind::Focus, [](const auto& args, const auto&, Action& a) {
         int in = 0;
         std::string e = OneOf(args, "focus needs 'out' or 'in'", {{"out", 0}, {"in", 1}}, in);
         a.on = in == 1;
         return e;
       }}},
      {"pause", {Action::Kind::Pause, [](const auto& args, const auto&, Action& a) {
         a.on = true;
         return NoArguments(args, "pause");
       }}},
      {"resume", {Action::Kind::Pause, [](const auto& args, const auto&, Action& a) {
         a.on = false;
         return NoArguments(args, "resume");
       }}},
      {"offline", {Action::Kind::Offline, [](const auto& args, const auto&, Action& a) {
         a.on = true;
         return NoArguments(args, "offline");
       }}},
      {"online", {Action::Kind::Offline, [](const auto& args, const auto&, Action& a) {
         a.on = false;
         return NoArguments(args, "online");
       }}},
      {"ad", {Action::Kind::Ad, [](const auto& args, const auto&, Action& a) {
         int o = 0;
         std::string e = OneOf(args, "ad needs 'completed', 'skipped' or 'failed'",
                               {{"completed", static_cast<int>(platform::AdOutcome::Completed)},
                                {"skipped", static_cast<int>(platform::AdOutcome::Skipped)},
                                {"failed", static_cast<int>(platform::AdOutcome::Failed)}},
                               o);
         a.ad = static_cast<platform::AdOutcome>(o);
         return e;
       }}},
      {"screenshot", {Action::Kind::Screenshot, [](const auto& args, const auto& rest, Action& a) {
         if (args.empty()) return std::string("screenshot needs a PATH");
         // Takes rest and not args[0], so spaces inside the path survive.
         a.text = rest;
         return std::string();
       }}},
      {"quit", {Action::Kind::Quit, [](const auto& args, const auto&, Action&) { return NoArguments(args, "quit"); }}},
      {"kill", {Action::Kind::Kill, [](const auto& args, const auto&, Action&) { return NoArguments(args, "kill"); }}},
  };
  return table;
}

std::string KnownActions() {
  std::string out;
  // The map is sorted by word, so the error lists the actions alphabetically, starting with ad,
  // back, down.
  for (const auto& [word, syntax] : Syntax()) out += (out.empty() ? "" : ", ") + word;
  return out;
}

}  // namespace

Script::Parsed Script::Parse(std::string_view text, std::string_view fileName) {
  Parsed p;
  double previous = 0;
  std::string previousText = "0";
  int lineNo = 0;
  // Reads lineNo when called, so the message carries the line being parsed at that moment.
  auto fail = [&](const std::string& what) {
    p.actions.clear();
    p.error = std::string(fileName) + ":" + std::to_string(lineNo) + ": " + what;
    return p;
  };
  size_t start = 0;
  // With <=, a text ending in a newline yields one more empty line, which is skipped below. An
  // empty text gives no actions and no error.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    // A # starts a comment wherever it stands, even inside an argument, so paths and element names
    // cannot contain one.
    if (size_t hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
    Line l = Split(raw);
    if (l.words.empty()) continue;
    if (l.words[0] != "at" || l.words.size() < 3) return fail("expected 'at SECONDS ACTION ...', got '" + std::string(raw) + "'");
    Action a;
    a.line = lineNo;
    if (!ParseDouble(l.words[1], a.at) || a.at < 0) return fail("'" + l.words[1] + "' is not a time in seconds of 0 or more");
    // Equal times pass and keep their file order. The message quotes the earlier time as the
    // script wrote it, which is why its text is kept beside the number.
    if (a.at < previous)
      return fail("time " + l.words[1] + " goes back before the previous action's " + previousText);
    previous = a.at;
    previousText = l.words[1];
    auto syntax = Syntax().find(l.words[2]);
    if (syntax == Syntax().end()) return fail("unknown action '" + l.words[2] + "' (known: " + KnownActions() + ")");
    a.kind = syntax->second.kind;
    // Safe to start at the fourth word because fewer than three words were refused above; with
    // exactly three, args is empty.
    const std::vector<std::string> args(l.words.begin() + 3, l.words.end());
    if (std::string e = syntax->second.read(args, l.rest, a); !e.empty()) return fail(e);
    p.actions.push_back(std::move(a));
  }
  return p;
}

// A file that cannot be read gives InputFile's message, without a line number; from Parse on,
// errors carry the path and line.
Script::Parsed Script::Load(const std::string& path) {
  InputFile::Read file = InputFile::Load(path, kMaxMegabytes, "script");
  if (!file.error.empty()) {
    Parsed p;
    p.error = std::move(file.error);
    return p;
  }
  return Parse(file.text, path);
}

}  // namespace app
