/*
 * Feeds JSON text to the parsers of four session documents and checks the fields they fill, the
 * range they enforce and the input they refuse. The static parsers are called directly, without
 * stored preferences or a world.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/session/AdsProbab.h"
#include "game/session/AutoUpgradeData.h"
#include "game/session/BottomBtnJson.h"
#include "game/session/UpgradeTankPopupData.h"
#include "platform/json/JsonError.h"

namespace {

using game::AdsProbab;

TEST(AdsDocument, ReadsFlagsAndClampsProbabilities) {
  // A probability is held within 0 to 1, so 7 reads as 1 and -1 as 0. A flag absent from the text,
  // such as l01, reads as false.
  const AdsProbab a = AdsProbab::FromJson(R"({"l03": true, "l5": true, "noThanksProbab": 7, "continueProbab": -1})");
  EXPECT_TRUE(a.l03);
  EXPECT_TRUE(a.l5);
  EXPECT_FALSE(a.l01);
  EXPECT_FLOAT_EQ(a.noThanksProbab, 1.0f);
  EXPECT_FLOAT_EQ(a.continueProbab, 0.0f);
}

TEST(AdsDocument, BrokenDocumentsThrow) {
  // Empty text, a cut-off object, an array in place of an object, and strings where a flag or a
  // number belongs.
  for (const char* bad : {"", "{", "[1,2]", R"({"l01": "yes"})", R"({"noThanksProbab": "half"})"})
    EXPECT_THROW(AdsProbab::FromJson(bad), platform::JsonError) << bad;
}

TEST(PolicyDocuments, TankUpgradeOfferAndAutoUpgradeRead) {
  const auto offer = game::UpgradeTankPopupData::FromJson(
      "{\r\n  \"showAfterComplete\": false,\r\n  \"showAfterLost\": true,\r\n  \"levelToShow\": 3,\r\n  \"failureCount\": 3\r\n}");
  EXPECT_TRUE(offer.showAfterLost);
  EXPECT_EQ(offer.levelToShow, 3);
  EXPECT_EQ(offer.failureCount, 3);
  // A whole-number field refuses a fraction instead of rounding it.
  EXPECT_THROW(game::UpgradeTankPopupData::FromJson(R"({"levelToShow": 2.5})"), platform::JsonError);
  const auto up = game::AutoUpgradeData::FromJson(R"({"upgradeAtLevel": 5, "bulletLevelsToUpgrade": 2})");
  EXPECT_EQ(up.upgradeAtLevel, 5);
  EXPECT_EQ(up.bulletLevelsToUpgrade, 2);
}

TEST(PolicyDocuments, BottomButtonsBareOrWrapped) {
  const auto bare = game::BottomBtnJson::ListFromJson(R"([{"optionName":"task","enableLevel":5}])");
  ASSERT_EQ(bare.size(), 1u);
  EXPECT_EQ(bare[0].optionName, "task");
  EXPECT_EQ(bare[0].enableLevel, 5);
  const auto wrapped = game::BottomBtnJson::ListFromJson(R"({"items":[{"optionName":"tanks","enableLevel":3}]})");
  ASSERT_EQ(wrapped.size(), 1u);
  EXPECT_EQ(wrapped[0].optionName, "tanks");
  // An object without a list is an error and does not read as an empty list.
  EXPECT_THROW(game::BottomBtnJson::ListFromJson(R"({"a":1,"b":2})"), platform::JsonError);
}

}  // namespace
