/*
 * Creates and deletes one AL source name, with 0 meaning none, so a moved-from or failed object
 * deletes nothing.
 */
#include "engine/audio/AlSource.h"

#include <utility>

namespace bw {

AlSource::AlSource() {
  // Clears an older error, which would make a good source look failed below.
  alGetError();
  alGenSources(1, &name_);
  if (alGetError() != AL_NO_ERROR) name_ = 0;
}

AlSource::~AlSource() {
  if (name_ != 0) alDeleteSources(1, &name_);
}

AlSource::AlSource(AlSource&& other) noexcept : name_(std::exchange(other.name_, 0)) {}

AlSource& AlSource::operator=(AlSource&& other) noexcept {
  if (this != &other) {
    if (name_ != 0) alDeleteSources(1, &name_);
    name_ = std::exchange(other.name_, 0);
  }
  return *this;
}

}  // namespace bw
