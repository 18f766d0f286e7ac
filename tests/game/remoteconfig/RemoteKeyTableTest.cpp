/*
 * Checks the number conversions and the parsing of the ad network order on their own, with no
 * fetch or server. The number cases call RemoteKeyTable directly, while the order cases need a
 * live AdsManager in the world, because ApplyNetworkOrder changes that manager's list without
 * being handed it.
 */
#include "game/remoteconfig/RemoteKeyTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "support/FreshGame.h"

namespace game {
namespace {

using Error = platform::RemoteConfig::ConversionError;

TEST(RemoteKeyTableConversionTest, IntegersKeepTheirLowBitsAndFloatsMustStayFinite) {
  struct Whole {
    int64_t in;
    int32_t out;
  };
  // The low 32 bits are kept and read as signed: 4294967298 is 2^32 + 2 and gives 2, while
  // 2147483648 has just bit 31 set and gives the smallest int32_t.
  for (const Whole& c : {Whole{4294967298LL, 2}, Whole{-1, -1}, Whole{2147483648LL, -2147483647 - 1},
                         Whole{4294967295LL, -1}, Whole{25, 25}, Whole{-4294967296LL, 0}}) {
    EXPECT_EQ(RemoteKeyTable::LowBits(c.in), c.out) << c.in;
  }
  EXPECT_EQ(RemoteKeyTable::Narrow(0.4), 0.4f);
  EXPECT_EQ(RemoteKeyTable::Narrow(-2.5), -2.5f);
  EXPECT_EQ(RemoteKeyTable::Narrow(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
  // 1e39 is finite as a double but above the largest float, about 3.4e38, so it is refused just
  // like NaN and the infinities.
  for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e39, -1e300}) {
    EXPECT_THROW(RemoteKeyTable::Narrow(bad), Error) << bad;
  }
}

class NetworkOrderTest : public testing_support::FreshGameTest {
 protected:
  engine::World world;
  AdsManager* ads = world.CreateGameObject("AdsManager")->AddComponent<AdsManager>();
};

TEST_F(NetworkOrderTest, EntriesReplaceInPlaceUntilTheListEndsOrANameIsUnknown) {
  using N = AdNetwork;
  struct Case {
    const char* text;
    std::vector<N> after;
    bool throws;
  };
  // Each case starts from AdMob, Unity. After "Unity,Foo" the second Unity is the untouched
  // original: slot 0 was already replaced when Foo threw.
  const Case cases[] = {
      {"Unity,AdMob", {N::Unity, N::AdMob}, false},
      {"Facebook", {N::Facebook, N::Unity}, false},
      {"AppLovin,Facebook", {N::AppLovin, N::Facebook}, false},
      {"", {N::AdMob, N::Unity}, false},
      {"Foo,Bar", {N::AdMob, N::Unity}, true},
      {"Unity,Foo", {N::Unity, N::Unity}, true},  // the entry before the unknown name stays
      {"Unity,", {N::Unity, N::Unity}, true},
      {" Unity", {N::AdMob, N::Unity}, true},     // no trimming
      {"unity", {N::AdMob, N::Unity}, true},      // names as declared
      {"1", {N::AdMob, N::Unity}, true},          // names, not numbers
      {"Unity,AdMob,Facebook", {N::Unity, N::AdMob}, true},  // one entry too many
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ads->adNetworkType = {N::AdMob, N::Unity};
    if (c.throws) EXPECT_THROW(RemoteKeyTable::ApplyNetworkOrder(c.text), Error);
    else EXPECT_NO_THROW(RemoteKeyTable::ApplyNetworkOrder(c.text));
    EXPECT_EQ(ads->adNetworkType, c.after);
  }
}

TEST_F(NetworkOrderTest, AListOfOneTakesOnlyOneEntry) {
  // The list's present size is the limit: slot 0 takes Unity, then AdMob finds no slot and throws.
  ads->adNetworkType = {AdNetwork::AdMob};
  EXPECT_THROW(RemoteKeyTable::ApplyNetworkOrder("Unity,AdMob"), Error);
  EXPECT_EQ(ads->adNetworkType, std::vector<AdNetwork>{AdNetwork::Unity});
}

}  // namespace
}  // namespace game
