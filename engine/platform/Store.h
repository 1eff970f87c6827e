#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Log.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bw {

// The game's save data: a flat map of int and float values on SQLite.
// Reads come from memory; writes stay pending until Commit, which the world calls once per frame,
// so a frame's changes land together in one transaction or not at all.
// The log must outlive the store.
class Store {
 public:
  // ":memory:" gives a store that is never written to disk.
  // A file that is not a readable store is renamed to "<path>.corrupt-<N>" and replaced by a fresh
  // one; if no file can be used at all, the store lives in memory (Path() is then ":memory:").
  static std::unique_ptr<Store> Open(const std::string& path, Log& log);
  ~Store();  // commits pending changes, closes

  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;          // absent or float -> default
  std::optional<int> FindInt(std::string_view key) const;                // empty when absent or a float
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;  // absent or int -> default
  void SetInt(std::string_view key, int value);  // overwrites whatever type the key had
  void SetFloat(std::string_view key, float value);  // NaN is refused: it cannot be stored
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every change since the last commit in one transaction; does nothing when nothing changed.
  // On failure the changes stay pending for the next call.
  void Commit();
  bool HasPendingChanges() const;
  // Commits that have written to the file so far, so a platform that must copy the file
  // elsewhere to keep it (a browser's IndexedDB) knows when there is something new to copy.
  std::uint64_t savedCommits() const { return savedCommits_; }

  struct Entry {
    std::string key;
    bool isFloat;
    int intValue;
    float floatValue;
  };
  std::vector<Entry> All() const;  // sorted by key, byte order
  const std::string& Path() const { return path_; }

 private:
  struct CloseDb {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Db = std::unique_ptr<sqlite3, CloseDb>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
  using Value = std::variant<int, float>;
  enum class Outcome { Ok, NotAStore, CannotOpen };

  Store(std::string path, Log& log);
  Outcome Attach(std::string& why);
  Outcome Connect(std::string& why);
  void Detach();
  void Set(std::string_view key, Value value);
  bool WriteChanges(std::string& why);
  bool Run(sqlite3_stmt* statement, std::string& why);

  std::string path_;
  Log& log_;
  // Declared before the statements so it is closed after they are finalized.
  Db db_;
  Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;

  std::map<std::string, Value, std::less<>> values_;
  // Keys whose row must be brought in line with values_ (written if present there, deleted if not).
  std::set<std::string, std::less<>> dirty_;
  bool eraseAllPending_ = false;  // applied before the dirty keys
  bool commitFailing_ = false;    // so a lasting failure logs once, not every frame
  std::uint64_t savedCommits_ = 0;
};

}  // namespace bw
