/*
 * Answers a request for a rasterised line from the frame cache, or renders it through the font and
 * stores it with its pixel bytes as the cost.
 */
#include "engine/render/TextTextureCache.h"

#include <functional>

#include "engine/render/FontFile.h"

namespace bw {

std::size_t TextTextureCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string>{}(k.text);
  // Size, face and weight pack into one number before the multiplier spreads it: size 20, face 1,
  // bold gives 80 + 2 + 1 = 83.
  h ^= (static_cast<std::size_t>(k.pixelSize) * 4 + static_cast<std::size_t>(k.face) * 2 +
        static_cast<std::size_t>(k.bold)) *
       0x9E3779B97F4A7C15ull;
  return h;
}

TextTextureCache::TextTextureCache(Limits limits) : cache_(limits.idleFrames, limits.maxBytes) {}

std::shared_ptr<Texture> TextTextureCache::Get(const Key& key, const FontFile& font, int frame) {
  if (std::shared_ptr<Texture>* found = cache_.Find(key, frame)) return *found;
  std::shared_ptr<Texture> texture = font.Render(key.text);
  ++rasterisations_;
  // Blank lines are remembered too, so they are not tried again each frame; they cost a little.
  const std::size_t bytes = texture ? texture->rgba.size() : 64;
  return cache_.Insert(key, std::move(texture), bytes, frame);
}

void TextTextureCache::Sweep(int frame) { cache_.Sweep(frame); }

}  // namespace bw
