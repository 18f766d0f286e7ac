#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Host.h"
#include "app/ReportFile.h"

int main(int argc, char** argv) {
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
  // The remote configuration service comes with its own work; until then the game runs
  // on the built-in values and says so.
  if (!parsed.options.remoteConfigUrl.empty())
    std::fprintf(stderr, "veltrax: --remote-config is not available yet; using the built-in values\n");
  app::ReportFile report(parsed.options.reportPath);
  std::vector<app::WorldSetup> setups;
  if (report.requested()) setups.push_back(report.Setup());
  int status = app::RunHost(parsed.options, setups);
  // A requested report that could not be written fails the run.
  if (!report.Write() && status == 0) status = 1;
  return status;
}
