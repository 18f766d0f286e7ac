/*
 * Checks how text assets are found by name in the assets folder, which is static state set through
 * SetAssetsFolder or found without it. Failed lookups throw ResourceError from LoadText, while
 * TryLoadText turns a missing name into an empty optional.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/resources/Resources.h"
#include "support/FreshProcess.h"

namespace {

using platform::ResourceError;
using platform::Resources;

// The first test needs a process in which SetAssetsFolder was not called, so the folder chosen by
// one test must not reach another.
class ResourcesTest : public testing_support::FreshProcessTest {};

TEST_F(ResourcesTest, FindsTheSourceTreeAssetsWithoutSetUp) {
  EXPECT_NE(Resources::LoadText("ShopData").find("defaultThemeID"), std::string::npos);
}

TEST_F(ResourcesTest, LoadsByNameWithOrWithoutExtension) {
  Resources::SetAssetsFolder(VELTRAX_FIXTURES "/game");
  EXPECT_EQ(Resources::LoadText("plain"), "plain text\n");
  EXPECT_EQ(Resources::LoadText("plain.txt"), "plain text\n");
}

TEST_F(ResourcesTest, MissingResourceNamesFolderAndTries) {
  Resources::SetAssetsFolder(VELTRAX_FIXTURES "/game");
  try {
    Resources::LoadText("NoSuchTable");
    FAIL() << "expected an error";
  } catch (const ResourceError& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("NoSuchTable"), std::string::npos);
    EXPECT_NE(m.find("fixtures/game"), std::string::npos);
  }
  EXPECT_FALSE(Resources::TryLoadText("NoSuchTable").has_value());
}

TEST_F(ResourcesTest, UnsafeNamesAreRefused) {
  // The last name looks local but climbs out: a/../../b reduces to ../b.
  for (const char* bad : {"", "../CMakeLists.txt", "/etc/passwd", "a/../../b"})
    EXPECT_THROW(Resources::LoadText(bad), ResourceError) << bad;
}

TEST_F(ResourcesTest, MissingFolderIsAClearError) {
  Resources::SetAssetsFolder("/nonexistent/veltrax-assets");
  try {
    // Setting a missing folder is accepted; the error comes when the folder is asked for.
    Resources::AssetsFolder();
    FAIL() << "expected an error";
  } catch (const ResourceError& e) {
    EXPECT_NE(std::string(e.what()).find("VELTRAX_ASSETS"), std::string::npos);
  }
}

}  // namespace
