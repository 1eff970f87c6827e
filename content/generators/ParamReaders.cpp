/*
 * Turns JSON values into the shapes of parameter that generators share, checking each before it is
 * handed on. A wrong value is reported on the Params it came from, and the caller gets a fallback,
 * an empty list or false. ReadNested and ReadEach wrap an inner object in a Params of its own,
 * pass it to the caller's function and then call Finish, so that function has to read its keys
 * before it returns.
 */
#include "content/generators/ParamReaders.h"

#include <cmath>

namespace bw::content {

Vector2 ReadRange(Params& p, std::string_view key, Vector2 fallback) {
  Vector2 range = fallback;
  if (!p.Read(key, range)) return fallback;
  if (range.x > range.y) {
    p.Error(key, "expected [min, max] with min <= max");
    return fallback;
  }
  return range;
}

// One bad entry discards the whole list, including entries already read: [[0, 0, 5], [1, 2]] gives
// one error and no clearings. A radius of 0 is accepted.
std::vector<Clearing> ReadClearings(Params& p, std::string_view key) {
  std::vector<std::vector<float>> raw;
  std::vector<Clearing> out;
  if (!p.Read(key, raw)) return out;
  for (const auto& c : raw) {
    if (c.size() != 3 || c[2] < 0.f) {
      p.Error(key, "each clearing is [x, z, radius]");
      return {};
    }
    out.push_back({c[0], c[1], c[2]});
  }
  return out;
}

bool InClearing(const std::vector<Clearing>& clearings, float x, float z, float margin) {
  for (const Clearing& c : clearings)
    if (std::hypot(x - c.x, z - c.z) < c.radius + margin) return true;
  return false;
}

bool ReadNested(Params& p, std::string_view key, const std::string& owner, const std::function<void(Params&)>& read) {
  const Json& raw = p.Raw(key);
  if (raw.is_null()) return false;
  if (!raw.is_object()) {
    p.Error(key, "expected an object, got " + Brief(raw));
    return false;
  }
  Params nested(raw, p.ctx(), owner, "");
  read(nested);
  nested.Finish();
  return true;
}

void ReadEach(Params& p, std::string_view key, const std::string& owner,
              const std::function<void(Params&, size_t)>& read) {
  const Json& raw = p.Raw(key);
  if (raw.is_null()) return;
  if (!raw.is_array()) {
    p.Error(key, "expected a list of objects, got " + Brief(raw));
    return;
  }
  for (size_t i = 0; i < raw.size(); ++i) {
    const std::string name = owner + "[" + std::to_string(i) + "]";
    if (!raw[i].is_object()) {
      p.Error(std::string(key) + "[" + std::to_string(i) + "]", "expected an object, got " + Brief(raw[i]));
      continue;
    }
    Params nested(raw[i], p.ctx(), name, "");
    read(nested, i);
    nested.Finish();
  }
}

std::vector<std::shared_ptr<Material>> ReadMaterials(Params& p, std::string_view key, bool visuals) {
  std::vector<std::shared_ptr<Material>> out;
  // Looked up before `visuals` is tested, so a world that isn't drawn still notes the key as
  // known.
  const Json& raw = p.Raw(key);
  if (!visuals || raw.is_null()) return out;
  if (raw.is_array()) {
    if (!p.Read(key, out)) out.clear();
  } else if (std::shared_ptr<Material> one; p.Read(key, one) && one) {
    out.push_back(std::move(one));
  }
  return out;
}

}  // namespace bw::content
