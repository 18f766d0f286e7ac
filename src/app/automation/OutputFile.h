#pragma once
// A file the run writes (--record, --journal, --report). It is written under a
// temporary name beside it, FILE.partial, and put in place when the run ends, so a run
// that stops before it starts (a second instance, a bad script) leaves the file of an
// earlier run alone, and a run that crashes leaves FILE.partial to look at. A device
// or a pipe (/dev/null, /dev/stdout) is written directly: there is nothing to replace;
// through a symbolic link, the file it leads to is replaced.
#include <filesystem>
#include <string>
#include <vector>

namespace app {

class OutputFile {
 public:
  // The files of one run, checked before anything is opened: none may be a folder or
  // one of the data folder's own files (--journal DATA/prefs.db would empty the store),
  // and no two may be the same file. Returns the first refusal as one line, or "".
  struct Named {
    const char* option;  // "--journal"
    std::string path;
  };
  static std::string Refusal(const std::vector<Named>& outputs, const std::filesystem::path& dataFolder);

  OutputFile() = default;
  explicit OutputFile(const std::string& path);

  bool empty() const { return path_.empty(); }
  // Where the writer writes until Commit.
  const std::string& writePath() const { return writePath_; }
  // Puts the written file in place of FILE; false with error set when it cannot.
  bool Commit(std::string& error);
  // Removes what was written: the run did not happen.
  void Discard();

 private:
  std::string path_;       // as given, for messages
  std::string target_;     // the file put in place
  std::string writePath_;  // target_ + ".partial", or target_ when written in place
};

}  // namespace app
