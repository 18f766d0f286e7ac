#include "app/ReportFile.h"

#include <sys/resource.h>

#include "app/automation/StoreReport.h"
#include "engine/World.h"

namespace app {

ReportFile::ReportFile(std::string path) : path_(std::move(path)) {}

WorldSetup ReportFile::Setup() {
  return [this](engine::World& world, const Options&) {
    if (report_) world.RemoveSystem(report_.get());
    report_ = std::make_unique<RunReport>(world);
    world.AddSystem(report_.get());
  };
}

bool ReportFile::Write() {
  // No world was made: the run stopped before it started (bad input, a second
  // instance) and the report of an earlier run stays as it was.
  if (!requested() || !report_) return true;
  // The world is gone by now; the last frame's sample is the run's end.
  RunFigures figures = report_->figures();
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) figures.peakResidentMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  report_.reset();
  return RunReport::WriteFile(path_, figures, &StoreReport::Kept());
}

}  // namespace app
