#pragma once
// A fixture that runs the veltrax program in a fresh folder, as a tester runs it from
// the command line, and reads back what it wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/json/Json.h"
#include "support/TempFolder.h"

namespace testing_support {

class ProgramRun : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return (dir.path() / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const char* name, const std::string& text) const { std::ofstream(Path(name), std::ios::binary) << text; }
  // Runs veltrax headless; returns its exit status (-1 when it did not exit, such as
  // after an abort), stderr in `err`. With `assetsFolder` set the game loads its
  // built-in documents from there.
  int Run(const std::string& args, std::string& err) const {
    const std::string assets = assetsFolder.empty() ? std::string() : "VELTRAX_ASSETS=" + assetsFolder + " ";
    const std::string cmd =
        assets + VELTRAX_EXE + " --headless " + args + " 2> " + Path("stderr.txt") + " > /dev/null";
    const int raw = std::system(cmd.c_str());
    err = Read(Path("stderr.txt"));
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  // The report without what the wall clock measured.
  static platform::Json Report(const std::string& text) {
    platform::Json r = platform::json::Parse(text);
    for (const char* k : {"wallSeconds", "startupMs", "worstFrameMs", "peakResidentMb"}) r.erase(k);
    return r;
  }
  TempFolder dir;
  std::string assetsFolder;
};

}  // namespace testing_support
