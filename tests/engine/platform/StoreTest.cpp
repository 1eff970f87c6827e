/*
 * Tests a key-value store kept in a SQLite file: what it reads back, when changes reach the file,
 * and what it does when the file is damaged, locked, read-only or foreign. Changes are pending in
 * the open store until Commit or closing writes them as one transaction, so many tests check the
 * same state twice, in the open store and again after reopening. Helpers work behind the store's
 * back through raw SQLite, file permissions and process limits to set up each trouble. The fixture
 * gives every test its own folder and captures the log, whose line counts are part of the
 * expectations.
 */
#include "engine/platform/Store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace bw {
namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string, so a database without a "-wal" log compares equal
// before and after a move.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are in the file when
  // this returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file directly, as another program or an older build would.
void ExecRaw(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  // ASSERT leaves only this helper and not the test that called it.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // SQLite allocates the message, so it must be freed with sqlite3_free, which accepts the null
  // left by a successful run.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Holds the database's write lock from another connection, the way a second game instance would.
class WriteLock {
 public:
  explicit WriteLock(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would hold nothing until its
    // first write.
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~WriteLock() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }

 private:
  sqlite3* db_ = nullptr;
};

// Every row of the file as "key:kind:value ", read past the store, so rows it cannot read show too.
std::string RawRows(const std::string& path) {
  sqlite3* db = nullptr;
  std::string rows;
  // Opened read-only, so looking at a file neither creates nor changes it. If it cannot be opened
  // or has no such table, the result is an empty string.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    // quote() writes each value as an SQL literal, so text shows in quotes ('lots') and cannot be
    // mistaken for a number.
    if (sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM kv ORDER BY key", -1, &query, nullptr) ==
        SQLITE_OK)
      while (sqlite3_step(query) == SQLITE_ROW)
        for (int column = 0; column < 3; ++column)
          rows += std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, column))) +
                  (column < 2 ? ":" : " ");
    // A connection with an unfinished statement refuses to close, so the statement goes first.
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return rows;
}

// Root passes file permissions by its capabilities; this drops them from the thread's effective
// set for its life, so a read-only file or folder is read-only to the test as to a player.
class PermissionsApply {
 public:
  PermissionsApply() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    // Version 3 of the capability interface splits the set over two 32-bit words, so a capability
    // lives in word cap / 32 at bit cap % 32.
    __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
    // Only the effective bits are cleared. The permitted ones stay, and they are what lets the
    // destructor raise the effective set again.
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) dropped[cap / 32].effective &= ~(1u << (cap % 32));
    active_ = syscall(SYS_capset, &header_, dropped) == 0;
  }
  ~PermissionsApply() {
    // Restores only what was really dropped; if reading or setting the capabilities failed, the
    // thread was left as it was.
    if (active_) syscall(SYS_capset, &header_, saved_);
  }
  PermissionsApply(const PermissionsApply&) = delete;
  PermissionsApply& operator=(const PermissionsApply&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool active_ = false;
};

// No file may grow by a byte, as on a disk with no space left: the process's file-size limit is
// 0 for this object's life (and the signal a write past it raises is ignored).
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the store has to deal with.
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    // Only the soft limit drops to 0. A lowered hard limit could not be raised again by a process
    // without privileges, and the destructor must undo this.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // The limit is lifted before the signal handler is put back, so no write in between can meet
    // the limit with the default action in force.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previous_ = SIG_DFL;
};

// Tries to create a file instead of reading the mode bits, which do not show what the process's
// capabilities let it pass. The probe is removed again.
bool CanCreateIn(const fs::path& folder) {
  const std::string probe = (folder / "probe").string();
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

bool CanWrite(const std::string& path) {
  // Without O_CREAT or O_TRUNC the attempt neither makes a file nor changes one.
  const int fd = open(path.c_str(), O_WRONLY);
  if (fd >= 0) close(fd);
  return fd >= 0;
}

// "key:i3 other:f2.5", so a whole store compares in one readable expectation.
std::string Describe(const std::vector<Store::Entry>& entries) {
  std::ostringstream out;
  for (const auto& e : entries) {
    out << e.key << ':';
    // A stream prints 4.f as 4, so the letter is what tells a float from an int in the expected
    // strings.
    if (e.isFloat)
      out << 'f' << e.floatValue << ' ';
    else
      out << 'i' << e.intValue << ' ';
  }
  return out.str();
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The counter separates the tests of one process, and the process id separates processes
    // running side by side. A folder left under the same name is cleared first.
    dir_ = fs::temp_directory_path() /
           ("bw-store-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "saves" / "store.db").string();  // the folder is missing: Open must create it
    log_.SetEcho(false);
    log_.SetCapture(true);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::unique_ptr<Store> Open() { return Store::Open(path_, log_); }
  std::unique_ptr<Store> Open(const std::string& path) { return Store::Open(path, log_); }
  int Errors() const { return log_.Count("", LogLevel::Error); }
  int Warnings() const { return log_.Count("", LogLevel::Warning); }
  std::string Logged() const {
    std::string text;
    for (const LogLine& line : log_.Captured()) text += line.text + "\n";
    return text;
  }

  fs::path dir_;
  std::string path_;
  Log log_;
};

// Either getter reads either kind; the default answers only for a key that is absent, and
// FindInt answers only for a whole number.
TEST_F(StoreTest, GetReturnsTheDefaultOnlyForAnAbsentKey) {
  struct Case {
    const char* key;
    std::function<void(Store&, const char*)> write;
    bool has;
    int asInt;
    float asFloat;
    bool whole;
  };
  // The defaults passed below are -7 and -7.5, which no case writes, so seeing them means the key
  // is absent. A float of 2.25 reads as the int 2, and "float zero" is a present key even though
  // FindInt gives nothing for it. The last case writes "CASE" and looks for "case", so it stays
  // absent.
  const Case cases[] = {
      {"absent", [](Store&, const char*) {}, false, -7, -7.5f, false},
      {"int", [](Store& s, const char* k) { s.SetInt(k, 3); }, true, 3, 3.f, true},
      {"int zero", [](Store& s, const char* k) { s.SetInt(k, 0); }, true, 0, 0.f, true},
      {"float", [](Store& s, const char* k) { s.SetFloat(k, 2.25f); }, true, 2, 2.25f, false},
      {"float zero", [](Store& s, const char* k) { s.SetFloat(k, 0.f); }, true, 0, 0.f, false},
      {"int then float", [](Store& s, const char* k) { s.SetInt(k, 3); s.SetFloat(k, 2.25f); }, true, 2, 2.25f, false},
      {"float then int", [](Store& s, const char* k) { s.SetFloat(k, 2.25f); s.SetInt(k, 3); }, true, 3, 3.f, true},
      {"deleted", [](Store& s, const char* k) { s.SetInt(k, 3); s.DeleteKey(k); }, false, -7, -7.5f, false},
      {"case", [](Store& s, const char*) { s.SetInt("CASE", 3); }, false, -7, -7.5f, false},
  };
  auto check = [&](const Store& store, const char* when) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.key) + ", " + when);
      EXPECT_EQ(store.HasKey(c.key), c.has);
      EXPECT_EQ(store.GetInt(c.key, -7), c.asInt);
      EXPECT_EQ(store.GetFloat(c.key, -7.5f), c.asFloat);
      EXPECT_EQ(store.FindInt(c.key).has_value(), c.whole);
    }
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.f);
  };
  {
    auto store = Open();
    // There is no Commit here: the first check reads pending changes, and the end of the block
    // closes the store, which saves them for the second check.
    for (const auto& c : cases) c.write(*store, c.key);
    check(*store, "before reopen");
  }
  check(*Open(), "after reopen");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(StoreTest, ValuesReadBackBitExactAfterReopen) {
  const int ints[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX};
  const float floats[] = {0.f,     -0.f,     1.f,     -1.5f,   0.1f,   -0.1f,   1e-30f,
                          FLT_MIN, -FLT_MIN, std::numeric_limits<float>::denorm_min(),
                          -std::numeric_limits<float>::denorm_min(), FLT_MAX, -FLT_MAX,
                          std::nextafter(1.f, 2.f), 16777215.f, 123456.789f,
                          std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  auto key = [](char kind, size_t i) {
    std::string k(1, kind);
    k += std::to_string(i);
    return k;
  };
  {
    auto store = Open();
    for (size_t i = 0; i < std::size(ints); ++i) store->SetInt(key('i', i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) store->SetFloat(key('f', i), floats[i]);
  }
  auto store = Open();
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store->GetInt(key('i', i), 42), ints[i]);
  for (size_t i = 0; i < std::size(floats); ++i) {
    // The default 42 is not among the values written, so a key that was lost cannot pass for one
    // that was kept.
    const float back = store->GetFloat(key('f', i), 42.f);
    // Compared bit by bit, because 0.f == -0.f would hide a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(floats[i])) << floats[i] << " came back as " << back;
  }
}

TEST_F(StoreTest, NanIsRefusedAndTheOldValueKept) {
  auto store = Open();
  store->SetFloat("speed", 2.f);
  store->Commit();
  store->SetFloat("speed", std::nanf(""));
  store->SetFloat("fresh", -std::nanf(""));
  EXPECT_EQ(store->GetFloat("speed"), 2.f);
  EXPECT_FALSE(store->HasKey("fresh"));
  // The earlier Commit left nothing pending, so this shows that a refused value is not queued as a
  // change either.
  EXPECT_FALSE(store->HasPendingChanges());
  EXPECT_EQ(Warnings(), 2);
  // An ordinary change after the refusals must still be accepted and saved.
  store->SetInt("later", 1);
  store->Commit();
  EXPECT_FALSE(store->HasPendingChanges());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(StoreTest, KeysAreOpaqueBytes) {
  // The key with a zero byte is built with its length, 10, because a plain literal would end at
  // the zero and become the same key as "nul" further down. Both must exist side by side.
  const std::string keys[] = {
      "",
      "a",
      "A",
      "'",
      "\"",
      "'); DROP TABLE kv; --",
      "x' OR '1'='1",
      "semi;colon",
      "%",
      "_",
      "*",
      "?1",
      "with space",
      "ünïcødé",
      "日本語",
      "emoji \xF0\x9F\x9A\x9A",
      std::string("nul\0inside", 10),
      "nul",
      std::string(5000, 'k'),
  };
  {
    auto store = Open();
    // Each key gets a value of its own, from 100 up, so two keys taken for one another show as a
    // wrong number, and none equals the default -1.
    for (size_t i = 0; i < std::size(keys); ++i) store->SetInt(keys[i], static_cast<int>(i) + 100);
    store->Commit();
    // Deleting a wildcard-like key must delete that key alone.
    store->DeleteKey("%");
    // Pasted into a statement, this text would drop the table; as a key it must remove one entry
    // only.
    store->DeleteKey("'); DROP TABLE kv; --");
  }
  auto store = Open();
  for (size_t i = 0; i < std::size(keys); ++i) {
    SCOPED_TRACE("key #" + std::to_string(i));
    const bool deleted = keys[i] == "%" || keys[i] == "'); DROP TABLE kv; --";
    EXPECT_EQ(store->HasKey(keys[i]), !deleted);
    EXPECT_EQ(store->GetInt(keys[i], -1), deleted ? -1 : static_cast<int>(i) + 100);
  }
  // Exactly the two deleted keys are gone, so neither "%" nor the quoted text touched a neighbour.
  EXPECT_EQ(store->All().size(), std::size(keys) - 2);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(StoreTest, AllIsSortedByUnsignedBytes) {
  const std::string expected = ":i1 B:i2 a:f3 aa:i4 b:i5 ~:i6 \xC3\xA9:f7 ";  // é is 0xC3 0xA9, above '~'
  {
    auto store = Open();
    store->SetInt("b", 5);
    store->SetInt("\xC3\xA9", 9);
    // The same key is set again with the other kind. The later call replaces both value and kind,
    // so the list holds one entry, f7.
    store->SetFloat("\xC3\xA9", 7.f);
    store->SetInt("~", 6);
    store->SetInt("aa", 4);
    store->SetInt("", 1);
    store->SetFloat("a", 3.f);
    store->SetInt("B", 2);
    // The order must be the same from pending changes here and from the file after reopening. The
    // keys are set out of order so that a sorted result is no accident.
    EXPECT_EQ(Describe(store->All()), expected);
  }
  EXPECT_EQ(Describe(Open()->All()), expected);
}

TEST_F(StoreTest, OthersSeeOnlyCommittedChanges) {
  auto store = Open();
  store->SetInt("coins", 10);
  EXPECT_TRUE(store->HasPendingChanges());
  // A second store on the same file reads what is saved there and not what the first one still
  // holds back.
  EXPECT_FALSE(Open()->HasKey("coins"));

  store->Commit();
  EXPECT_FALSE(store->HasPendingChanges());
  EXPECT_EQ(Open()->GetInt("coins"), 10);

  store->SetFloat("fuel", 0.5f);
  store->DeleteKey("coins");
  // Opened after the set and the delete but before they are saved, so it still finds coins and no
  // fuel.
  auto before = Open();
  EXPECT_EQ(before->GetInt("coins"), 10);
  EXPECT_FALSE(before->HasKey("fuel"));

  store.reset();  // closing commits
  auto after = Open();
  EXPECT_FALSE(after->HasKey("coins"));
  EXPECT_EQ(after->GetFloat("fuel"), 0.5f);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(StoreTest, CommitWithoutRealChangesWritesNothing) {
  auto store = Open();
  store->SetInt("coins", 10);
  store->SetFloat("zero", 0.f);
  store->Commit();
  // Two changed keys saved together count as one commit.
  EXPECT_EQ(store->savedCommits(), 1u);
  // With another writer holding the file, any write attempt would fail and log.
  WriteLock lock(path_);
  store->Commit();
  // Setting a key to the value and kind it already has is no change, so nothing becomes pending
  // and Commit does not touch the locked file.
  store->SetInt("coins", 10);
  store->SetFloat("zero", 0.f);
  EXPECT_FALSE(store->HasPendingChanges());
  store->Commit();
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(store->savedCommits(), 1u) << "nothing new for a copy of the file";

  store->SetFloat("zero", -0.f);  // different bits, so a real change
  EXPECT_TRUE(store->HasPendingChanges());
  store->DeleteKey("never-set");
  store->SetInt("coins", 10);
  store->DeleteAll();
  store->SetFloat("zero", 0.f);
  // "zero" is back at its saved value, but DeleteAll also removed coins, so a net change remains.
  // The lock is declared after the store and so is released first, which lets the closing save
  // through.
  EXPECT_TRUE(store->HasPendingChanges());
}

TEST_F(StoreTest, ChangesWithinAFramePersistAsTheirNetEffect) {
  struct Case {
    const char* name;
    std::function<void(Store&)> frame;
    const char* expected;
  };
  // Each frame starts from the saved a = 1, b = 2.5, c = 3, and only its end state counts. In
  // "delete all twice" a becomes 6, is wiped, becomes 7 and is wiped again, so c = 8 is all that
  // is left.
  const Case cases[] = {
      {"nothing", [](Store&) {}, "a:i1 b:f2.5 c:i3 "},
      {"delete all then set",
       [](Store& s) { s.DeleteAll(); s.SetInt("b", 20); s.SetFloat("d", 4.f); },
       "b:i20 d:f4 "},
      {"delete key then set it", [](Store& s) { s.DeleteKey("a"); s.SetFloat("a", 1.5f); }, "a:f1.5 b:f2.5 c:i3 "},
      {"set new key then delete it", [](Store& s) { s.SetInt("x", 9); s.DeleteKey("x"); }, "a:i1 b:f2.5 c:i3 "},
      {"change then delete", [](Store& s) { s.SetInt("a", 5); s.DeleteKey("a"); }, "b:f2.5 c:i3 "},
      {"delete all, set, delete it", [](Store& s) { s.DeleteAll(); s.SetInt("a", 5); s.DeleteKey("a"); }, ""},
      {"delete all twice", [](Store& s) { s.SetInt("a", 6); s.DeleteAll(); s.SetInt("a", 7); s.DeleteAll(); s.SetInt("c", 8); },
       "c:i8 "},
      {"delete key, delete all, set it", [](Store& s) { s.DeleteKey("c"); s.DeleteAll(); s.SetInt("c", 9); }, "c:i9 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A file per case, so nothing saved by one case is there for the next.
    const std::string path = (dir_ / (std::string(c.name) + ".db")).string();
    {
      auto store = Open(path);
      store->SetInt("a", 1);
      store->SetFloat("b", 2.5f);
      store->SetInt("c", 3);
      store->Commit();
      c.frame(*store);
      // The expected state is checked while still pending and again from the file, so the changes
      // kept in memory and those written must agree.
      EXPECT_EQ(Describe(store->All()), c.expected);
      store->Commit();
      EXPECT_FALSE(store->HasPendingChanges());
    }
    EXPECT_EQ(Describe(Open(path)->All()), c.expected);
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(StoreTest, AFailedCommitWritesNothingAndKeepsChangesForTheNextOne) {
  // Lives outside the cases because block takes the lock and unblock, a separate call, releases
  // it.
  std::unique_ptr<WriteLock> lock;
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> block, unblock;
  };
  const Case cases[] = {
      {"another writer holds the file", [&](const std::string& path) { lock = std::make_unique<WriteLock>(path); },
       [&](const std::string&) { lock.reset(); }},
      // Fails after some of the frame is already written, as a full disk would.
      {"a write fails mid-frame",
       [](const std::string& path) {
         // The trigger refuses only the key "late", so the wipe and "early" may already have gone
         // through inside the transaction. They have to be rolled back for the file to keep its
         // old content.
         ExecRaw(path,
                 "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'late' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
       },
       [](const std::string& path) { ExecRaw(path, "DROP TRIGGER refuse"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir_ / (std::string(c.name) + ".db")).string();
    log_.ClearCaptured();
    auto store = Open(path);
    store->SetInt("old", 1);
    store->Commit();

    c.block(path);
    store->DeleteAll();
    store->SetInt("early", 2);
    store->SetInt("late", 3);
    store->Commit();
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(log_.Count(path, LogLevel::Error), 1);
    // After a failure the changes stay pending and readable, so the game goes on with its own
    // values while the file keeps the old ones.
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(Describe(store->All()), "early:i2 late:i3 ");
    EXPECT_FALSE(store->KeepsChanges());
    EXPECT_TRUE(store->LostChanges());
    // Tries again with the cause still there, which must not add a second line to the log.
    store->Commit();
    EXPECT_EQ(Errors(), 1) << "a lasting failure is reported once, not every frame";
    EXPECT_EQ(Describe(Open(path)->All()), "old:i1 ") << "a failed frame is written not at all";
    EXPECT_EQ(store->savedCommits(), 1u) << "a failed commit leaves nothing new for a copy of the file";

    c.unblock(path);
    // No key is set again: the kept changes alone must be enough to write the whole frame once the
    // cause is gone.
    store->Commit();
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_TRUE(store->KeepsChanges());
    EXPECT_FALSE(store->LostChanges());
    EXPECT_EQ(store->savedCommits(), 2u);
    EXPECT_EQ(Describe(Open(path)->All()), "early:i2 late:i3 ");
    EXPECT_EQ(Errors(), 1);
  }
}

TEST_F(StoreTest, AKillMidCommitLosesNoEarlierCommit) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves frame after frame, reporting each finished commit, until it is killed.
      close(fds[0]);
      // The child logs to an object of its own, so the parent's captured lines and error count are
      // not involved.
      Log quiet;
      quiet.SetEcho(false);
      auto store = Store::Open(path_, quiet);
      // Goes on from the last saved frame, so the numbers keep growing over the attempts on the
      // same file. The loop has no end of its own; the child leaves it by the kill or by a failed
      // write to the pipe.
      for (int frame = store->GetInt("frame") + 1;; ++frame) {
        store->SetInt("frame", frame);
        store->SetInt("slot" + std::to_string(frame % 16), frame);
        store->SetFloat("half", static_cast<float>(frame) * 0.5f);
        store->Commit();
        // A frame is reported only after its Commit has returned, so each number the parent reads
        // must already be saved. _exit skips the exit handlers inherited from the test process.
        if (write(fds[1], &frame, sizeof frame) != sizeof frame) _exit(1);
      }
    }
    // With the parent's copy of the write end open, a read would block forever if the child died
    // early, instead of reporting the end of the pipe.
    close(fds[1]);
    int committed = 0;
    // Waits for 40, 77, 114, 151 and 188 commits in turn, so the kill falls at a different point
    // in each attempt.
    for (int i = 0; i < 40 + attempt * 37; ++i)
      ASSERT_EQ(read(fds[0], &committed, sizeof committed), static_cast<ssize_t>(sizeof committed));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its hold on the file with it, before the store is
    // opened again.
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = Open();
    EXPECT_TRUE(store->KeepsChanges()) << "the killed copy's lock went with it";
    const int frame = store->GetInt("frame");
    // May be greater, because the child can finish further commits between the last report read
    // and the kill.
    EXPECT_GE(frame, committed);
    // Written in the same transaction as "frame", so they must match it exactly.
    EXPECT_EQ(store->GetInt("slot" + std::to_string(frame % 16)), frame);
    EXPECT_EQ(store->GetFloat("half"), static_cast<float>(frame) * 0.5f);
    EXPECT_EQ(Errors(), 0);
  }
}

TEST_F(StoreTest, EntriesThisVersionCannotReadAreSkipped) {
  fs::create_directories(fs::path(path_).parent_path());
  // Four rows cannot be read: kind 2 is unknown, 4294967296 is 2^32 and too wide for an int, 1e300
  // is beyond the largest float, and 'seven' is text under a number's kind.
  ExecRaw(path_,
          "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;"
          "INSERT INTO kv VALUES('good', 0, 5), ('goodf', 1, 0.25), ('future', 2, 'text'),"
          "('wide', 0, 4294967296), ('huge', 1, 1e300), ('textint', 0, 'seven');");
  auto store = Open();
  EXPECT_EQ(Describe(store->All()), "good:i5 goodf:f0.25 ");
  EXPECT_EQ(Errors(), 0);
  // One warning covers the four skipped rows, and they do not make the file count as corrupt.
  EXPECT_EQ(Warnings(), 1);
  EXPECT_FALSE(fs::exists(path_ + ".corrupt-1"));
  // A key hidden by an unreadable row can still be set, and the new value takes the row's place
  // when the store closes.
  store->SetInt("future", 3);
  store.reset();
  EXPECT_EQ(Open()->GetInt("future"), 3);
}

TEST_F(StoreTest, UnusableLocationFallsBackToMemory) {
  struct Case {
    const char* name;
    std::string path;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"folder is a file", (dir_ / "blocker" / "store.db").string(), [&] { WriteFile((dir_ / "blocker").string(), "x"); }},
      {"path is a folder", (dir_ / "folder.db").string(), [&] { fs::create_directories(dir_ / "folder.db"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    log_.ClearCaptured();
    auto store = Open(c.path);
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(log_.Count(c.path, LogLevel::Error), 1);
    // The fallback shows in Path(), while the one error names the path that was asked for. From
    // here on the store behaves as usual, commits included, but only in memory.
    EXPECT_EQ(store->Path(), ":memory:");
    store->SetInt("coins", 4);
    store->Commit();
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("coins"), 4);
    EXPECT_EQ(Errors(), 1);
    EXPECT_FALSE(fs::exists(c.path + ".corrupt-1")) << "what is there is not ours to move";
  }
  EXPECT_TRUE(fs::is_regular_file(dir_ / "blocker"));
  EXPECT_TRUE(fs::is_directory(dir_ / "folder.db"));
}

TEST_F(StoreTest, InMemoryStoreLeavesNoFile) {
  const auto cwd = fs::current_path();
  // Run from inside the empty test folder, so that a file wrongly created under the name
  // ":memory:" would be found there.
  fs::current_path(dir_);
  {
    auto store = Open(":memory:");
    EXPECT_EQ(store->Path(), ":memory:");
    store->SetInt("coins", 3);
    store->Commit();
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("coins"), 3);
  }
  EXPECT_TRUE(fs::is_empty(dir_));
  // Goes back before TearDown removes the folder, which would otherwise be the current one.
  fs::current_path(cwd);
  EXPECT_EQ(Errors(), 0);
}

// A key read as the other kind gives that value converted, not 0, with one line per key.
TEST_F(StoreTest, AValueOfTheOtherKindIsConvertedWithOneLine) {
  struct Case {
    const char* name;
    const char* row;  // kind, value as SQL
    int asInt;
    float asFloat;
  };
  // As an int a fraction is rounded down, so -0.5 gives -1 and not 0, and values out of range stop
  // at INT_MAX or INT_MIN. 9e999 is too large for a double and arrives as infinity. 16777217 is
  // 2^24 + 1, which a float cannot hold, so it reads as 16777216.
  const Case cases[] = {
      {"a float with a fraction", "1, 5000.5", 5000, 5000.5f},
      {"an int row holding a fraction", "0, 5000.5", 5000, 5000.5f},
      {"a negative fraction", "1, -0.5", -1, -0.5f},
      {"a float past the int's top", "1, 3e9", INT_MAX, 3e9f},
      {"a float below the int's bottom", "1, -3e9", INT_MIN, -3e9f},
      {"an endless float", "1, 9e999", INT_MAX, std::numeric_limits<float>::infinity()},
      {"a whole number", "0, 7", 7, 7.f},
      {"a float row holding a whole number", "1, 12", 12, 12.f},
      {"an int too fine for a float", "0, 16777217", 16777217, 16777216.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir_ / (std::string(c.name) + ".db")).string();
    ExecRaw(path, ("CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) "
                   "WITHOUT ROWID; INSERT INTO kv VALUES('Money', " + std::string(c.row) + ");").c_str());
    log_.ClearCaptured();
    auto store = Open(path);
    // Reads everything twice, since a warning given per read and not per key would only then show
    // up as a second line.
    for (int read = 0; read < 2; ++read) {
      EXPECT_EQ(store->GetInt("Money", -9), c.asInt);
      EXPECT_EQ(store->GetFloat("Money", -9.f), c.asFloat);
    }
    EXPECT_EQ(Warnings(), 1) << "one line for the key that is read as the other kind";
    EXPECT_EQ(log_.Count("\"Money\"", LogLevel::Warning), 1);
    EXPECT_EQ(Errors(), 0);
  }
}

// Rows this version cannot read stay in the file through every save, a wipe of every key
// included; only the game setting that very key replaces one, and the log says what it held.
TEST_F(StoreTest, UnreadableRowsOutliveEverySaveButOfTheirOwnKey) {
  fs::create_directories(fs::path(path_).parent_path());
  ExecRaw(path_,
          "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;"
          "INSERT INTO kv VALUES('Money', 0, 'lots'), ('future', 2, 7), ('wide', 0, 4294967296),"
          "('huge', 1, 1e300), ('good', 0, 5);");
  const std::string unreadable = "future:2:7 huge:1:1.0e+300 wide:0:4294967296 ";
  {
    auto store = Open();
    EXPECT_EQ(Describe(store->All()), "good:i5 ");
    EXPECT_FALSE(store->HasKey("wide"));
    store->SetInt("good", 6);
    store->DeleteKey("future");  // not a key the game can see: nothing to delete
    store->Commit();
    // The rows come sorted by key, so "good" falls between "future" and "huge". "future:2:7 " is
    // 11 characters long, which is where the string is split.
    EXPECT_EQ(RawRows(path_), "Money:0:'lots' " + unreadable.substr(0, 11) + "good:0:6 " + unreadable.substr(11));
    store->DeleteAll();
    store->Commit();
    EXPECT_EQ(RawRows(path_), "Money:0:'lots' " + unreadable);
    log_.ClearCaptured();
    store->SetInt("Money", 1300);
    // The warning comes from SetInt itself, before anything is saved, while the old value can
    // still be named.
    EXPECT_EQ(log_.Count("\"Money\" held a value this version cannot read (kind 0, value 'lots')", LogLevel::Warning),
              1);
  }
  // The closing of the store at the end of the block saved the new Money; the other unreadable
  // rows are unchanged even after DeleteAll.
  EXPECT_EQ(RawRows(path_), "Money:0:1300 " + unreadable);
  EXPECT_EQ(Errors(), 0);
}

// A file the store can read but not write: the run plays with the saved progress, says once that
// it keeps nothing, and leaves the file as it was.
TEST_F(StoreTest, AStoreThatCannotBeWrittenPlaysTheSavedProgressAndWritesNothing) {
  const fs::path folder = fs::path(path_).parent_path();
  std::unique_ptr<Store> firstCopy;
  std::unique_ptr<PermissionsApply> permissions;
  std::unique_ptr<FullDisk> fullDisk;
  // The execute bit stays, because without it the files inside a folder cannot be reached at all.
  const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
  struct Case {
    const char* name;
    std::function<void()> block, unblock;
    std::function<bool()> blocked;  // false where this machine cannot make it so
    const char* line;
    bool fileUntouched;  // byte for byte; another copy writes the file itself
  };
  // Mode bits alone do not stop a test run as root, so the two permission cases also drop the
  // capabilities. Where that has no effect, blocked() returns false and the case is passed over.
  const Case cases[] = {
      {"another copy of the game has it", [&] { firstCopy = Open(); }, [&] { firstCopy.reset(); },
       [] { return true; }, "another copy of the game is using", false},
      {"the file is read-only",
       [&] {
         fs::permissions(path_, fs::perms::owner_read);
         permissions = std::make_unique<PermissionsApply>();
       },
       [&] {
         permissions.reset();
         fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
       },
       [&] { return !CanWrite(path_); }, "cannot write to", true},
      {"the folder is read-only",
       [&] {
         fs::permissions(folder, readOnly);
         permissions = std::make_unique<PermissionsApply>();
       },
       [&] {
         permissions.reset();
         fs::permissions(folder, fs::perms::owner_all);
       },
       [&] { return !CanCreateIn(folder); }, "cannot write to", true},
      {"the disk is full", [&] { fullDisk = std::make_unique<FullDisk>(); }, [&] { fullDisk.reset(); },
       [] { return true; }, "cannot write to", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts without the folder, and Open has to create it and the file anew.
    fs::remove_all(folder);
    {
      auto store = Open();
      store->SetInt("Money", 1234);
      store->SetFloat("Sens", 0.25f);
    }
    // Taken after the store has closed, so the file already holds its saved state when the
    // comparison copy is made.
    const std::string saved = ReadFile(path_);
    c.block();
    if (!c.blocked()) {
      // Undone before moving on, or the changed permissions would still hold for the next case and
      // for the clean-up.
      c.unblock();
      std::cout << "[ SKIPPED  ] " << c.name << ": this machine cannot make it so\n";
      continue;
    }
    log_.ClearCaptured();
    {
      auto store = Open();
      EXPECT_EQ(Describe(store->All()), "Money:i1234 Sens:f0.25 ");
      EXPECT_FALSE(store->KeepsChanges());
      EXPECT_EQ(Errors() + Warnings(), 1) << Logged();
      EXPECT_EQ(log_.Count(c.line, LogLevel::Error) + log_.Count(c.line, LogLevel::Warning), 1) << Logged();
      EXPECT_FALSE(store->LostChanges()) << "nothing changed yet";
      store->SetInt("Money", 99);
      store->DeleteKey("Sens");
      store->Commit();
      // Commit leaves nothing pending although nothing reached the file: the changes now belong to
      // this run only, and LostChanges is what reports them.
      EXPECT_FALSE(store->HasPendingChanges());
      EXPECT_EQ(Describe(store->All()), "Money:i99 ") << "the run plays on with its own changes";
      EXPECT_TRUE(store->LostChanges());
      EXPECT_EQ(Errors() + Warnings(), 1) << "said once, when it opened";
    }
    c.unblock();
    if (c.fileUntouched) {
      // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
      EXPECT_TRUE(ReadFile(path_) == saved) << "the file is not written";
    }
    // With the cause gone, a fresh store finds the saved values and not the 99 of the blocked run,
    // and it may write again.
    auto after = Open();
    EXPECT_EQ(Describe(after->All()), "Money:i1234 Sens:f0.25 ");
    EXPECT_TRUE(after->KeepsChanges());
    EXPECT_FALSE(fs::exists(path_ + ".corrupt-1"));
  }
}

// The first copy of the game writes; the second, on the same folder, reads what the first has
// saved and writes nothing, until the first is gone.
TEST_F(StoreTest, ASecondCopyOnTheSameFileOnlyReads) {
  auto first = Open();
  first->SetInt("Money", 500);
  first->Commit();
  {
    auto second = Open();
    EXPECT_FALSE(second->KeepsChanges());
    EXPECT_TRUE(first->KeepsChanges());
    EXPECT_EQ(second->GetInt("Money"), 500);
    second->SetInt("Money", 7);
    // Both copies now hold a change. The second closes first with its 7, which must go nowhere,
    // and the first then saves 800.
    first->SetInt("Money", 800);
  }
  first->Commit();
  first.reset();
  auto next = Open();
  EXPECT_TRUE(next->KeepsChanges()) << "the lock went with its holder";
  EXPECT_EQ(next->GetInt("Money"), 800);
  EXPECT_EQ(Errors(), 0);
}

// Fills a real store so the file spans many pages, then closes it cleanly.
void WriteBigStore(const std::string& path, Log& log) {
  fs::remove(path);
  // 2000 keys of about 20 characters need far more room than a single page, and the store saves
  // them when it goes out of scope.
  auto store = Store::Open(path, log);
  for (int i = 0; i < 2000; ++i) store->SetInt("saves/garage/truck/" + std::to_string(i), i);
}

struct Damage {
  const char* name;
  std::function<void(const std::string& path, Log& log)> apply;
};
// GoogleTest finds this by argument lookup when it prints a parameter; without it the struct would
// be shown as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class CorruptStoreTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(CorruptStoreTest, IsMovedAsideAndReplacedByAFreshStore) {
  std::string firstDamaged;
  // In the second round the damage hits the fresh store made in the first, so the new file must be
  // put aside under the next free number without replacing the earlier one.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    fs::create_directories(fs::path(path_).parent_path());
    GetParam().apply(path_, log_);
    const std::string damaged = ReadFile(path_);
    // The log is noted before opening, because whether there is one depends on the kind of damage
    // and it has to move together with its file.
    const bool hadLog = fs::exists(path_ + "-wal");
    const std::string damagedLog = ReadFile(path_ + "-wal");
    if (round == 1) firstDamaged = damaged;
    const std::string aside = path_ + ".corrupt-" + std::to_string(round);

    log_.ClearCaptured();
    {
      auto store = Open();
      EXPECT_EQ(Errors(), 1);
      EXPECT_EQ(log_.Count(aside, LogLevel::Error), 1);
      EXPECT_EQ(store->Path(), path_);
      EXPECT_TRUE(store->All().empty());
      EXPECT_TRUE(ReadFile(aside) == damaged) << "the damaged file must be kept byte for byte";
      EXPECT_EQ(fs::exists(aside + "-wal"), hadLog);
      EXPECT_TRUE(ReadFile(aside + "-wal") == damagedLog) << "its log holds the latest saves";
      store->SetInt("round", round);
    }
    log_.ClearCaptured();
    // Opening once more shows that the replacement is a working file on disk and not a store in
    // memory.
    EXPECT_EQ(Describe(Open()->All()), "round:i" + std::to_string(round) + " ");
    EXPECT_EQ(Errors(), 0);
  }
  EXPECT_TRUE(ReadFile(path_ + ".corrupt-1") == firstDamaged) << "the second round must not touch the first";
  EXPECT_FALSE(fs::exists(path_ + ".corrupt-3"));
}

// The name of each Damage becomes part of its test's name, so it has to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CorruptStoreTest,
    ::testing::Values(
        Damage{"GarbageBytes",
               [](const std::string& path, Log&) {
                 // A fixed seed gives the same bytes on every run, so a failure can be repeated.
                 std::mt19937 random(7);
                 std::string bytes(8192, '\0');
                 for (char& b : bytes) b = static_cast<char>(random());
                 WriteFile(path, bytes);
               }},
        Damage{"SqliteHeaderThenGarbage",
               [](const std::string& path, Log&) {
                 // The length 16 takes in the zero byte that ends SQLite's header text. With 4080
                 // more the file comes to 4096 bytes, and only the start looks like a database.
                 WriteFile(path, std::string("SQLite format 3\0", 16) + std::string(4080, 'g'));
               }},
        Damage{"TruncatedDatabase",
               [](const std::string& path, Log& log) {
                 WriteBigStore(path, log);
                 // The header at the front survives the cut, but half of the file it describes is
                 // gone.
                 fs::resize_file(path, fs::file_size(path) / 2);
               }},
        Damage{"ScribbledPages",
               [](const std::string& path, Log& log) {
                 WriteBigStore(path, log);
                 std::string bytes = ReadFile(path);
                 std::mt19937 random(11);
                 // Starts well past the header, so the file still opens as SQLite and the damage
                 // sits in the pages behind it. The big store must be longer than 11000 bytes for
                 // these writes to stay inside the string.
                 for (size_t i = 8000; i < 11000; ++i) bytes[i] = static_cast<char>(random());
                 WriteFile(path, bytes);
               }},
        // A crash left a write-ahead log behind, which goes aside with its file.
        Damage{"GarbageBesideALeftoverLog",
               [](const std::string& path, Log& log) {
                 const std::string wal = path + "-wal", kept = path + ".kept-wal";
                 {
                   WriteBigStore(path, log);
                   auto store = Store::Open(path, log);
                   store->SetInt("from the old log", 1);
                   store->Commit();
                   // SQLite deletes the log when the last connection closes cleanly, so it is
                   // copied while the store is open and put back after the main file has been
                   // overwritten.
                   fs::copy_file(wal, kept, fs::copy_options::overwrite_existing);
                 }
                 WriteFile(path, std::string(4096, 'x'));
                 fs::rename(kept, wal);
               }},
        Damage{"AnotherProgramsDatabase",
               [](const std::string& path, Log&) {
                 fs::remove(path);
                 // A sound SQLite file that belongs to something else: it has no kv table, and it
                 // must be moved aside whole, like a damaged one.
                 ExecRaw(path, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); "
                               "INSERT INTO notes(body) VALUES('not a save');");
               }},
        Damage{"KvTableWithOtherColumns",
               [](const std::string& path, Log&) {
                 fs::remove(path);
                 // Here the table has the right name but not the columns the store reads, so
                 // finding a kv table is not enough to accept the file.
                 ExecRaw(path, "CREATE TABLE kv(name TEXT PRIMARY KEY, data BLOB); INSERT INTO kv VALUES('a', x'00');");
               }}),
    [](const ::testing::TestParamInfo<Damage>& damage) { return std::string(damage.param.name); });

}  // namespace
}  // namespace bw
