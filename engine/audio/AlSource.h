#pragma once

#include <AL/al.h>

namespace bw {

// Owns one AL source name. Deleting a source also lets go of the buffer it had attached.
class AlSource {
 public:
  AlSource();
  ~AlSource();
  AlSource(AlSource&& other) noexcept;
  AlSource& operator=(AlSource&& other) noexcept;
  AlSource(const AlSource&) = delete;
  AlSource& operator=(const AlSource&) = delete;

  // 0 when the device had no source left to give; AL ignores calls on it with an error code.
  ALuint name() const { return name_; }

 private:
  ALuint name_ = 0;
};

}  // namespace bw
