#include "engine/platform/Store.h"

#include <sqlite3.h>

#include <bit>
#include <cfloat>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace bw {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMemoryPath = ":memory:";
// A contended write (another process holding the file) waits this long; it runs inside a frame.
constexpr int kBusyTimeoutMs = 100;
enum Kind : int { kKindInt = 0, kKindFloat = 1 };
// SQLite's files beside the database: the write-ahead log, its shared memory, the rollback journal.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

// Damage to the file itself, as opposed to being unable to reach it (locks, permissions, I/O).
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// Renames a broken store, and any journal files beside it, to "<path>.corrupt-<N>" with the first
// free N, so the player's data can still be recovered by hand.
bool MoveAside(const std::string& path, std::string& aside, std::error_code& ec) {
  for (int n = 1;; ++n) {
    aside = path + ".corrupt-" + std::to_string(n);
    if (!fs::exists(aside, ec)) break;
  }
  if (ec) return false;
  fs::rename(path, aside, ec);
  if (ec) return false;
  for (const char* suffix : kSideFiles) {
    std::error_code ignored;
    if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
  }
  return true;
}

}  // namespace

void Store::CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void Store::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

Store::Store(std::string path, Log& log) : path_(std::move(path)), log_(log) {}

Store::~Store() { Commit(); }

std::unique_ptr<Store> Store::Open(const std::string& path, Log& log) {
  std::unique_ptr<Store> store(new Store(path, log));
  std::string why;

  if (path == kMemoryPath) {
    // Only allocation can make an in-memory database fail; the store then runs without one.
    if (store->Attach(Access::ReadWrite, why) != Outcome::Ok)
      log.Error("store: no in-memory database (" + why + ")");
    return store;
  }

  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) {
    store->OpenReadOnly("cannot create its folder: " + ec.message());
    return store;
  }

  std::string lockWhy;
  const FileLock::Outcome lock = store->lock_.Acquire(path + ".lock", lockWhy);
  if (lock == FileLock::Outcome::HeldElsewhere) {
    log.Warning("store: another copy of the game is using " + path +
                "; this one plays with the saved progress but saves nothing");
    store->OpenReadOnly("");
    return store;
  }
  // Without the lock file (a read-only folder) the file cannot be written either; opening it
  // read-write below finds that out and says why.

  std::error_code existsError;
  const bool existed = fs::exists(path, existsError);
  std::vector<std::string> madeHere;  // side files the attempt below creates
  for (const char* suffix : kSideFiles)
    if (!fs::exists(path + suffix, existsError)) madeHere.push_back(path + suffix);
  Outcome outcome = store->Attach(Access::ReadWrite, why);
  // A fresh file that reads back as damaged is a failing disk, not an old save to set aside.
  if (outcome == Outcome::NotAStore && existed) {
    // Only what was there goes aside with it; what the failed attempt made is nobody's data.
    for (const std::string& side : madeHere) fs::remove(side, existsError);
    std::string aside;
    if (MoveAside(path, aside, ec)) {
      log.Error("store: " + path + " is not a readable store (" + why + "); moved it to " + aside +
                " and started a fresh one");
      outcome = store->Attach(Access::ReadWrite, why);
    } else {
      why += "; could not move it aside: " + ec.message();
    }
  }
  if (outcome != Outcome::Ok) store->OpenReadOnly(why);
  return store;
}

// Loads what the file holds without ever writing to it; with nothing readable, the store starts
// empty. `why` empty: the caller has already said why this run cannot write.
void Store::OpenReadOnly(const std::string& why) {
  readOnly_ = true;
  std::string readWhy;
  Outcome outcome = Outcome::CannotOpen;
  std::error_code ec;
  const bool exists = fs::exists(path_, ec);
  if (exists) {
    outcome = Attach(Access::ReadOnly, readWhy);
    if (outcome == Outcome::CannotOpen) outcome = Attach(Access::Immutable, readWhy);
  } else {
    readWhy = "there is no file";
  }
  CloseConnection();
  if (outcome == Outcome::Ok) {
    if (!why.empty())
      log_.Error("store: cannot write to " + path_ + " (" + why +
                 "); playing with the saved progress, but nothing will be saved");
  } else if (!why.empty()) {
    log_.Error("store: cannot use " + path_ + " (" + why + "; reading: " + readWhy +
               "); starting empty, and nothing will be saved");
  } else if (exists) {
    log_.Warning("store: nothing to read in " + path_ + " (" + readWhy + "); starting empty");
  }
  if (outcome != Outcome::Ok) path_ = kMemoryPath;
}

Store::Outcome Store::Attach(Access access, std::string& why) {
  const Outcome outcome = Connect(access, why);
  if (outcome != Outcome::Ok) Detach();
  return outcome;
}

void Store::CloseConnection() {
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  upsert_.reset();
  erase_.reset();
  db_.reset();
}

void Store::Detach() {
  CloseConnection();
  values_.clear();
  unreadable_.clear();
}

namespace {

// A read-only connection is opened by URI, so the path's reserved characters are escaped.
std::string ReadOnlyUri(const std::string& path, bool immutable) {
  std::string uri = "file:";
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + (immutable ? "?immutable=1" : "?mode=ro");
}

}  // namespace

Store::Outcome Store::Connect(Access access, std::string& why) {
  const bool writing = access == Access::ReadWrite;
  sqlite3* raw = nullptr;
  const int openRc =
      writing ? sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
              : sqlite3_open_v2(ReadOnlyUri(path_, access == Access::Immutable).c_str(), &raw,
                                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  db_.reset(raw);
  if (openRc != SQLITE_OK) {
    why = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(openRc);
    return IsDamage(openRc) ? Outcome::NotAStore : Outcome::CannotOpen;
  }
  sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
  // Closing the last connection copies the write-ahead log into the file; a file found damaged
  // must go aside exactly as it was, so that waits until the file has proved to be a store.
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (writing && sqlite3_db_readonly(db_.get(), "main") == 1) {
    why = "the file is read-only";
    return Outcome::CannotOpen;
  }

  Statement query;
  int rc = Prepare("PRAGMA quick_check", query);
  if (rc != SQLITE_OK) return Fail(rc, why);
  rc = sqlite3_step(query.get());
  if (rc == SQLITE_ROW) {
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") {
      why = std::string("integrity check failed: ") + (verdict ? verdict : "no verdict");
      return Outcome::NotAStore;
    }
  } else if (rc != SQLITE_DONE) {
    return Fail(rc, why);
  }
  query.reset();  // a statement left open would hold its read transaction

  Outcome outcome = CheckTable(writing, why);
  const bool file = path_ != kMemoryPath;
  if (outcome == Outcome::Ok && writing && file) outcome = PrepareWriting(why);
  if (outcome == Outcome::Ok && writing) outcome = PrepareStatements(why);
  if (outcome == Outcome::Ok && writing && file) outcome = ProveWritable(why);
  if (outcome == Outcome::Ok) outcome = LoadRows(why);
  if (outcome == Outcome::Ok && writing) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return outcome;
}

int Store::Prepare(const char* sql, Statement& out) {
  sqlite3_stmt* statement = nullptr;
  const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  out.reset(statement);
  return rc;
}

Store::Outcome Store::Fail(int rc, std::string& why) const {
  why = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
  return IsDamage(rc) ? Outcome::NotAStore : Outcome::CannotOpen;
}

Store::Outcome Store::CheckTable(bool writing, std::string& why) {
  // The table must have exactly our columns; anything else is some other program's file.
  Statement query;
  int rc = Prepare("PRAGMA table_info(kv)", query);
  if (rc != SQLITE_OK) return Fail(rc, why);
  std::vector<std::string> columns;
  bool keyIsPrimary = false;
  while ((rc = sqlite3_step(query.get())) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 1));
    columns.emplace_back(name ? name : "");
    if (columns.back() == "key") keyIsPrimary = sqlite3_column_int(query.get(), 5) == 1;
  }
  if (rc != SQLITE_DONE) return Fail(rc, why);
  if (!columns.empty()) {
    if (columns == std::vector<std::string>{"key", "kind", "value"} && keyIsPrimary) return Outcome::Ok;
    why = "table kv has the wrong columns";
    return Outcome::NotAStore;
  }

  // No kv table: an empty file is a store yet to be made, anything else belongs to another program.
  rc = Prepare("SELECT count(*) FROM sqlite_master", query);
  if (rc != SQLITE_OK) return Fail(rc, why);
  if ((rc = sqlite3_step(query.get())) != SQLITE_ROW) return Fail(rc, why);
  if (sqlite3_column_int64(query.get(), 0) > 0) {
    why = "it holds some other program's tables and no kv table";
    return Outcome::NotAStore;
  }
  if (!writing) return Outcome::Ok;
  query.reset();
  rc = sqlite3_exec(db_.get(),
                    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) "
                    "WITHOUT ROWID",
                    nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? Outcome::Ok : Fail(rc, why);
}

Store::Outcome Store::PrepareWriting(std::string& why) {
  // WAL keeps every finished commit intact if the process dies mid-write; NORMAL skips the
  // per-commit fsync, which only matters on power loss.
  Statement query;
  int rc = Prepare("PRAGMA journal_mode=WAL", query);
  if (rc != SQLITE_OK) return Fail(rc, why);
  rc = sqlite3_step(query.get());
  if (rc != SQLITE_ROW) return Fail(rc, why);
  const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
  if (!mode || std::string_view(mode) != "wal")
    log_.Warning("store: " + path_ + " cannot use write-ahead logging; a crash while saving may cost the save");
  query.reset();
  rc = sqlite3_exec(db_.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? Outcome::Ok : Fail(rc, why);
}

Store::Outcome Store::PrepareStatements(std::string& why) {
  const std::pair<const char*, Statement*> statements[] = {
      {"BEGIN IMMEDIATE", &begin_},
      {"COMMIT", &commit_},
      {"ROLLBACK", &rollback_},
      {"INSERT INTO kv(key, kind, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
       &upsert_},
      {"DELETE FROM kv WHERE key = ?1", &erase_},
  };
  for (const auto& [sql, statement] : statements) {
    const int rc = Prepare(sql, *statement);
    if (rc != SQLITE_OK) return Fail(rc, why);
  }
  return Outcome::Ok;
}

// Writes one page and commits it, so a file that can be read but not written (a read-only
// folder, a full disk) shows now, while the saved progress can still be played read-only,
// rather than at the first save.
Store::Outcome Store::ProveWritable(std::string& why) {
  Statement version, rewrite;
  int rc = Prepare("PRAGMA user_version", version);
  if (rc != SQLITE_OK) return Fail(rc, why);
  if ((rc = sqlite3_step(version.get())) != SQLITE_ROW) return Fail(rc, why);
  const std::string sql = "PRAGMA user_version = " + std::to_string(sqlite3_column_int(version.get(), 0));
  version.reset();
  if ((rc = Prepare(sql.c_str(), rewrite)) != SQLITE_OK) return Fail(rc, why);
  bool ok = Run(begin_.get(), why);
  ok = ok && Run(rewrite.get(), why) && Run(commit_.get(), why);
  if (!ok && !sqlite3_get_autocommit(db_.get())) {
    std::string ignored;
    Run(rollback_.get(), ignored);
  }
  return ok ? Outcome::Ok : Outcome::CannotOpen;
}

namespace {

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// What an unreadable row holds, for the log line that reports it replaced.
std::string DescribeRow(sqlite3_stmt* row) {
  constexpr size_t kShown = 40;
  const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
  std::string shown = value ? value : "";
  if (shown.size() > kShown) shown = shown.substr(0, kShown) + "...";
  return "kind " + std::to_string(sqlite3_column_int64(row, 1)) + ", value '" + shown + "'";
}

}  // namespace

Store::Outcome Store::LoadRows(std::string& why) {
  Statement query;
  int rc = Prepare("SELECT key, kind, value FROM kv", query);
  // A read-only file with no table yet holds nothing.
  if (rc != SQLITE_OK) return db_ && !sqlite3_db_readonly(db_.get(), "main") ? Fail(rc, why) : Outcome::Ok;
  int skipped = 0;
  while ((rc = sqlite3_step(query.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = query.get();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    const int length = sqlite3_column_bytes(row, 0);
    const int64_t kind = sqlite3_column_int64(row, 1);
    const int type = sqlite3_column_type(row, 2);
    const bool numeric = type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    const int64_t asInt = sqlite3_column_int64(row, 2);
    const double asDouble = sqlite3_column_double(row, 2);
    const bool fitsFloat = !(std::isfinite(asDouble) && std::fabs(asDouble) > FLT_MAX);
    if (!text) {
      ++skipped;  // no key to keep it under; left in the file all the same
      continue;
    }
    std::string key(text, static_cast<size_t>(length));
    if (kind == kKindInt && type == SQLITE_INTEGER && asInt >= std::numeric_limits<int>::min() &&
        asInt <= std::numeric_limits<int>::max()) {
      values_.emplace(std::move(key), static_cast<int>(asInt));
    } else if ((kind == kKindFloat && numeric && fitsFloat) || (kind == kKindInt && type == SQLITE_FLOAT && fitsFloat)) {
      // An int row holding a fraction is kept as the float it is; GetInt says so when it converts.
      values_.emplace(std::move(key), static_cast<float>(asDouble));
    } else {
      // Perhaps written by a newer version: kept in the file as it is (see unreadable_).
      unreadable_.emplace(std::move(key), DescribeRow(row));
      ++skipped;
    }
  }
  if (rc != SQLITE_DONE) return Fail(rc, why);
  if (skipped > 0)
    log_.Warning("store: " + path_ + ": ignored " + std::to_string(skipped) +
                 " entries this version cannot read; they stay in the file");
  return Outcome::Ok;
}

void Store::NoteConversion(const std::string& key, const std::string& held, const std::string& readsAs) const {
  if (!converted_.insert(key).second) return;
  log_.Warning("store: \"" + key + "\" holds " + held + "; it reads as " + readsAs);
}

int Store::GetInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const int* value = std::get_if<int>(&it->second)) return *value;
  const double f = std::floor(static_cast<double>(std::get<float>(it->second)));
  int whole = 0;
  if (f >= 2147483648.0)
    whole = std::numeric_limits<int>::max();
  else if (f < -2147483648.0)
    whole = std::numeric_limits<int>::min();
  else if (!std::isnan(f))
    whole = static_cast<int>(f);
  NoteConversion(it->first, "the float " + Number(std::get<float>(it->second)) + " where a whole number is read",
                 std::to_string(whole));
  return whole;
}

std::optional<int> Store::FindInt(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  const int* value = std::get_if<int>(&it->second);
  return value ? std::optional<int>(*value) : std::nullopt;
}

std::optional<float> Store::FindFloat(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  const float* value = std::get_if<float>(&it->second);
  return value ? std::optional<float>(*value) : std::nullopt;
}

float Store::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const float* value = std::get_if<float>(&it->second)) return *value;
  const float f = static_cast<float>(std::get<int>(it->second));
  NoteConversion(it->first, "the whole number " + std::to_string(std::get<int>(it->second)) + " where a float is read",
                 Number(f));
  return f;
}

void Store::SetInt(std::string_view key, int value) { Set(key, value); }

void Store::SetFloat(std::string_view key, float value) {
  // SQLite turns NaN into NULL, which would make every later commit fail.
  if (std::isnan(value)) {
    log_.Warning("store: refused NaN for key \"" + std::string(key) + "\"");
    return;
  }
  Set(key, value);
}

void Store::Set(std::string_view key, Value value) {
  // The game setting a key is the one thing that replaces a row it could not read.
  if (const auto lost = unreadable_.find(key); lost != unreadable_.end()) {
    log_.Warning("store: \"" + lost->first + "\" held a value this version cannot read (" + lost->second +
                 "); the game's new value replaces it");
    unreadable_.erase(lost);
  }
  if (const auto noted = converted_.find(key); noted != converted_.end()) converted_.erase(noted);
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), value).first;
  } else {
    // Same type and same bits is no change, so a world that rewrites its state every frame
    // does not cost a transaction per frame.
    const Value& old = it->second;
    const bool same = old.index() == value.index() &&
                      (std::holds_alternative<int>(old)
                           ? std::get<int>(old) == std::get<int>(value)
                           : std::bit_cast<uint32_t>(std::get<float>(old)) == std::bit_cast<uint32_t>(std::get<float>(value)));
    if (same) return;
    it->second = value;
  }
  dirty_.insert(it->first);
}

bool Store::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Store::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;  // never committed, or its delete is already pending
  dirty_.insert(it->first);
  values_.erase(it);
}

// Key by key rather than the whole table, so rows this version cannot read stay in the file.
void Store::DeleteAll() {
  for (const auto& [key, value] : values_) dirty_.insert(key);
  values_.clear();
  converted_.clear();
}

bool Store::HasPendingChanges() const { return !dirty_.empty(); }

void Store::Commit() {
  if (!HasPendingChanges()) return;
  if (readOnly_) {
    // Already said when the store opened; the changes live on in memory for this run.
    unkeptChanges_ = true;
    dirty_.clear();
    return;
  }
  std::string why;
  if (db_ && !WriteChanges(why)) {
    if (!commitFailing_) log_.Error("store: could not save to " + path_ + " (" + why + "); will keep retrying");
    commitFailing_ = true;
    return;
  }
  if (commitFailing_) log_.Info("store: saving to " + path_ + " works again");
  commitFailing_ = false;
  dirty_.clear();
  if (db_) ++savedCommits_;
}

bool Store::WriteChanges(std::string& why) {
  bool ok = Run(begin_.get(), why);
  if (!ok) return false;
  for (auto key = dirty_.begin(); ok && key != dirty_.end(); ++key) {
    const auto it = values_.find(*key);
    sqlite3_stmt* statement = it == values_.end() ? erase_.get() : upsert_.get();
    sqlite3_bind_text64(statement, 1, key->data(), key->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (it != values_.end()) {
      if (const int* i = std::get_if<int>(&it->second)) {
        sqlite3_bind_int(statement, 2, kKindInt);
        sqlite3_bind_int(statement, 3, *i);
      } else {
        sqlite3_bind_int(statement, 2, kKindFloat);
        sqlite3_bind_double(statement, 3, static_cast<double>(std::get<float>(it->second)));
      }
    }
    ok = Run(statement, why);
  }
  ok = ok && Run(commit_.get(), why);
  // A failed statement or COMMIT can leave the transaction open; close it so the next try starts clean.
  if (!ok && !sqlite3_get_autocommit(db_.get())) {
    std::string ignored;
    Run(rollback_.get(), ignored);
  }
  return ok;
}

bool Store::Run(sqlite3_stmt* statement, std::string& why) {
  const int rc = sqlite3_step(statement);
  const bool ok = rc == SQLITE_DONE;
  if (!ok) why = sqlite3_errmsg(db_.get());
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return ok;
}

std::vector<Store::Entry> Store::All() const {
  std::vector<Entry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value))
      entries.push_back({key, false, *i, 0.f});
    else
      entries.push_back({key, true, 0, std::get<float>(value)});
  }
  return entries;
}

}  // namespace bw
