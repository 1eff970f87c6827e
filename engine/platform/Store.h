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
#include "engine/platform/FileLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bw {

// The game's save data: a flat map of int and float values on SQLite.
// Reads come from memory; writes stay pending until Commit, which the world calls once per frame,
// so a frame's changes land together in one transaction or not at all.
// The log must outlive the store.
//
// One game writes a file at a time: the store holds a lock on "<path>.lock" for its life, and a
// second store on the same file (another copy of the game) reads it but writes nothing. So does a
// store whose file, folder or disk cannot be written: the player keeps the saved progress for the
// run, and KeepsChanges() lets the game say that this run's changes will not be kept.
class Store {
 public:
  // ":memory:" gives a store that is never written to disk.
  // A file that is not a readable store (damaged, or some other program's database) is renamed to
  // "<path>.corrupt-<N>" and replaced by a fresh one; if no file can be read at all, the store
  // starts empty in memory (Path() is then ":memory:").
  static std::unique_ptr<Store> Open(const std::string& path, Log& log);
  ~Store();  // commits pending changes, closes

  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Absent -> default. A float reads as the whole number at or below it (saturated to the int
  // range), so a fraction never counts for more than was stored; one log line per key says so.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  // Empty when absent or a float: for readers with a rule of their own for fractions.
  std::optional<int> FindInt(std::string_view key) const;
  // Absent -> default. A whole number reads as the nearest float, with one log line per key.
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  // Empty when absent or a whole number: for readers that take a whole number for no setting.
  std::optional<float> FindFloat(std::string_view key) const;
  void SetInt(std::string_view key, int value);  // overwrites whatever type the key had
  void SetFloat(std::string_view key, float value);  // NaN is refused: it cannot be stored
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every change since the last commit in one transaction; does nothing when nothing changed.
  // On failure the changes stay pending for the next call.
  // On a store that cannot be written, changes stay in memory for this run only.
  void Commit();
  bool HasPendingChanges() const;
  // Commits that have written to the file so far, so a platform that must copy the file
  // elsewhere to keep it (a browser's IndexedDB) knows when there is something new to copy.
  std::uint64_t savedCommits() const { return savedCommits_; }

  // False when this run's changes will not reach the file: it is read-only to this run (see the
  // class comment), no file could be used, or the latest commit failed.
  bool KeepsChanges() const { return !readOnly_ && !commitFailing_; }
  // True when changes this run made are not in the file: made on a store that cannot be written,
  // or pending after a commit that failed. For the exit of a run that must not pass silently.
  bool LostChanges() const { return unkeptChanges_ || (commitFailing_ && HasPendingChanges()); }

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
  // Immutable reads the file alone, without the write-ahead log's shared memory, for when even
  // that cannot be created (a full disk).
  enum class Access { ReadWrite, ReadOnly, Immutable };

  Store(std::string path, Log& log);
  Outcome Attach(Access access, std::string& why);
  Outcome Connect(Access access, std::string& why);
  Outcome CheckTable(bool writing, std::string& why);
  Outcome PrepareWriting(std::string& why);
  Outcome PrepareStatements(std::string& why);
  Outcome ProveWritable(std::string& why);
  int Prepare(const char* sql, Statement& out);
  Outcome Fail(int rc, std::string& why) const;
  Outcome LoadRows(std::string& why);
  void OpenReadOnly(const std::string& why);
  void CloseConnection();
  void Detach();
  void NoteConversion(const std::string& key, const std::string& held, const std::string& readsAs) const;
  void Set(std::string_view key, Value value);
  bool WriteChanges(std::string& why);
  bool Run(sqlite3_stmt* statement, std::string& why);

  std::string path_;
  Log& log_;
  FileLock lock_;
  // Declared before the statements so it is closed after they are finalized.
  Db db_;
  Statement begin_, commit_, rollback_, upsert_, erase_;

  std::map<std::string, Value, std::less<>> values_;
  // Keys whose row must be brought in line with values_ (written if present there, deleted if not).
  std::set<std::string, std::less<>> dirty_;
  // Rows this version cannot read, by key, with what they hold (for the log). The game never sees
  // them, so nothing it does removes them from the file (deleting every key included); only
  // setting that very key replaces one, and that says what was lost in the log.
  std::map<std::string, std::string, std::less<>> unreadable_;
  mutable std::set<std::string, std::less<>> converted_;  // keys whose other-kind read was logged
  bool readOnly_ = false;        // changes stay in memory: nothing is written to the file
  bool unkeptChanges_ = false;   // a change was made while readOnly_
  bool commitFailing_ = false;   // so a lasting failure logs once, not every frame
  std::uint64_t savedCommits_ = 0;
};

}  // namespace bw
