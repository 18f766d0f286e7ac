#include "platform/store/PrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/CrashReporter.h"
#include "engine/Log.h"
#include "platform/store/StoreSync.h"

namespace platform {
namespace {

constexpr const char* kContext = "PrefStore";
// The one table of a store, as SQLite keeps its definition; with it comes only the
// index of its primary key.
constexpr const char* kTableSql = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kKeyIndex = "sqlite_autoindex_prefs_1";

// Only the file's own format is ours to judge: these codes mean the file is not a
// store we can read, so it is moved aside. Everything else (cannot open, read-only,
// full, I/O) is a fault of the disk, not of the file.
bool IsDamaged(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:
    case SQLITE_MISMATCH:
    case SQLITE_SCHEMA:
    case SQLITE_FORMAT:
      return true;
    default:
      return false;
  }
}

void Report(std::string_view message) {
  engine::CrashReporter::Record(kContext, message);
}

std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Runs one statement without results; returns the SQLite result code.
int Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// A statement that must succeed during open; a failure is carried out as its code.
struct SqlFault {
  int rc;
  std::string message;
};

void Check(sqlite3* db, int rc, std::string_view what) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
    throw SqlFault{rc, std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::InMemory() {
  return std::unique_ptr<PrefStore>(new PrefStore());
}

std::unique_ptr<PrefStore> PrefStore::Open(const std::filesystem::path& folder) {
  std::unique_ptr<PrefStore> store(new PrefStore());
  store->folder_ = folder;
  store->path_ = folder / kFileName;

  std::error_code ec;
  std::filesystem::create_directories(folder, ec);

  // One game per data folder: two writers on one store would undo each other's frames.
  const std::string lockPath = (folder / kLockName).string();
  store->lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (store->lockFd_ >= 0 && ::flock(store->lockFd_, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(store->lockFd_);
    store->lockFd_ = -1;
    if (err == EWOULDBLOCK)
      throw PrefStoreLockedError("another Veltrax is already running with the data folder " +
                                 folder.string() + "; close it first or pass a different --data-dir");
  }
  if (store->lockFd_ < 0) {
    // Without a lock file we cannot be sure we are alone, and the folder is most likely
    // not writable anyway: read what is there and keep changes in memory.
    store->ReportDiskFault("cannot create the lock file " + lockPath + ": " + std::strerror(errno));
    store->LoadReadOnly();
    return store;
  }

  if (!store->OpenFile(true)) store->LoadReadOnly();
  return store;
}

PrefStore::~PrefStore() {
  if (IsDirty()) Flush(FlushMode::Sync);
  CloseFile();
  if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the flock
}

bool PrefStore::OpenFile(bool allowMoveAside) {
  try {
    const std::string file = path_.string();
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Check(db_, rc, "open " + file);
    sqlite3_extended_result_codes(db_, 1);
    // Judge the file before writing anything to it (the switch to WAL rewrites its
    // header), so a file moved aside is exactly what we found.
    const bool fresh = LoadRows();
    Check(db_, Exec(db_, "PRAGMA journal_mode=WAL"), "journal mode");
    Check(db_, Exec(db_, "PRAGMA synchronous=NORMAL"), "synchronous");
    if (fresh) Check(db_, Exec(db_, kTableSql), "create table");
    Check(db_,
          sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &upsert_,
                             nullptr),
          "prepare");
    return true;
  } catch (const SqlFault& f) {
    CloseFile();
    if (allowMoveAside && IsDamaged(f.rc)) {
      MoveAside(f.message);
      return OpenFile(false);
    }
    ReportDiskFault(f.message);
    return false;
  }
}

bool PrefStore::CheckSchema() {
  // Ours is exactly the table and its key's index; a file with anything else (another
  // table, a view, a trigger, a table of that name defined otherwise) is someone else's
  // and is set aside like a damaged one, never taken over.
  sqlite3_stmt* schema = nullptr;
  Check(db_, sqlite3_prepare_v2(db_, "SELECT type, name, sql FROM sqlite_master", -1, &schema, nullptr), "schema");
  int objects = 0, ours = 0;
  int rc;
  while ((rc = sqlite3_step(schema)) == SQLITE_ROW) {
    ++objects;
    auto text = [schema](int column) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(schema, column));
      return std::string_view(t ? t : "");
    };
    const bool table = text(0) == "table" && text(1) == "prefs" && text(2) == kTableSql;
    const bool index = text(0) == "index" && text(1) == kKeyIndex && sqlite3_column_type(schema, 2) == SQLITE_NULL;
    ours += table || index;
  }
  sqlite3_finalize(schema);
  Check(db_, rc, "schema");
  if (objects == 0) return true;
  if (objects != 2 || ours != 2) throw SqlFault{SQLITE_SCHEMA, "it holds tables that are not a Veltrax store's"};
  return false;
}

bool PrefStore::LoadRows() {
  // A damaged page may only show when it is read; check the whole file once at start
  // (the store is small, this takes well under a millisecond).
  sqlite3_stmt* check = nullptr;
  Check(db_, sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr), "check");
  int rc = sqlite3_step(check);
  const bool ok = rc == SQLITE_ROW && sqlite3_column_text(check, 0) &&
                  std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
  sqlite3_finalize(check);
  Check(db_, rc, "check");
  if (!ok) throw SqlFault{SQLITE_CORRUPT, "integrity check failed"};

  if (CheckSchema()) return true;  // a new file
  sqlite3_stmt* select = nullptr;
  Check(db_, sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr), "read");
  int skipped = 0;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    if (!keyText) {
      ++skipped;
      continue;
    }
    std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    const int64_t kind = sqlite3_column_int64(select, 1);
    const int type = sqlite3_column_type(select, 2);
    if (kind == static_cast<int64_t>(PrefKind::Int) && type == SQLITE_INTEGER) {
      const int64_t v = sqlite3_column_int64(select, 2);
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        ++skipped;
        continue;
      }
      values_[std::move(key)].value = static_cast<int32_t>(v);
    } else if (kind == static_cast<int64_t>(PrefKind::Float) && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      values_[std::move(key)].value = static_cast<float>(sqlite3_column_double(select, 2));
    } else if (kind == static_cast<int64_t>(PrefKind::String) && type == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
      values_[std::move(key)].value = std::string(text, static_cast<size_t>(sqlite3_column_bytes(select, 2)));
    } else {
      ++skipped;
    }
  }
  sqlite3_finalize(select);
  Check(db_, rc, "read");
  if (skipped > 0)
    Report(engine::Format("{0} unreadable rows in {1} were ignored; their keys read as absent", skipped,
                          path_.string()));
  return false;
}

void PrefStore::LoadReadOnly() {
  values_.clear();
  const std::string file = path_.string();
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    try {
      LoadRows();
    } catch (const SqlFault& f) {
      values_.clear();
      Report("cannot read the preference store " + file + " (" + f.message + "); starting from the defaults");
    }
  }
  CloseFile();
}

void PrefStore::CloseFile() {
  if (upsert_) sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void PrefStore::MoveAside(std::string_view reason) {
  const std::string base = path_.string();
  std::string aside = base + ".damaged-" + TimeStamp();
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = base + ".damaged-" + TimeStamp() + "-" + std::to_string(n);
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  // The write-ahead log belongs to the damaged file; keep it beside it. The shared-memory
  // index is rebuilt from nothing.
  std::error_code ignored;
  std::filesystem::rename(base + "-wal", aside + "-wal", ignored);
  std::filesystem::remove(base + "-shm", ignored);
  const std::string message = "the preference store " + base + " was damaged (" + std::string(reason) +
                              "); kept as " + aside + (ec ? " (move failed: " + ec.message() + ")" : "") +
                              "; starting with a fresh store";
  values_.clear();
  dirty_.clear();
  Report(message);
}

void PrefStore::ReportDiskFault(std::string_view what) {
  if (diskFaultReported_) return;
  diskFaultReported_ = true;
  Report("cannot save preferences (" + std::string(what) + "); the game keeps running on the values in memory");
}

const PrefValue* PrefStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second.value;
}

int32_t PrefStore::GetInt(std::string_view key, int32_t fallback) const {
  const PrefValue* v = Find(key);
  const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
  return i ? *i : fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
  const PrefValue* v = Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
  const PrefValue* v = Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(fallback);
}

std::optional<std::string_view> PrefStore::PeekString(std::string_view key) const {
  const PrefValue* v = Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  if (!s) return std::nullopt;
  return std::string_view(*s);
}

bool PrefStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

template <class V>
void PrefStore::Put(std::string_view key, V&& value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), Slot{}).first;
  } else {
    using T = std::decay_t<V>;
    const T* current = std::get_if<T>(&it->second.value);
    if (current && *current == value) return;  // unchanged: nothing to write
  }
  it->second.value = std::forward<V>(value);
  if (!it->second.dirty) {
    it->second.dirty = true;
    dirty_.push_back(&it->first);
  }
}

void PrefStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  const std::string* current = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second.value);
  if (current && *current == value) return;
  Put(key, std::string(value));
}

bool PrefStore::Flush(FlushMode mode) {
  if (dirty_.empty()) return true;
  if (db_) {
    if (!Write(mode)) return false;
    StoreSync::AfterWrite();
  }
  for (const std::string* key : dirty_) values_.find(*key)->second.dirty = false;
  dirty_.clear();
  return true;
}

bool PrefStore::Write(FlushMode mode) {
  const bool sync = mode == FlushMode::Sync;
  if (sync) Exec(db_, "PRAGMA synchronous=FULL");
  int rc = Exec(db_, "BEGIN IMMEDIATE");
  for (size_t i = 0; rc == SQLITE_OK && i < dirty_.size(); ++i) {
    const std::string& key = *dirty_[i];
    const PrefValue& value = values_.find(key)->second.value;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
    if (const auto* iv = std::get_if<int32_t>(&value)) {
      sqlite3_bind_int(upsert_, 3, *iv);
    } else if (const auto* fv = std::get_if<float>(&value)) {
      sqlite3_bind_double(upsert_, 3, static_cast<double>(*fv));
    } else {
      const auto& sv = std::get<std::string>(value);
      sqlite3_bind_text(upsert_, 3, sv.data(), static_cast<int>(sv.size()), SQLITE_STATIC);
    }
    rc = sqlite3_step(upsert_);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_reset(upsert_);
  }
  sqlite3_clear_bindings(upsert_);
  if (rc == SQLITE_OK) rc = Exec(db_, "COMMIT");
  if (rc != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    if (sync) Exec(db_, "PRAGMA synchronous=NORMAL");
    ReportDiskFault(path_.string() + ": " + message);
    return false;
  }
  if (sync) Exec(db_, "PRAGMA synchronous=NORMAL");
  if (diskFaultReported_) {
    diskFaultReported_ = false;
    engine::Log::Info("preferences are being saved again to {0}", path_.string());
  }
  return true;
}

std::vector<PrefEntry> PrefStore::Entries() const {
  std::vector<PrefEntry> out;
  out.reserve(values_.size());
  for (const auto& [key, slot] : values_)
    out.push_back(PrefEntry{key, static_cast<PrefKind>(slot.value.index()), slot.value});
  std::sort(out.begin(), out.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return out;
}

}  // namespace platform
