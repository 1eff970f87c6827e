// The save store's reader. An input is either a whole database file (it starts with SQLite's
// header), or rows for the store's own table, one a line:
//   KEY <TAB> KIND <TAB> TYPE <TAB> VALUE      TYPE: i integer, f real, t text, b blob, n null
// so the fuzzer reaches odd values (huge integers, infinities, text where a number belongs) that
// byte flips in a file rarely make. Either way the store must open, and read back only what it
// can stand behind.
#include <sqlite3.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Store.h"
#include "fuzz/Scratch.h"

namespace {

constexpr std::string_view kHeader("SQLite format 3\0", 16);

std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Fills the store's table from the row lines with plain SQLite, as another version of the game
// or a hand edit might have.
void WriteRows(const std::string& path, std::string_view text) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  sqlite3_exec(db,
               "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  // Rows the table refuses (a null value) are simply not there, as in a real file.
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (std::string_view line : Split(text, '\n')) {
    const std::vector<std::string_view> f = Split(line, '\t');
    if (f.size() < 3) continue;
    sqlite3_bind_text64(insert, 1, f[0].data(), f[0].size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    const std::string kind(f[1]);
    sqlite3_bind_int64(insert, 2, std::strtoll(kind.c_str(), nullptr, 10));
    const std::string value(f.size() > 3 ? f[3] : std::string_view());
    switch (f[2].empty() ? 'n' : f[2][0]) {
      case 'i': sqlite3_bind_int64(insert, 3, std::strtoll(value.c_str(), nullptr, 10)); break;
      case 'f': sqlite3_bind_double(insert, 3, std::strtod(value.c_str(), nullptr)); break;
      case 't': sqlite3_bind_text64(insert, 3, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8); break;
      case 'b': sqlite3_bind_blob64(insert, 3, value.data(), value.size(), SQLITE_TRANSIENT); break;
      default: sqlite3_bind_null(insert, 3); break;
    }
    sqlite3_step(insert);
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bw::fuzz::Scratch& scratch = bw::fuzz::Scratch::Get();
  scratch.Clear();
  const std::string path = (scratch.path() / "save.db").string();
  if (bytes.substr(0, kHeader.size()) == kHeader)
    scratch.Write("save.db", bytes);
  else
    WriteRows(path, bytes);

  bw::Log log;
  log.SetEcho(false);
  {
    const auto store = bw::Store::Open(path, log);
    for (const bw::Store::Entry& e : store->All()) {
      // What was read is what the getters give, and a float is never a value no float can hold.
      if (!store->HasKey(e.key)) std::abort();
      if (e.isFloat) {
        if (store->FindInt(e.key)) std::abort();
        const float f = store->GetFloat(e.key, 1.f);
        if (!(std::isnan(f) && std::isnan(e.floatValue)) && f != e.floatValue) std::abort();
      } else if (store->GetInt(e.key, -1) != e.intValue) {
        std::abort();
      }
    }
  }
  scratch.Clear();
  return 0;
}
