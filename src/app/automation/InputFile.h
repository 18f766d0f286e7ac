#pragma once
// Reads a harness input (a script, a recording) whole, before the run starts. Only a
// regular file within a size limit is read: a folder makes the stream throw, and a
// device such as /dev/zero or a pipe would be read without end.
#include <string>

namespace app {

class InputFile {
 public:
  struct Read {
    std::string text;
    std::string error;  // "FILE: cannot read the WHAT (why)"; empty on success
  };
  // `what` names the file in the error: "script", "recording".
  static Read Load(const std::string& path, int limitMegabytes, const char* what);
};

}  // namespace app
