#pragma once
// Gives each test a fresh in-memory preference store behind the game facades.
#include <gtest/gtest.h>

#include "platform/store/Prefs.h"

namespace testing_support {

class FreshStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Prefs::Bind(store_.get()); }
  void TearDown() override { platform::Prefs::Bind(nullptr); }
  platform::PrefStore& store() { return *store_; }

 private:
  std::unique_ptr<platform::PrefStore> store_ = platform::PrefStore::InMemory();
};

}  // namespace testing_support
