#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/core/Texture.h"
#include "engine/render/GlTexture.h"

namespace bw {

// GPU copies of textures. A texture is uploaded again when its pixel storage or size changed, or
// when asked to (a picture drawn into in place). Null or malformed textures draw white.
class TextureCache {
 public:
  explicit TextureCache(TextureSampling sampling);

  // Valid until the next Prune.
  const GlTexture& Get(const std::shared_ptr<Texture>& texture);
  const GlTexture& white() const { return white_; }
  void Invalidate(const Texture& texture);
  void Prune();

 private:
  struct Entry {
    std::weak_ptr<Texture> texture;
    const void* pixels = nullptr;
    std::size_t bytes = 0;
    int width = 0, height = 0;
    bool stale = false;
    std::unique_ptr<GlTexture> gpu;
  };
  TextureSampling sampling_;
  GlTexture white_;
  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace bw
