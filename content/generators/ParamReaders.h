#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Params.h"
#include "engine/scene/TypeRegistry.h"

namespace bw::content {

// Readers for the shapes of parameter that several generators share. Each reports a bad value
// once, at its key, and leaves the fallback.

// [min, max]; min above max is an error.
Vector2 ReadRange(Params& p, std::string_view key, Vector2 fallback);

// A round area kept free: [x, z, radius].
struct Clearing {
  float x = 0.f, z = 0.f, radius = 0.f;
};
std::vector<Clearing> ReadClearings(Params& p, std::string_view key);
bool InClearing(const std::vector<Clearing>& clearings, float x, float z, float margin = 0.f);

// A resource only drawing needs: made in drawn worlds; elsewhere only noted as a known key, so
// headless loads neither pay for it nor call it unknown. Null when absent.
template <class T>
std::shared_ptr<T> ReadVisual(Params& p, std::string_view key, bool visuals) {
  if (!visuals) {
    p.Raw(key);
    return nullptr;
  }
  std::shared_ptr<T> out;
  p.Read(key, out);
  return out;
}

// The object under `key` read as parameters of its own, named `owner` in error lines
// ("Terrain.road"); its unknown keys are reported like the generator's. False when absent or
// not an object (an error line for the latter).
bool ReadNested(Params& p, std::string_view key, const std::string& owner, const std::function<void(Params&)>& read);
// Each object of the array under `key`, as ReadNested does ("Terrain.sections[2]").
void ReadEach(Params& p, std::string_view key, const std::string& owner,
              const std::function<void(Params&, size_t)>& read);

// One material or a list of them (one per submesh); empty when absent or not drawn.
std::vector<std::shared_ptr<Material>> ReadMaterials(Params& p, std::string_view key, bool visuals);

}  // namespace bw::content
