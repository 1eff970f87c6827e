/*
 * Silences at the descriptor level, so output that libraries write without going through stdio is
 * caught too.
 */
#include "app/StderrSilence.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace bw::app {

StderrSilence::StderrSilence(bool active) {
  if (!active) return;
  // Flushed first so earlier text still reaches the real stderr.
  std::fflush(stderr);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  saved_ = dup(STDERR_FILENO);
  if (saved_ >= 0 && dup2(null, STDERR_FILENO) < 0) {
    close(saved_);
    saved_ = -1;
  }
  close(null);
}

StderrSilence::~StderrSilence() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace bw::app
