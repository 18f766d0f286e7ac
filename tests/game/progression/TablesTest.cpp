#include <gtest/gtest.h>

#include "game/progression/ShopData.h"
#include "game/progression/TankDataScriptable.h"
#include "game/progression/TankSkinData.h"
#include "game/session/AdsProbab.h"
#include "platform/json/JsonError.h"
#include "platform/resources/Resources.h"
#include "support/FreshProcess.h"

namespace {

using game::AdsProbab;

// The shipped tables are what the game plays with: they must load and agree in size.
// The fresh process puts the assets folder back.
class BuiltInAssets : public testing_support::FreshProcessTest {};

TEST_F(BuiltInAssets, TablesLoadAndAgree) {
  platform::Resources::SetAssetsFolder(VELTRAX_ASSETS);
  const auto tanks = game::TankDataScriptable::FromJson(platform::Resources::LoadText("TankData"));
  const auto skins = game::TankSkinData::ListFromJson(platform::Resources::LoadText("TankSkins"));
  ASSERT_FALSE(tanks.Tanks.empty());
  EXPECT_EQ(skins.size(), tanks.Tanks.size());
  EXPECT_TRUE(tanks.Tanks[0].IsFree);
  for (const auto& s : skins) {
    ASSERT_FALSE(s.Skins.empty());
    EXPECT_EQ(s.Skins[0].Cost, 0);
    EXPECT_GE(s.Skins[0].specialMissileCannonPos.size(), 2u);
  }
  EXPECT_FLOAT_EQ(skins[0].Skins[0].HatchRotation, 107.4f);
  const auto shop = game::ShopData::FromJson(platform::Resources::LoadText("ShopData"));
  EXPECT_EQ(shop.themeData.size(), 11u);
  EXPECT_EQ(shop.defaultThemeID, 2);
  EXPECT_NO_THROW(AdsProbab::FromJson(platform::Resources::LoadText("adsControlJson")));
}

TEST(TankTables, RejectTablesThatWouldBreakPlay) {
  EXPECT_THROW(game::TankDataScriptable::FromJson(R"({"Tanks": []})"), platform::JsonError);
  EXPECT_THROW(game::TankDataScriptable::FromJson(R"({"Tanks": [{"name": "A", "BulletSpeed": 0}]})"),
               platform::JsonError);
  EXPECT_THROW(game::TankSkinData::ListFromJson(R"({"tankSkins": [{"Skins": [{"bodyPosition": [1]}]}]})"),
               platform::JsonError);
  EXPECT_THROW(game::TankSkinData::ListFromJson(R"({"tankSkins": [{"Skins": []}]})"), platform::JsonError);
}

}  // namespace
