#pragma once
// The preference store: typed values (32-bit integer, float, string) under text keys.
// Reads come from an in-memory copy, so a value written is visible to the very next
// read; Flush() makes every change since the last flush durable in one SQLite
// transaction (WAL), so a crash loses at most the unflushed frame and never leaves a
// half-written store.
//
// A key holds one kind at a time; reading it as another kind yields the caller's
// default. Faults never stop the game: a damaged file, or a database that is not a
// store (other tables, a view, a table of that name defined otherwise), is moved aside
// unchanged and a fresh store is used; a failing disk (full, read-only) is reported once and the game keeps going
// on the in-memory copy, retrying on later flushes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

enum class PrefKind { Int = 0, Float = 1, String = 2 };

// One stored value of any kind.
using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefEntry {
  std::string key;
  PrefKind kind;
  PrefValue value;
};

// Raised by PrefStore::Open when another process already uses the data folder.
class PrefStoreLockedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How hard Flush pushes the data to the disk. Frame: safe against a crash of the game
// (the commit is in the WAL); Sync: also against a power cut (pause and quit use it).
enum class FlushMode { Frame, Sync };

class PrefStore {
 public:
  static constexpr const char* kFileName = "prefs.db";
  static constexpr const char* kLockName = "prefs.lock";

  // Opens (creating as needed) the store in `folder`. Throws PrefStoreLockedError when
  // another process holds the folder; every other fault is reported and handled (see
  // above), so the returned store is always usable.
  static std::unique_ptr<PrefStore> Open(const std::filesystem::path& folder);
  // A store that lives in memory only (tests, and the fallback before the host binds one).
  static std::unique_ptr<PrefStore> InMemory();

  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  int32_t GetInt(std::string_view key, int32_t fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;
  // The text under key without copying it, for readers polled every frame; the view
  // lasts until the store next changes. Empty when the key is absent or holds no text.
  std::optional<std::string_view> PeekString(std::string_view key) const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // True when something changed since the last successful flush (cheap: the host asks
  // every frame).
  bool IsDirty() const { return !dirty_.empty(); }
  // Writes all changes since the last flush in one transaction. Returns true when they
  // are on disk (or there was nothing to write, or the store is in memory only); false
  // when the disk refused them: they stay pending and the next flush retries.
  bool Flush(FlushMode mode = FlushMode::Frame);

  // Every key with its kind and value, sorted by key (reports and tools).
  std::vector<PrefEntry> Entries() const;
  // Whether changes reach a file at all (false for InMemory and after the file could
  // not be opened).
  bool IsPersistent() const { return db_ != nullptr; }

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  struct Slot {
    PrefValue value;
    bool dirty = false;
  };
  using Map = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

  PrefStore() = default;
  const PrefValue* Find(std::string_view key) const;
  template <class V>
  void Put(std::string_view key, V&& value);
  bool OpenFile(bool allowMoveAside);
  // Both return true for a new file (no schema yet) and throw for one that is
  // damaged or not a store.
  bool LoadRows();
  bool CheckSchema();
  void LoadReadOnly();
  void CloseFile();
  void MoveAside(std::string_view reason);
  bool Write(FlushMode mode);
  void ReportDiskFault(std::string_view what);

  Map values_;
  // Keys changed since the last flush; they point into values_ (nodes never move and
  // keys are never deleted), so marking a key dirty allocates nothing once warmed up.
  std::vector<const std::string*> dirty_;
  std::filesystem::path folder_;
  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  int lockFd_ = -1;
  bool diskFaultReported_ = false;
};

}  // namespace platform
