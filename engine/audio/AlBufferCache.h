#pragma once

#include <memory>
#include <unordered_map>

#include "engine/audio/AlBuffer.h"

namespace bw {

class AudioClip;
class Log;

// One AL buffer per clip, made on the clip's first play and reused after. A clip's samples are
// read once, so a clip is filled before it is first played. Voices hold their buffer too: a
// clip that is gone lets go of its buffer here, and the buffer goes once no voice plays it.
class AlBufferCache {
 public:
  explicit AlBufferCache(Log& log) : log_(log) {}

  // Null for a clip the device cannot play; that is logged once per clip.
  std::shared_ptr<const AlBuffer> Get(const std::shared_ptr<const AudioClip>& clip);
  int size() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    // Tells a live clip from a new one that took a dead clip's address.
    std::weak_ptr<const AudioClip> clip;
    std::shared_ptr<const AlBuffer> buffer;
  };
  void DropDeadClips();

  Log& log_;
  std::unordered_map<const AudioClip*, Entry> entries_;
};

}  // namespace bw
