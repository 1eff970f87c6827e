/*
 * Times two uses of the key-value store on a real file: committing twenty changed values, and
 * reading single ints from two hundred committed ones. Each benchmark works on its own TempStore,
 * so no run sees another's data.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Store.h"

namespace {

namespace fs = std::filesystem;

// A file-backed store in a fresh temp folder, removed afterwards.
class TempStore {
 public:
  TempStore() {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("bw-store-bench-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(dir_);
    log_.SetEcho(false);
    store_ = bw::Store::Open((dir_ / "store.db").string(), log_);
  }
  ~TempStore() {
    // Closes the store before its folder is deleted, and while the log it was opened with still
    // exists.
    store_.reset();
    fs::remove_all(dir_);
  }
  bw::Store& store() { return *store_; }

 private:
  fs::path dir_;
  bw::Log log_;
  std::unique_ptr<bw::Store> store_;
};

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  // The stat number keeps keys distinct while seven truck prefixes repeat: 9 gives
  // garage/truck2/stat9.
  for (int i = 0; i < count; ++i) keys.push_back("garage/truck" + std::to_string(i % 7) + "/stat" + std::to_string(i));
  return keys;
}

// One busy frame's worth of saving: every value changes, so each commit really writes.
void BM_StoreCommit20Keys(benchmark::State& state) {
  TempStore temp;
  bw::Store& store = temp.store();
  const std::vector<std::string> keys = Keys(20);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < 20; ++i) {
      // Even keys hold ints, odd ones floats; key 2 goes from 33 in frame 1 to 64 in frame 2.
      if (i % 2 == 0)
        store.SetInt(keys[i], frame * 31 + i);
      else
        store.SetFloat(keys[i], static_cast<float>(frame) * 0.25f + static_cast<float>(i));
    }
    store.Commit();
    benchmark::DoNotOptimize(store.HasPendingChanges());
  }
  if (store.HasPendingChanges() || store.Path() == ":memory:") state.SkipWithError("the store did not save to disk");
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_StoreCommit20Keys);

void BM_StoreGetInt(benchmark::State& state) {
  TempStore temp;
  bw::Store& store = temp.store();
  const std::vector<std::string> keys = Keys(200);
  for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i));
  store.Commit();
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.GetInt(keys[next]));
    // Cycles through the keys, going from 199 back to 0.
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_StoreGetInt);

}  // namespace
