#include <gtest/gtest.h>

#include <string>

#include "game/progression/ShopData.h"
#include "game/progression/TankDataScriptable.h"
#include "game/progression/TankSkinData.h"
#include "game/session/AdsProbab.h"
#include "game/tank/BulletData.h"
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

// Geometry and speeds in the tank tables become transforms, collider shapes and body
// velocities: a number past the tables' bounds (a placement or size beyond 100 units,
// a rotation beyond a turn, a speed beyond 1000 units a second) refuses the whole
// table, as any broken table is, so its built-in fallback is used. At the bounds is fine.
TEST(TankTables, RejectAbsurdGeometryAndSpeeds) {
  // Each loader reads a one-row table with the given member.
  using Load = void (*)(const std::string& member);
  const Load skin = [](const std::string& m) {
    game::TankSkinData::ListFromJson(R"({"tankSkins": [{"Skins": [{)" + m + "}]}]}");
  };
  const Load bullet = [](const std::string& m) { game::BulletData::FromJson(R"({"bulletStates": [{)" + m + "}]}"); };
  struct Case {
    Load load;
    const char* member;
    bool accepted;
  };
  const Case cases[] = {
      {skin, R"("trackPosition": [3e38, -0.2, 0])", false},
      {skin, R"("trackPosition": [-100, 100, 0])", true},
      {skin, R"("bodyPosition": [0, 100.5])", false},
      {skin, R"("bodyScale": [1, 1e6, 1])", false},
      {skin, R"("HatchRotation": [0, 0, 1e9])", false},
      {skin, R"("HatchRotation": [0, 0, -360])", true},
      {skin, R"("ShadowPos": [0, -1e30])", false},
      {skin, R"("specialMissileCannonPos": [[0.3, 0.1], [1e5, 0]])", false},
      {bullet, R"("colliderOffsetAndSize": [0.12, 0.3, 1e9, 0])", false},
      {bullet, R"("colliderOffsetAndSize": [1e20, 0.3, 0, 0])", false},
      {bullet, R"("colliderOffsetAndSize": [0.12, 1e20, 0, -1e9])", false},
      {bullet, R"("colliderOffsetAndSize": [100, 100, -100, 100])", true},
      {bullet, R"("spriteScale": [1000, 1, 1])", false},
      {bullet, R"("yPosSprite": -1e4)", false},
      {bullet, R"("speed": 1e6)", false},
      {bullet, R"("speed": 1000)", true},
      {bullet, R"("bulletSpaceing": 3e38)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    if (c.accepted) {
      EXPECT_NO_THROW(c.load(c.member));
    } else {
      EXPECT_THROW(c.load(c.member), platform::JsonError);
    }
  }
}

}  // namespace
