#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Texture.h"
#include "engine/render/FontFace.h"
#include "engine/render/TextFrameCache.h"

namespace bw {

class FontFile;

// Rasterised lines of text. A line is drawn into a texture once and then reused, every frame it
// stays on screen, whatever colour it is drawn in: the textures hold coverage only. Lines no
// label has drawn for a while are let go, and the total size is capped.
class TextTextureCache {
 public:
  struct Limits {
    int idleFrames = 180;
    std::size_t maxBytes = std::size_t{32} << 20;
  };
  struct Key {
    FontFace face;
    int pixelSize;
    bool bold;
    std::string text;
    bool operator==(const Key&) const = default;
  };

  TextTextureCache() : TextTextureCache(Limits{}) {}
  explicit TextTextureCache(Limits limits);

  // The line in `font` (which must be the key's face, size and style); null for a blank line.
  std::shared_ptr<Texture> Get(const Key& key, const FontFile& font, int frame);
  void Sweep(int frame);

  // How many lines have been rasterised so far.
  long rasterisations() const { return rasterisations_; }
  std::size_t size() const { return cache_.size(); }
  std::size_t bytes() const { return cache_.cost(); }

 private:
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  TextFrameCache<Key, std::shared_ptr<Texture>, KeyHash> cache_;
  long rasterisations_ = 0;
};

}  // namespace bw
