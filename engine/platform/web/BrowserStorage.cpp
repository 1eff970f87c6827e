#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

#include <utility>

namespace bw {

namespace {

struct PageStorage {
  BrowserStorage::Ready ready;
  BrowserStorage::Failed failed;
  bool persistent = false;
  bool failing = false;  // so a lasting failure is reported once
};

PageStorage& Page() {
  static PageStorage page;
  return page;
}

// Mounting can throw (no IndexedDB at all) and the first read can fail (private browsing in
// some browsers refuses to open a database); either way the folder is left as plain memory.
// Module.bwStorageSync copies changes out, one copy at a time, with one more queued behind it.
EM_JS(void, bw_storage_open, (const char* path), {
  var dir = UTF8ToString(path);
  var opened = function(ok, why) { Module.ccall('bw_storage_opened', null, ['number', 'string'], [ok, why]); };
  var reason = function(e) { return String((e && (e.message || e.name)) || e); };
  try { FS.mkdirTree(dir); } catch (e) {}
  try {
    if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('this browser offers no IndexedDB');
    FS.mount(IDBFS, {}, dir);
  } catch (e) {
    setTimeout(function() { opened(0, reason(e)); }, 0);
    return;
  }
  FS.syncfs(true, function(err) {
    if (err) {
      try { FS.unmount(dir); } catch (e) {}
      try { FS.mkdirTree(dir); } catch (e) {}
      opened(0, reason(err));
      return;
    }
    var state = { busy: false, again: false };
    Module.bwStorageSync = function() {
      if (state.busy) { state.again = true; return; }
      state.busy = true;
      var done = function(err) {
        state.busy = false;
        Module.ccall('bw_storage_synced', null, ['string'], [err ? reason(err) : '']);
        if (state.again) { state.again = false; Module.bwStorageSync(); }
      };
      // A full quota may throw at once rather than fail the transaction later.
      try { FS.syncfs(false, done); } catch (e) { setTimeout(function() { done(e); }, 0); }
    };
    opened(1, '');
  });
});

EM_JS(void, bw_storage_sync, (), {
  if (Module.bwStorageSync) Module.bwStorageSync();
});

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void bw_storage_opened(int ok, const char* why) {
  PageStorage& page = Page();
  page.persistent = ok != 0;
  if (auto ready = std::exchange(page.ready, nullptr)) ready(page.persistent, why ? why : "");
}

EMSCRIPTEN_KEEPALIVE void bw_storage_synced(const char* why) {
  PageStorage& page = Page();
  const bool failed = why && *why;
  if (failed && !page.failing && page.failed) page.failed(why);
  page.failing = failed;
}

}  // extern "C"

void BrowserStorage::Open(const std::string& path, Ready ready, Failed failed) {
  Page().ready = std::move(ready);
  Page().failed = std::move(failed);
  bw_storage_open(path.c_str());
}

void BrowserStorage::Sync() {
  if (Page().persistent) bw_storage_sync();
}

}  // namespace bw
