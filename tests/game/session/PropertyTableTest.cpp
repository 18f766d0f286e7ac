// Every GameData and RcPrefData property against the table of keys, types and defaults
// in tests/fixtures/session/*_properties.tsv.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <variant>

#include "support/FreshGame.h"
#include "game/session/GameData.h"
#include "game/session/PropertyKinds.h"
#include "game/session/RcPrefData.h"

namespace {

using game::GameData;
using game::RcPrefData;

// One property: its getter and setter (either may be absent), by type.
template <class T, class In = T>
struct Accessor {
  // A null pointer means the property has no such accessor; CheckRow compares that against the
  // row's read-only and write-only marks. In differs from T only for strings, where the getter
  // returns std::string and the setter takes a std::string_view.
  T (*get)() = nullptr;
  void (*set)(In) = nullptr;
};
using Property = std::variant<Accessor<bool>, Accessor<int32_t>, Accessor<float>, Accessor<std::string, std::string_view>>;

// T and In are deduced separately from the two function pointers, so a string property becomes
// Accessor<std::string, std::string_view>. A pair that is not one of Property's alternatives does
// not compile.
template <class T, class In>
Property RW(T (*get)(), void (*set)(In)) { return Accessor<T, In>{get, set}; }
template <class T>
Property RO(T (*get)()) {
  // With no setter to deduce from, In has to be chosen here. Accessor<std::string> would default
  // In to std::string, which is not an alternative of Property, so strings name string_view
  // explicitly.
  if constexpr (std::is_same_v<T, std::string>) return Accessor<std::string, std::string_view>{get, nullptr};
  else return Accessor<T>{get, nullptr};
}
template <class In>
Property WO(void (*set)(In)) {
  // The mirror case: a string_view parameter has to map back to a std::string getter type to reach
  // the variant's string alternative.
  if constexpr (std::is_same_v<In, std::string_view>) return Accessor<std::string, std::string_view>{nullptr, set};
  else return Accessor<In>{nullptr, set};
}

// One token supplies the table name and both functions: P_RW(GameData, Stars) becomes {"Stars",
// RW(&GameData::Stars, &GameData::SetStars)}. A property with just one accessor cannot use it and
// is written out with RO or WO.
#define P_RW(C, N) {#N, RW(&C::N, &C::Set##N)}
// Map keys must equal the first column of the fixture, spelling included. A property added here
// needs a row there too, or the size check in CheckTable fails. A name entered twice is kept once
// by std::map.
const std::map<std::string, Property> kGameData = {
    P_RW(GameData, IsBossLevelActive), P_RW(GameData, Music), P_RW(GameData, Retries), P_RW(GameData, Sound),
    P_RW(GameData, Vibarte), P_RW(GameData, Medals), P_RW(GameData, SelectedTheme), P_RW(GameData, Stars),
    P_RW(GameData, Health), P_RW(GameData, FreezeTime), P_RW(GameData, ShieldTime), P_RW(GameData, BulletTime),
    P_RW(GameData, BulletSpeed), P_RW(GameData, SavedState),
    {"BossWinRewardedAdProbablity", WO(&GameData::SetBossWinRewardedAdProbablity)},
    P_RW(GameData, MovementTutorialShown), P_RW(GameData, PowerupIconTutorialShown),
    P_RW(GameData, UpgradeTutorialShownLevelComplete), P_RW(GameData, UpgradeTutorialShownMainMenu),
    P_RW(GameData, AudiosDownloaded), P_RW(GameData, BulletDamage), P_RW(GameData, BulletDamageLevel),
    P_RW(GameData, BulletPowerupCount), P_RW(GameData, FreezePowerupCount), P_RW(GameData, ShieldPowerupCount),
    P_RW(GameData, DailyRewardDaysClaimed), P_RW(GameData, TankIndex), P_RW(GameData, TankSkinIndex),
    P_RW(GameData, AudioClipIndex), P_RW(GameData, CurrentWeekData), P_RW(GameData, GamePlayed),
    P_RW(GameData, ReducedDiff), {"DefaultThemeOnRc", WO(&GameData::SetDefaultThemeOnRc)},
    P_RW(GameData, PowerupLocationInGame), P_RW(GameData, Lives), P_RW(GameData, IsFtu),
};
// The two RO entries need "read-only" in the fifth column of their rows, because CheckRow expects
// a null setter exactly when the row says so.
const std::map<std::string, Property> kRcPrefData = {
    P_RW(RcPrefData, RewardMultiplyFactor), P_RW(RcPrefData, BossHelicopterHealth), P_RW(RcPrefData, FreeGiftTime),
    P_RW(RcPrefData, FreeGiftStarsProbablity), P_RW(RcPrefData, RewardAmountRewardMultiplier),
    {"MeteorDragValue", RO(&RcPrefData::MeteorDragValue)}, P_RW(RcPrefData, ShopDataPrefs),
    P_RW(RcPrefData, BannerAdEnabled), P_RW(RcPrefData, AppOpenAdEnabled), P_RW(RcPrefData, DailyRewardData),
    P_RW(RcPrefData, DailyTaskData), P_RW(RcPrefData, SpecialUpgradeCosts), P_RW(RcPrefData, MedalsRewardCount),
    P_RW(RcPrefData, EnableStunnEffect), {"bombNumberFactor", RO(&RcPrefData::bombNumberFactor)},
    P_RW(RcPrefData, BombNumberJson), P_RW(RcPrefData, TutorialEnabled), P_RW(RcPrefData, AdsProbabJson),
    P_RW(RcPrefData, PrivacyPolicy), P_RW(RcPrefData, DifficultyFactorOnTankUpgrade),
    P_RW(RcPrefData, PlayWithoutInternet), P_RW(RcPrefData, NotificationShouldSchedule),
    P_RW(RcPrefData, NotificationScheduleTime), P_RW(RcPrefData, ShowBlurrBg), P_RW(RcPrefData, levelForBanner),
    P_RW(RcPrefData, PlayBtnText), P_RW(RcPrefData, AutoLevelUpgradeFireRate), P_RW(RcPrefData, ShowTankUpgrade),
    P_RW(RcPrefData, ShowWaves), P_RW(RcPrefData, ShowNewRevivePanel), P_RW(RcPrefData, ShowNewBoss),
    P_RW(RcPrefData, ShowNewBossWinPopup), P_RW(RcPrefData, StartFromZeroScore), P_RW(RcPrefData, PauseAfterFocusOut),
    P_RW(RcPrefData, ShowNewFTUFlow), P_RW(RcPrefData, CoinsOnGameOver), P_RW(RcPrefData, BottomBtnsVisibility),
    P_RW(RcPrefData, retryAdsFrequency), P_RW(RcPrefData, levelCompleteAdsFrequency),
    P_RW(RcPrefData, GoToHomeAfterLevelComplete), P_RW(RcPrefData, HomeScreenAds),
    P_RW(RcPrefData, ShowOnboardingPopup), P_RW(RcPrefData, medalsRequireForRevive),
};
#undef P_RW

std::string ReadFixture(const std::string& name) {
  // Binary mode keeps line endings as they are on disk, since "@file" defaults are compared byte
  // for byte.
  std::ifstream in(std::string(VELTRAX_FIXTURES) + "/session/" + name, std::ios::binary);
  // ASSERT macros need a void function, so a missing file is recorded as a failure and reading
  // carries on with an empty string. For a table that gives no rows, and the count check in
  // CheckTable fails as well.
  EXPECT_TRUE(in.good()) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One table line after parsing. The fallback column does two jobs: it holds the expected default
// as text, or "-" for a property that has no getter.
struct Row {
  std::string property, key, type, fallback;
  bool writeOnly = false, readOnly = false;
};

std::vector<Row> ReadTable(const std::string& name) {
  std::vector<Row> rows;
  std::istringstream lines(ReadFixture(name));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream cols(line);
    for (std::string cell; std::getline(cols, cell, '\t');) cells.push_back(cell);
    // getline yields no cell after a trailing tab, and the fifth column may be left out, so short
    // rows are padded with empty strings. A string property whose default is empty can arrive with
    // three cells, and cells[3] and cells[4] are still valid to read.
    cells.resize(5);
    Row r{cells[0], cells[1], cells[2], cells[3]};
    // Tested before an "@file" default is replaced by its contents, so the mark is taken from the
    // table's own cell and not from fixture text.
    r.writeOnly = r.fallback == "-";
    r.readOnly = cells[4] == "read-only";
    // "@file": the default is the exact bytes of that fixture.
    if (!r.fallback.empty() && r.fallback[0] == '@') r.fallback = ReadFixture(r.fallback.substr(1));
    rows.push_back(r);
  }
  return rows;
}

const char* TypeName(const Property& p) {
  static const char* names[] = {"bool", "int", "float", "string"};
  // The variant index picks the name, so this array must follow the order of Property's
  // alternatives. kKindOfType in CheckRow depends on the same order.
  return names[p.index()];
}

class PropertyTableTest : public testing_support::FreshGameTest {
 protected:
  // Default on a fresh store, the kind and key the setter writes, read-back, and for
  // read-only properties that a stored value is ignored.
  void CheckRow(const Row& row, const Property& prop) {
    SCOPED_TRACE(row.property + " (" + row.key + ")");
    // Fatal, because the branches below parse the fallback according to the property's type:
    // std::stoi on a word such as "true" would throw. It leaves CheckRow only; CheckTable goes on
    // to the next row.
    ASSERT_EQ(row.type, TypeName(prop));
    // What --set writes for the key without a named kind.
    constexpr platform::PrefKind kKindOfType[] = {platform::PrefKind::Int, platform::PrefKind::Int,
                                                  platform::PrefKind::Float, platform::PrefKind::String};
    // Booleans and ints share PrefKind::Int because a boolean is stored as 0 or 1. A key without a
    // declared kind gives nullopt, which fails this comparison.
    EXPECT_EQ(game::PropertyKinds::Of(row.key), kKindOfType[prop.index()]);
    auto& s = store();
    std::visit(
        [&](const auto& a) {
          using A = std::decay_t<decltype(a)>;
          // Both directions are checked: a getter missing from a row not marked "-" fails, and so
          // does a getter present on a row that is. The null tests below then skip whatever the
          // property lacks.
          EXPECT_EQ(a.get == nullptr, row.writeOnly);
          EXPECT_EQ(a.set == nullptr, row.readOnly);
          if constexpr (std::is_same_v<A, Accessor<bool>>) {
            if (a.get) {
              // The default must be read before the setter runs, since the set call stores a value
              // under the same key. The other branches keep this order.
              EXPECT_EQ(a.get(), row.fallback == "true");
            }
            if (a.set) {
              // Writing the opposite of the default proves the getter reads the store. With a
              // default of true, false is written, the store must hold 0, and the getter must turn
              // false; a getter stuck on its default would fail.
              const bool other = row.fallback != "true";
              a.set(other);
              // The fallback of -1 is neither encoding, so a setter that wrote to another key
              // shows up instead of passing as a stored 0.
              EXPECT_EQ(s.GetInt(row.key, -1), other ? 1 : 0);
              if (a.get) {
                EXPECT_EQ(a.get(), other);
              }
            }
          } else if constexpr (std::is_same_v<A, Accessor<int32_t>>) {
            if (a.get) {
              EXPECT_EQ(a.get(), std::stoi(row.fallback));
            }
            if (a.set) {
              a.set(-12345);
              // The fallback 0 differs from the written number, so a missed key is noticed. The
              // negative value also shows that neither setter nor getter clamps.
              EXPECT_EQ(s.GetInt(row.key, 0), -12345);
              if (a.get) {
                EXPECT_EQ(a.get(), -12345);
              }
            }
          } else if constexpr (std::is_same_v<A, Accessor<float>>) {
            if (a.get) {
              EXPECT_EQ(a.get(), std::stof(row.fallback));
            }
            if (a.set) {
              a.set(0.125f);
              // 0.125 is a power of two and exact in binary, so plain equality holds without a
              // tolerance.
              EXPECT_EQ(s.GetFloat(row.key, 0), 0.125f);
              if (a.get) {
                EXPECT_EQ(a.get(), 0.125f);
              }
            } else {
              // There is no setter here, so the value is put into the store directly under the
              // row's key. The getter must still return its default, not 42.
              s.SetFloat(row.key, 42.0f);
              if (a.get) {
                EXPECT_EQ(a.get(), std::stof(row.fallback));
              }
            }
          } else {
            if (a.get) {
              // A plain == inside EXPECT_TRUE prints the getter's text once on a mismatch instead
              // of both strings, which helps when the default is a whole document.
              EXPECT_TRUE(a.get() == row.fallback) << "default differs: " << a.get();
            }
            if (a.set) {
              a.set("written");
              EXPECT_EQ(s.GetString(row.key, ""), "written");
              if (a.get) {
                EXPECT_EQ(a.get(), "written");
              }
              a.set("");  // the game clears a document by writing ""
              if (a.get) {
                // A stored empty string must come back as empty and not as the default, so an
                // emptied key and an absent key stay distinct.
                EXPECT_EQ(a.get(), "");
              }
            }
          }
        },
        prop);
  }

  void CheckTable(const std::string& fixture, const std::map<std::string, Property>& props) {
    const auto rows = ReadTable(fixture);
    // Non-fatal, so the rows are still checked when the counts differ. A property lacking a row
    // shows up here, and a row lacking a property at the lookup below.
    EXPECT_EQ(rows.size(), props.size()) << "every property is in the table once";
    for (const Row& row : rows) {
      auto it = props.find(row.property);
      // Fatal because the next line dereferences the iterator; an unknown name ends the whole
      // table check.
      ASSERT_NE(it, props.end()) << row.property;
      CheckRow(row, it->second);
    }
  }
};

TEST_F(PropertyTableTest, GameDataKeysTypesAndDefaults) { CheckTable("game_data_properties.tsv", kGameData); }

TEST_F(PropertyTableTest, RcPrefDataKeysTypesAndDefaults) { CheckTable("rc_pref_data_properties.tsv", kRcPrefData); }

// Booleans read true only for a stored 1, whatever the property's default.
TEST_F(PropertyTableTest, BooleanEncodings) {
  struct Case {
    int32_t stored;
    bool reads;
  };
  // 2, -1 and INT32_MAX would read true under a nonzero test, so they pin the comparison with
  // exactly 1.
  const Case cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}, {INT32_MAX, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store().SetInt("MUSIC_KEY", c.stored);         // default true
    store().SetInt("BOSS_LEVEL_ACTIVE", c.stored);  // default false
    store().SetInt("some_flag", c.stored);
    EXPECT_EQ(GameData::Music(), c.reads);
    EXPECT_EQ(GameData::IsBossLevelActive(), c.reads);
    EXPECT_EQ(GameData::IsBool("some_flag"), c.reads);
  }
  // Another kind under a boolean key is a wrong kind, which reads false whatever the
  // property's default; only an absent key reads the default.
  struct WrongKind {
    const char* name;
    std::function<void(platform::PrefStore&, const char*)> store;
  };
  // Each entry writes the key as another kind. The string "1" and the float 1.0 are the closest
  // lookalikes of a stored true and must still read false.
  const WrongKind wrong[] = {
      {"string 1", [](platform::PrefStore& s, const char* k) { s.SetString(k, "1"); }},
      {"string true", [](platform::PrefStore& s, const char* k) { s.SetString(k, "true"); }},
      {"empty string", [](platform::PrefStore& s, const char* k) { s.SetString(k, ""); }},
      {"float 1", [](platform::PrefStore& s, const char* k) { s.SetFloat(k, 1.0f); }},
      {"float 0.5", [](platform::PrefStore& s, const char* k) { s.SetFloat(k, 0.5f); }},
  };
  for (const WrongKind& w : wrong) {
    SCOPED_TRACE(w.name);
    for (const char* key : {"MUSIC_KEY", "SOUND_KEY", "VIBRATE_KEY", "BOSS_LEVEL_ACTIVE", "some_flag"})
      w.store(store(), key);
    // Music defaults to true, so false here cannot come from the default: the key is present with
    // the wrong kind.
    EXPECT_FALSE(GameData::Music());
    EXPECT_FALSE(GameData::Sound());
    EXPECT_FALSE(GameData::Vibarte());
    EXPECT_FALSE(GameData::IsBossLevelActive());
    EXPECT_FALSE(GameData::IsBool("some_flag"));
  }
  // A float under an int key reads the default.
  store().SetFloat("STARS", 900.0f);
  // 500 is the default of Stars. The stored 900.0 is neither converted to an int nor read as 0,
  // unlike the boolean case above, where a wrong kind gives false.
  EXPECT_EQ(GameData::Stars(), 500);
}

TEST_F(PropertyTableTest, RunTimeKeys) {
  EXPECT_EQ(GameData::GetInt("nothing"), 0);
  EXPECT_FALSE(GameData::IsBool("nothing"));
  EXPECT_EQ(GameData::GetString("nothing"), "");
  GameData::SetBool("flag", true);
  EXPECT_EQ(store().GetInt("flag", -1), 1);
  GameData::SetString("text", "abc");
  EXPECT_EQ(GameData::GetString("text"), "abc");

  EXPECT_EQ(GameData::Minutes(2), 120);
  EXPECT_EQ(GameData::Hours(1), 3600);
  // 1000000 * 3600 is 3600000000, above the 32-bit limit of 2147483647, so the multiplication has
  // to be done in 64 bits.
  EXPECT_EQ(GameData::Hours(1000000), 3600000000LL);  // no 32-bit overflow

  // The key is the name, the index and "upgrade" joined without separators. Stored levels depend
  // on this exact text, so changing it would orphan them.
  EXPECT_EQ(GameData::TankUpgradeKey("Blaster", 1), "Blaster1upgrade");
  EXPECT_EQ(game::PropertyKinds::Of("Blaster1upgrade"), std::nullopt) << "a run-time key has no declared kind";
  EXPECT_EQ(GameData::TankUpgradeLevel("Blaster", 1), 0);
  GameData::SetTankUpgradeLevel("Blaster", 1, 3);
  EXPECT_EQ(store().GetInt("Blaster1upgrade", 0), 3);
  // Theme keys are just the name and the index, with no suffix, and ownership is stored as the int
  // 1 like any boolean.
  EXPECT_EQ(GameData::ThemeOwnedKey("Desert", 4), "Desert4");
  EXPECT_FALSE(GameData::IsThemeOwned("Desert", 4));
  GameData::SetThemeOwned("Desert", 4, true);
  EXPECT_EQ(store().GetInt("Desert4", 0), 1);
  EXPECT_TRUE(GameData::IsThemeOwned("Desert", 4));
}

}  // namespace
