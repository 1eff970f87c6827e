#include "engine/platform/Store.h"

#include <sqlite3.h>

#include <bit>
#include <cfloat>
#include <cmath>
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
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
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
  Outcome outcome = Outcome::CannotOpen;

  if (path == kMemoryPath) {
    outcome = store->Attach(why);
  } else {
    std::error_code existsError, ec;
    const bool existed = fs::exists(path, existsError);
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) {
      why = "cannot create its folder: " + ec.message();
    } else {
      outcome = store->Attach(why);
      // A fresh file that reads back as damaged is a failing disk, not an old save to set aside.
      if (outcome == Outcome::NotAStore && existed) {
        std::string aside;
        if (MoveAside(path, aside, ec)) {
          log.Error("store: " + path + " is not a readable store (" + why + "); moved it to " + aside +
                    " and started a fresh one");
          outcome = store->Attach(why);
        } else {
          why += "; could not move it aside: " + ec.message();
        }
      }
      if (outcome == Outcome::NotAStore) outcome = Outcome::CannotOpen;
    }
  }

  if (outcome != Outcome::Ok) {
    log.Error("store: cannot use " + path + " (" + why + "); saves are kept in memory only");
    store->path_ = kMemoryPath;
    // Only allocation can make an in-memory database fail; the store then runs without one.
    if (store->Attach(why) != Outcome::Ok) log.Error("store: no in-memory database either (" + why + ")");
  }
  return store;
}

Store::Outcome Store::Attach(std::string& why) {
  const Outcome outcome = Connect(why);
  if (outcome != Outcome::Ok) Detach();
  return outcome;
}

void Store::Detach() {
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  upsert_.reset();
  erase_.reset();
  eraseAll_.reset();
  db_.reset();
  values_.clear();
}

Store::Outcome Store::Connect(std::string& why) {
  sqlite3* raw = nullptr;
  const int openRc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);
  auto fail = [&](int rc) {
    why = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
    return IsDamage(rc) ? Outcome::NotAStore : Outcome::CannotOpen;
  };
  if (openRc != SQLITE_OK) return fail(openRc);
  sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
  if (sqlite3_db_readonly(db_.get(), "main") == 1) {
    why = "the file is read-only";
    return Outcome::CannotOpen;
  }

  auto prepare = [&](const char* sql, Statement& out) {
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    out.reset(statement);
    return rc;
  };
  Statement query;
  int rc = prepare("PRAGMA quick_check", query);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_step(query.get());
  if (rc == SQLITE_ROW) {
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") {
      why = std::string("integrity check failed: ") + (verdict ? verdict : "no verdict");
      return Outcome::NotAStore;
    }
  } else if (rc != SQLITE_DONE) {
    return fail(rc);
  }

  // The table must have exactly our columns; anything else is some other program's file.
  rc = prepare("PRAGMA table_info(kv)", query);
  if (rc != SQLITE_OK) return fail(rc);
  std::vector<std::string> columns;
  bool keyIsPrimary = false;
  while ((rc = sqlite3_step(query.get())) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 1));
    columns.emplace_back(name ? name : "");
    if (columns.back() == "key") keyIsPrimary = sqlite3_column_int(query.get(), 5) == 1;
  }
  if (rc != SQLITE_DONE) return fail(rc);
  if (columns.empty()) {
    rc = sqlite3_exec(db_.get(),
                      "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) "
                      "WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  } else if (columns != std::vector<std::string>{"key", "kind", "value"} || !keyIsPrimary) {
    why = "table kv has the wrong columns";
    return Outcome::NotAStore;
  }

  if (path_ != kMemoryPath) {
    // WAL keeps every finished commit intact if the process dies mid-write; NORMAL skips the
    // per-commit fsync, which only matters on power loss.
    rc = prepare("PRAGMA journal_mode=WAL", query);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(query.get());
    if (rc != SQLITE_ROW) return fail(rc);
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    if (!mode || std::string_view(mode) != "wal")
      log_.Warning("store: " + path_ + " cannot use write-ahead logging; a crash while saving may cost the save");
    rc = sqlite3_exec(db_.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }

  const std::pair<const char*, Statement*> statements[] = {
      {"BEGIN IMMEDIATE", &begin_},
      {"COMMIT", &commit_},
      {"ROLLBACK", &rollback_},
      {"INSERT INTO kv(key, kind, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
       &upsert_},
      {"DELETE FROM kv WHERE key = ?1", &erase_},
      {"DELETE FROM kv", &eraseAll_},
  };
  for (const auto& [sql, statement] : statements) {
    rc = prepare(sql, *statement);
    if (rc != SQLITE_OK) return fail(rc);
  }

  rc = prepare("SELECT key, kind, value FROM kv", query);
  if (rc != SQLITE_OK) return fail(rc);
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
    // Rows this version cannot read (perhaps written by a newer one) are left alone in the file.
    if (!text) {
      ++skipped;
    } else if (kind == kKindInt && type == SQLITE_INTEGER && asInt >= std::numeric_limits<int>::min() &&
               asInt <= std::numeric_limits<int>::max()) {
      values_.emplace(std::string(text, static_cast<size_t>(length)), static_cast<int>(asInt));
    } else if (kind == kKindFloat && numeric && !(std::isfinite(asDouble) && std::fabs(asDouble) > FLT_MAX)) {
      values_.emplace(std::string(text, static_cast<size_t>(length)), static_cast<float>(asDouble));
    } else {
      ++skipped;
    }
  }
  if (rc != SQLITE_DONE) return fail(rc);
  if (skipped > 0)
    log_.Warning("store: " + path_ + ": ignored " + std::to_string(skipped) + " entries this version cannot read");
  return Outcome::Ok;
}

int Store::GetInt(std::string_view key, int defaultValue) const { return FindInt(key).value_or(defaultValue); }

std::optional<int> Store::FindInt(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  const int* value = std::get_if<int>(&it->second);
  return value ? std::optional<int>(*value) : std::nullopt;
}

float Store::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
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

void Store::DeleteAll() {
  values_.clear();
  dirty_.clear();
  eraseAllPending_ = true;
}

bool Store::HasPendingChanges() const { return eraseAllPending_ || !dirty_.empty(); }

void Store::Commit() {
  if (!HasPendingChanges()) return;
  std::string why;
  if (db_ && !WriteChanges(why)) {
    if (!commitFailing_) log_.Error("store: could not save to " + path_ + " (" + why + "); will keep retrying");
    commitFailing_ = true;
    return;
  }
  if (commitFailing_) log_.Info("store: saving to " + path_ + " works again");
  commitFailing_ = false;
  eraseAllPending_ = false;
  dirty_.clear();
  if (db_) ++savedCommits_;
}

bool Store::WriteChanges(std::string& why) {
  bool ok = Run(begin_.get(), why);
  if (!ok) return false;
  if (eraseAllPending_) ok = Run(eraseAll_.get(), why);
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
