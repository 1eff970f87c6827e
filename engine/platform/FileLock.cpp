#include "engine/platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bw {

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);  // closing the descriptor releases the lock
}

FileLock::Outcome FileLock::Acquire(const std::string& path, std::string& why) {
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // Locking needs no write access, so an existing lock file in a read-only folder still works.
  if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return Outcome::Unavailable;
  }
  // flock, not fcntl: SQLite's own locks are fcntl locks on the database, which this must not
  // disturb, and an flock belongs to the open file, so a second open in this process conflicts too.
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) return Outcome::HeldElsewhere;
    why = std::strerror(error);
    return Outcome::Unavailable;
  }
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  return Outcome::Held;
}

}  // namespace bw
