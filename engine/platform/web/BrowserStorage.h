#pragma once

#include <functional>
#include <string>

namespace bw {

// The data folder of the browser build: a folder of emscripten's IndexedDB file system. Its
// files live in memory while the game runs; Sync copies what changed into the browser's
// IndexedDB, so progress survives a reload. Where the browser keeps nothing (private browsing,
// storage switched off or refused) the folder stays in memory alone and the game runs on.
// There is one page, so there is one of these: its state lives with the page.
class BrowserStorage {
 public:
  // Called once the folder is ready: `persistent` false with the browser's reason when nothing
  // written to it will outlive the page.
  using Ready = std::function<void(bool persistent, const std::string& why)>;
  // Called when a copy into IndexedDB fails (a full quota): once, until a copy works again.
  using Failed = std::function<void(const std::string& why)>;

  // Mounts the folder at `path` and reads into it what IndexedDB holds, then calls `ready` (from
  // the browser's event loop, never from within this call).
  static void Open(const std::string& path, Ready ready, Failed failed);
  // Copies the folder's changes into IndexedDB, in the background; a copy asked for while one is
  // under way follows it. Does nothing when the folder is not persistent.
  static void Sync();
};

}  // namespace bw
