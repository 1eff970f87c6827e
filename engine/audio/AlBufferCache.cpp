/*
 * Finds clips by address, confirms a hit through the stored weak pointer, and on a miss sweeps out
 * expired entries before it converts the clip.
 */
#include "engine/audio/AlBufferCache.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace bw {

std::shared_ptr<const AlBuffer> AlBufferCache::Get(const std::shared_ptr<const AudioClip>& clip) {
  if (!clip) return nullptr;
  if (auto it = entries_.find(clip.get()); it != entries_.end()) {
    if (it->second.clip.lock() == clip) return it->second.buffer;
    entries_.erase(it);
  }
  DropDeadClips();
  std::string error;
  std::shared_ptr<const AlBuffer> buffer = AlBuffer::FromClip(*clip, error);
  if (!buffer) log_.Warning("Audio: " + error);
  // A failed conversion is stored as a null buffer too, so later calls return it without
  // converting or logging again.
  entries_[clip.get()] = {clip, buffer};
  return buffer;
}

void AlBufferCache::DropDeadClips() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.clip.expired(); });
}

}  // namespace bw
