/*
 * Keeps one GPU texture per source texture, keyed by the source's address, and decides on each
 * request whether to create, refill or reuse it. Entries hold the source weakly, so the cache does
 * not keep it alive, and Prune drops those whose source has died.
 */
#include "engine/render/TextureCache.h"

namespace bw {

namespace {
const std::uint8_t kWhite[4] = {255, 255, 255, 255};
}

TextureCache::TextureCache(TextureSampling sampling)
    : sampling_(sampling), white_(GlTexture::Rgba(1, 1, kWhite, TextureSampling::Ui)) {}

const GlTexture& TextureCache::Get(const std::shared_ptr<Texture>& texture) {
  // A 2x2 texture must hold exactly 16 bytes.
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() != static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height) * 4)
    return white_;
  Entry& e = entries_[texture.get()];
  // An expired entry belonged to a texture that died and left its address to this one.
  const bool fresh = !e.gpu || e.texture.expired();
  const bool resized = e.width != texture->width || e.height != texture->height;
  // Update is given no dimensions, so a new size needs a new GPU texture.
  if (fresh || resized) {
    e.gpu = std::make_unique<GlTexture>(
        GlTexture::Rgba(texture->width, texture->height, texture->rgba.data(), sampling_));
  } else if (e.stale || e.pixels != texture->rgba.data() || e.bytes != texture->rgba.size()) {
    e.gpu->Update(texture->rgba.data(), sampling_);
  }
  e.texture = texture;
  e.pixels = texture->rgba.data();
  e.bytes = texture->rgba.size();
  e.width = texture->width;
  e.height = texture->height;
  e.stale = false;
  return *e.gpu;
}

// Needed after drawing in place, which leaves address and size unchanged and so goes unnoticed by
// Get.
void TextureCache::Invalidate(const Texture& texture) {
  if (auto it = entries_.find(&texture); it != entries_.end()) it->second.stale = true;
}

void TextureCache::Prune() {
  std::erase_if(entries_, [](const auto& kv) { return kv.second.texture.expired(); });
}

}  // namespace bw
