#pragma once

#include <string>

namespace bw {

// An exclusive advisory lock on a file, held until this object is destroyed or the process ends
// (the system drops it on a crash too), so two copies of the game can tell they share a folder.
class FileLock {
 public:
  enum class Outcome { Held, HeldElsewhere, Unavailable };

  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Creates the file when missing. Unavailable: the file cannot be opened or locked at all
  // (a read-only folder, a file system without locks); `why` then says what failed.
  Outcome Acquire(const std::string& path, std::string& why);
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace bw
