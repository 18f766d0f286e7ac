/*
 * Exercises the preference store from typed reads and writes in memory to saving, reopening and
 * recovering from trouble on disk. Changes mark the store dirty, and Flush or the destructor
 * writes them to one file in the folder. An open store locks its folder, so a test must destroy
 * one store before it opens the next on the same folder. Trouble is not thrown, except for a
 * locked folder: the store reports it to CrashReporter, whose entries the tests read, and keeps
 * working.
 */
#include "platform/store/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "engine/CrashReporter.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"

namespace {

using platform::FlushMode;
using platform::PrefKind;
using platform::PrefStore;
using testing_support::TempFolder;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Matches the whole file name, such as prefs.db.damaged-20270104-200000, with an optional counter
// like -1 at the end. Other files in the folder are not counted.
std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  static const std::regex name(R"(prefs\.db\.damaged-\d{8}-\d{6}(-\d+)?)");
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (std::regex_match(e.path().filename().string(), name)) out.push_back(e.path());
  return out;
}

// Entries pile up until ClearEntries, so a test that looks for a new report has to clear the old
// ones first.
bool Reported(std::string_view needle) {
  for (const auto& e : engine::CrashReporter::Entries())
    if (e.context == "PrefStore" && e.message.find(needle) != std::string::npos) return true;
  return false;
}

// CrashReporter's entries are shared by the whole process, and the full-disk test counts them
// exactly, so reports from other tests must not be present.
class PrefStoreTest : public testing_support::FreshProcessTest {
 protected:
  TempFolder dir_;
};

TEST_F(PrefStoreTest, KindsDefaultsAndWrongKinds) {
  auto store = PrefStore::InMemory();
  EXPECT_FALSE(store->HasKey("STARS"));
  EXPECT_EQ(store->GetInt("STARS", 500), 500);

  store->SetInt("i", -7);
  store->SetFloat("f", 0.25f);
  // The length is passed because a plain literal would end at the zero byte and store just "a".
  store->SetString("s", std::string("a\0b", 3));
  EXPECT_EQ(store->GetInt("i", 0), -7);
  EXPECT_EQ(store->GetFloat("f", 0), 0.25f);
  EXPECT_EQ(store->GetString("s", ""), std::string("a\0b", 3));

  // A key holds one kind; asking for another kind yields the caller's default.
  EXPECT_EQ(store->GetFloat("i", 9.5f), 9.5f);
  EXPECT_EQ(store->GetString("i", "d"), "d");
  EXPECT_EQ(store->GetInt("f", 3), 3);
  EXPECT_EQ(store->GetInt("s", 4), 4);
  // Peeking sees only text, and the whole of it.
  EXPECT_EQ(store->PeekString("s"), std::string_view("a\0b", 3));
  // An empty optional stands both for a key of another kind and for a key that does not exist.
  EXPECT_EQ(store->PeekString("i"), std::nullopt);
  EXPECT_EQ(store->PeekString("absent"), std::nullopt);
  // Writing another kind replaces the kind.
  store->SetString("i", "now text");
  EXPECT_EQ(store->GetInt("i", 11), 11);
  EXPECT_EQ(store->GetString("i", ""), "now text");
}

TEST_F(PrefStoreTest, ValuesSurviveReopenWithTheirKinds) {
  {
    // The inner scope closes this store and so frees the lock; the Open further down would be
    // refused otherwise.
    auto store = PrefStore::Open(dir_.path());
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("min", INT32_MIN);
    store->SetInt("max", INT32_MAX);
    store->SetFloat("f", 1.5f);
    // Floats are compared exactly after reopening. A value this small would turn into 0 if it were
    // saved with a fixed number of decimals.
    store->SetFloat("tiny", 1e-30f);
    store->SetString("json", "{\"level\":3}");
    store->SetString("empty", "");
    EXPECT_TRUE(store->IsDirty());
    EXPECT_TRUE(store->Flush());
    EXPECT_FALSE(store->IsDirty());
  }
  auto store = PrefStore::Open(dir_.path());
  auto entries = store->Entries();
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[0].key, "empty");  // sorted by key
  EXPECT_EQ(store->GetInt("min", 0), INT32_MIN);
  EXPECT_EQ(store->GetInt("max", 0), INT32_MAX);
  EXPECT_EQ(store->GetFloat("f", 0), 1.5f);
  EXPECT_EQ(store->GetFloat("tiny", 0), 1e-30f);
  EXPECT_EQ(store->GetString("json", ""), "{\"level\":3}");
  EXPECT_TRUE(store->HasKey("empty"));
  // A stored empty string is a value of its own: the default "x" must not take its place.
  EXPECT_EQ(store->GetString("empty", "x"), "");
  for (const auto& e : entries) {
    if (e.key == "f") {
      EXPECT_EQ(e.kind, PrefKind::Float);
    }
  }
  // Loading and reading must not count as changes.
  EXPECT_FALSE(store->IsDirty());
}

TEST_F(PrefStoreTest, UnflushedChangesAreWrittenOnClose) {
  // The temporary store dies at the end of this statement, which writes the value and frees the
  // lock for the next line.
  PrefStore::Open(dir_.path())->SetInt("STARS", 640);
  EXPECT_EQ(PrefStore::Open(dir_.path())->GetInt("STARS", 0), 640);
}

TEST_F(PrefStoreTest, RewritingTheSameValueIsNotAChange) {
  auto store = PrefStore::Open(dir_.path());
  store->SetInt("k", 1);
  store->SetString("s", "x");
  ASSERT_TRUE(store->Flush());
  store->SetInt("k", 1);
  store->SetString("s", "x");
  EXPECT_FALSE(store->IsDirty());
  store->SetFloat("k", 1.0f);  // same number, other kind: a change
  EXPECT_TRUE(store->IsDirty());
}

// Each case is a file that is not a store we can read; it must be kept aside, byte for
// byte, and the game must start on a fresh store that saves normally.
struct DamagedCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture; whatever they need to
  // build files comes through the folder.
  std::string (*make)(const std::filesystem::path& folder);
};

// Fills a real store with 400 values of 40 characters, 16'000 bytes of text alone, so the file
// reaches well past offset 4096, where the damage starts. It is read after the scope has closed
// the store.
std::string GoodStoreBytes(const std::filesystem::path& folder) {
  {
    auto s = PrefStore::Open(folder);
    for (int i = 0; i < 400; ++i) s->SetString("key" + std::to_string(i), std::string(40, 'v'));
  }
  return ReadAll(folder / PrefStore::kFileName);
}

// The bytes of a SQLite file (in its default rollback journal mode) made by `sql`.
std::string SqliteFile(const std::filesystem::path& folder, const char* sql) {
  const std::string path = (folder / "other.db").string();
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  char* error = nullptr;
  sqlite3_exec(db, sql, nullptr, nullptr, &error);
  // The message is streamed only when the check fails, so a null pointer is not printed on
  // success.
  EXPECT_EQ(error, nullptr) << error;
  sqlite3_free(error);
  // The database is closed before its bytes are read, and the file is then removed so that the
  // folder holds no second database.
  sqlite3_close(db);
  std::string bytes = ReadAll(path);
  std::filesystem::remove(path);
  return bytes;
}

const DamagedCase kDamaged[] = {
    {"text file", [](const std::filesystem::path&) { return std::string("STARS=500\nHEALTH=2\n"); }},
    {"empty header garbage",
     [](const std::filesystem::path&) { return std::string("SQLite format 3") + std::string(4000, '\x7f'); }},
    {"overwritten pages",
     [](const std::filesystem::path& folder) {
       std::string bytes = GoodStoreBytes(folder);
       // Leaves the first 4096 bytes, with the SQLite header, as they are and overwrites one byte
       // in every 97 after that: 4096, 4193, 4290 and so on. The file still looks like SQLite but
       // its content is broken.
       for (size_t i = 4096; i + 1 < bytes.size(); i += 97) bytes[i] = static_cast<char>(0xA5);
       return bytes;
     }},
    // Valid SQLite files that are not ours: taking them over would change someone
    // else's data (a table added, a row per change, the header rewritten for WAL).
    {"someone else's prefs table",
     [](const std::filesystem::path& folder) {
       // The table has the expected name but other columns, so the name alone must not be enough
       // to accept a file.
       return SqliteFile(folder, "CREATE TABLE prefs(name TEXT, amount REAL); INSERT INTO prefs VALUES('STARS', 5)");
     }},
    {"a database with only another table",
     [](const std::filesystem::path& folder) {
       return SqliteFile(folder, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 5)");
     }},
    {"prefs without a primary key",
     [](const std::filesystem::path& folder) {
       // Here the column names fit and only the primary key is lacking.
       return SqliteFile(folder, "CREATE TABLE prefs(key TEXT, kind INTEGER, value); INSERT INTO prefs VALUES('STARS', 0, 5)");
     }},
    {"prefs as a view",
     [](const std::filesystem::path& folder) {
       // Selecting from this view gives the same columns as a proper table, so the check has to
       // tell a view from a table.
       return SqliteFile(folder,
                         "CREATE TABLE t(key TEXT, kind INTEGER, value); INSERT INTO t VALUES('STARS', 0, 5);"
                         "CREATE VIEW prefs AS SELECT key, kind, value FROM t");
     }},
    {"our table beside another",
     [](const std::filesystem::path& folder) {
       return SqliteFile(folder,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                         "INSERT INTO prefs VALUES('STARS', 0, 5); CREATE TABLE scores(name TEXT)");
     }},
    {"our table with a trigger",
     [](const std::filesystem::path& folder) {
       // The table itself is right, but the trigger would delete each row as soon as it is
       // inserted, so saved values would vanish.
       return SqliteFile(folder,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                         "INSERT INTO prefs VALUES('STARS', 0, 5);"
                         "CREATE TRIGGER t AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END");
     }},
};

TEST_F(PrefStoreTest, DamagedFileIsMovedAsideAndAFreshStoreIsUsed) {
  for (const DamagedCase& c : kDamaged) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder, because the copies kept aside are counted per folder.
    TempFolder dir;
    engine::CrashReporter::ClearEntries();
    const std::string bytes = c.make(dir.path());
    // Building the bytes may have left SQLite's side files here. SQLite pairs them with the
    // database by name and could replay an old log over the damaged file.
    std::filesystem::remove(dir.path() / "prefs.db-wal");
    std::filesystem::remove(dir.path() / "prefs.db-shm");
    // Comes after make, which may itself have created a store under this name in the same folder.
    WriteAll(dir.path() / PrefStore::kFileName, bytes);
    {
      auto store = PrefStore::Open(dir.path());
      EXPECT_TRUE(store->IsPersistent());
      EXPECT_TRUE(store->Entries().empty());
      // There is no Flush; the end of the block writes the value and frees the lock.
      store->SetInt("STARS", 777);
    }
    auto copies = DamagedCopies(dir.path());
    // ASSERT_EQ would leave the whole test here, so the count is checked softly and the loop moves
    // on before copies[0] is used.
    EXPECT_EQ(copies.size(), 1u);
    if (copies.size() != 1) continue;  // the other cases still run
    // Comparing inside EXPECT_TRUE keeps kilobytes of binary data out of the failure message.
    EXPECT_TRUE(ReadAll(copies[0]) == bytes) << "the copy kept aside differs from the damaged file";
    EXPECT_TRUE(Reported("damaged"));
    // The fresh store works and is not damaged again.
    engine::CrashReporter::ClearEntries();
    // Were the fresh file not accepted, this second Open would move it aside too, giving two
    // copies and the default 0.
    EXPECT_EQ(PrefStore::Open(dir.path())->GetInt("STARS", 0), 777);
    EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u);
    EXPECT_TRUE(engine::CrashReporter::Entries().empty());
  }
}

TEST_F(PrefStoreTest, SecondOpenOfTheSameFolderIsRefusedClearly) {
  auto first = PrefStore::Open(dir_.path());
  first->SetInt("k", 1);
  try {
    // The lock also holds within one process, not just between two.
    PrefStore::Open(dir_.path());
    FAIL() << "second open was allowed";
  } catch (const platform::PrefStoreLockedError& e) {
    EXPECT_NE(std::string(e.what()).find(dir_.path().string()), std::string::npos) << e.what();
  }
  // Destroying the first store frees the folder and writes k, which was not flushed; the next line
  // checks both.
  first.reset();
  EXPECT_EQ(PrefStore::Open(dir_.path())->GetInt("k", 0), 1);
}

TEST_F(PrefStoreTest, UnwritableFolderRunsInMemory) {
  // A data folder whose parent is a file can never be created (this holds for root too).
  WriteAll(dir_.path() / "file", "x");
  auto store = PrefStore::Open(dir_.path() / "file" / "veltrax");
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_TRUE(Reported("cannot save preferences"));
  store->SetInt("STARS", 12);
  EXPECT_EQ(store->GetInt("STARS", 0), 12);
  // In memory there is nothing to write, yet Flush succeeds and clears the dirty mark, so callers
  // need no special case.
  EXPECT_TRUE(store->Flush());
  EXPECT_FALSE(store->IsDirty());
}

// A full disk, made real with a file-size limit: the flush fails and says so once, the
// values stay readable, and once there is room again the pending changes are written.
TEST_F(PrefStoreTest, FullDiskKeepsChangesPendingAndRetries) {
  auto store = PrefStore::Open(dir_.path());
  store->SetInt("STARS", 1);
  ASSERT_TRUE(store->Flush());

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error that the store can handle.
  auto previous = signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  // Only the soft limit is lowered; a process without privileges may raise that again up to the
  // hard limit. The text of 256 KiB set below cannot fit in 64 KiB.
  tight.rlim_cur = 64 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);

  store->SetString("big", std::string(256 * 1024, 'z'));
  store->SetInt("STARS", 2);
  // The results are kept and checked after the limit is lifted, so no check can leave the test
  // with the limit still in force.
  const bool first = store->Flush();
  const bool second = store->Flush();

  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);

  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(store->IsDirty());
  EXPECT_EQ(store->GetInt("STARS", 0), 2);
  int reports = 0;
  for (const auto& e : engine::CrashReporter::Entries()) reports += e.context == "PrefStore";
  // Two flushes failed but one report is expected, so a full disk does not flood the reporter.
  EXPECT_EQ(reports, 1);

  // No value is set again: the changes left pending by the failed flushes must be what gets
  // written.
  EXPECT_TRUE(store->Flush(FlushMode::Sync));
  EXPECT_FALSE(store->IsDirty());
  // The store has to go before the folder can be opened again, and the values then come from the
  // file and not from memory.
  store.reset();
  auto reopened = PrefStore::Open(dir_.path());
  EXPECT_EQ(reopened->GetInt("STARS", 0), 2);
  EXPECT_EQ(reopened->GetString("big", "").size(), 256u * 1024u);
}

}  // namespace
