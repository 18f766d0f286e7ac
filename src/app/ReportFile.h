#pragma once
// The --report file of one run. Setup() is the world setup that puts a RunReport into
// the world the host creates; Write() writes what it saw once the host has returned.
#include <memory>
#include <string>

#include "app/Host.h"
#include "app/RunReport.h"

namespace app {

class ReportFile {
 public:
  // An empty path asks for no report.
  explicit ReportFile(std::string path);
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  bool requested() const { return !path_.empty(); }
  // Valid while this object lives.
  WorldSetup Setup();
  // Writes the report when the run got as far as making a world; false (with a message
  // on stderr) only when a requested report could not be written.
  bool Write();

 private:
  std::string path_;
  std::unique_ptr<RunReport> report_;
};

}  // namespace app
