#pragma once
// Runs a whole program as its own process and measures it the way the operating
// system accounts for it: wall time from exec to exit, and the peak resident memory.
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench_support {

struct ProcessFigures {
  bool ok = false;
  double wallSeconds = 0;
  double peakResidentMb = 0;
};

// argv[0] is the program; its output goes to /dev/null.
inline ProcessFigures RunProcess(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (FILE* null = std::freopen("/dev/null", "w", stdout)) (void)null;
    if (FILE* null = std::freopen("/dev/null", "w", stderr)) (void)null;
    execv(args[0], args.data());
    _exit(127);
  }
  ProcessFigures f;
  if (pid < 0) return f;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return f;
  f.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  f.peakResidentMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  f.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return f;
}

}  // namespace bench_support
