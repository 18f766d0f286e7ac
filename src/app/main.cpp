/*
 * Parses the arguments, runs the host and writes the report if one was asked for. The exit status
 * is 2 for bad arguments, 0 for help, otherwise the host's own.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Host.h"
#include "app/ReportFile.h"

int main(int argc, char** argv) {
  // Skips the program's name.
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "veltrax: %s\n%s", parsed.error.c_str(), app::Usage());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::Usage(), stdout);
    return 0;
  }
  app::ReportFile report(parsed.options.reportPath);
  std::vector<app::WorldSetup> setups;
  // The report's setup must be in the list before the run starts.
  if (report.requested()) setups.push_back(report.Setup());
  int status = app::RunHost(parsed.options, setups);
  // A requested report that could not be written fails the run.
  if (!report.Write() && status == 0) status = 1;
  return status;
}
