/*
 * Checks the order in which the data folder is chosen, that the folder is created, and that a
 * folder which cannot be made raises an error.
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/TempFolder.h"

namespace {

using platform::DataFolder;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // A null value unsets the variable for the test.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

 private:
  // Only the pointer is kept, so the name must outlive this object; the string literals used here
  // do.
  const char* name_;
  std::string old_;
};

TEST(DataFolderTest, OptionThenXdgThenHome) {
  testing_support::TempFolder dir;
  const auto given = dir.path() / "given" / "deep";
  // Both missing levels, "given" and "deep", have to be created.
  EXPECT_EQ(DataFolder::Resolve(given.string()), given);
  EXPECT_TRUE(std::filesystem::is_directory(given));

  const auto xdg = dir.path() / "xdg";
  {
    ScopedEnv x("XDG_DATA_HOME", xdg.c_str());
    EXPECT_EQ(DataFolder::Resolve(""), xdg / "veltrax");
  }
  {
    // A relative path here is passed over and the search goes on to HOME.
    ScopedEnv x("XDG_DATA_HOME", "relative/ignored");
    ScopedEnv h("HOME", dir.path().c_str());
    EXPECT_EQ(DataFolder::Resolve(""), dir.path() / ".local" / "share" / "veltrax");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / ".local" / "share" / "veltrax"));
  }
}

TEST(DataFolderTest, UncreatableFolderIsAnError) {
  testing_support::TempFolder dir;
  // A regular file cannot hold a subfolder, so creating one below it fails.
  std::ofstream(dir.path() / "file") << "x";
  EXPECT_THROW(DataFolder::Resolve((dir.path() / "file" / "sub").string()), std::runtime_error);
}

}  // namespace
