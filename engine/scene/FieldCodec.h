/*
 * Converts data values, such as generator parameters and record members, between JSON and C++
 * types, with the codec picked at compile time. Read checks the shape, reports faults at the
 * context's current place and returns whether the value was usable; Write goes the other way.
 * Lists hand each entry to the codec of their element type and extend the place meanwhile. A
 * reference given as a path goes through the context's Defer, so its field must stay alive and at
 * the same address until the deferred steps have run.
 */
#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/DataJson.h"
#include "engine/scene/ReadContext.h"

namespace bw {

// How the value of a field of C++ type T is read from data and written back for printouts.
// Read reports a value of the wrong shape through the context and leaves the field as it was.
template <class T, class Enable = void>
struct FieldCodec;

// What printouts need to name things: paths of objects, names of types.
class WriteContext {
 public:
  explicit WriteContext(const TypeRegistry& types) : types_(types) {}
  static std::string PathOf(const GameObject& obj);
  std::string PathOf(const Component& c) const;

 private:
  // Held by reference, so the registry must outlive this context.
  const TypeRegistry& types_;
};

template <>
struct FieldCodec<bool> {
  static const char* Kind() { return "bool"; }
  static bool Read(const Json& j, bool& out, ReadContext& ctx) {
    // Nothing is converted: 1, 0 and "true" are refused as well.
    if (!j.is_boolean()) {
      ctx.Error("expected true or false, got " + Brief(j));
      return false;
    }
    out = j.get<bool>();
    return true;
  }
  static Json Write(bool v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<int> {
  static const char* Kind() { return "int"; }
  static bool Read(const Json& j, int& out, ReadContext& ctx) {
    // 3.0 is refused, since the library parses it as a floating-point number. The range is checked
    // in the wider type, so 3000000000 ends in the error below instead of being narrowed to a
    // wrong int.
    if (j.is_number_integer()) {
      const auto v = j.get<long long>();
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(v);
        return true;
      }
    }
    ctx.Error("expected a whole number, got " + Brief(j));
    return false;
  }
  static Json Write(int v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<float> {
  static const char* Kind() { return "float"; }
  static bool Read(const Json& j, float& out, ReadContext& ctx) {
    if (j.is_number() && std::isfinite(j.get<double>())) {
      out = j.get<float>();
      return true;
    }
    ctx.Error("expected a number, got " + Brief(j));
    return false;
  }
  static Json Write(float v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static const char* Kind() { return "string"; }
  static bool Read(const Json& j, std::string& out, ReadContext& ctx) {
    if (!j.is_string()) {
      ctx.Error("expected a text, got " + Brief(j));
      return false;
    }
    out = j.get<std::string>();
    return true;
  }
  static Json Write(const std::string& v, WriteContext&) { return v; }
};

// Fixed-size number lists: vectors, colours, Euler angles.
template <int N>
bool ReadNumbers(const Json& j, float (&out)[N], ReadContext& ctx, int atLeast = N) {
  // With N = 4 and atLeast = 3, arrays of three or four entries pass, and one of two gives
  // "expected 3 to 4 numbers".
  const bool shaped = j.is_array() && static_cast<int>(j.size()) >= atLeast && static_cast<int>(j.size()) <= N;
  if (shaped)
    for (const auto& e : j)
      if (!e.is_number() || !std::isfinite(e.get<double>())) {
        ctx.Error("expected numbers, got " + Brief(j));
        return false;
      }
  if (!shaped) {
    ctx.Error(atLeast == N ? "expected " + std::to_string(N) + " numbers, got " + Brief(j)
                           : "expected " + std::to_string(atLeast) + " to " + std::to_string(N) + " numbers, got " + Brief(j));
    return false;
  }
  // Reached once every entry has passed, so a refused array writes nothing. Entries of `out` past
  // the array's length stay untouched: a caller with atLeast below N must set them first.
  for (size_t i = 0; i < j.size(); ++i) out[i] = j[i].get<float>();
  return true;
}

template <>
struct FieldCodec<Vector2> {
  static const char* Kind() { return "vector2"; }
  static bool Read(const Json& j, Vector2& out, ReadContext& ctx) {
    float v[2];
    if (!ReadNumbers<2>(j, v, ctx)) return false;
    out = {v[0], v[1]};
    return true;
  }
  static Json Write(Vector2 v, WriteContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vector3> {
  static const char* Kind() { return "vector3"; }
  static bool Read(const Json& j, Vector3& out, ReadContext& ctx) {
    float v[3];
    if (!ReadNumbers<3>(j, v, ctx)) return false;
    out = {v[0], v[1], v[2]};
    return true;
  }
  static Json Write(Vector3 v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};

// Colours as [r, g, b] or [r, g, b, a], or as "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static const char* Kind() { return "colour"; }
  static bool Read(const Json& j, Color& out, ReadContext& ctx);
  static Json Write(Color c, WriteContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
};

// Rotations as Euler angles in degrees, [x, y, z].
template <>
struct FieldCodec<Quaternion> {
  static const char* Kind() { return "rotation"; }
  static bool Read(const Json& j, Quaternion& out, ReadContext& ctx) {
    float v[3];
    if (!ReadNumbers<3>(j, v, ctx)) return false;
    out = Quaternion::Euler(v[0], v[1], v[2]);
    return true;
  }
  // Different angles can describe the same rotation, so the printed ones may differ from those in
  // the file.
  static Json Write(Quaternion q, WriteContext& w) { return FieldCodec<Vector3>::Write(q.eulerAngles(), w); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  // Returns a std::string because the name is composed; nested lists give "array of array of int".
  static std::string Kind() { return std::string("array of ") + FieldCodec<T>::Kind(); }
  static bool Read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
    if (!j.is_array()) {
      ctx.Error("expected an array, got " + Brief(j));
      return false;
    }
    // Sized first: deferred references point into the elements, which must not move.
    out.clear();
    out.resize(j.size());
    // Kept as the base for element names: the second entry of "Forest.sizes" is reported at
    // "Forest.sizes[1]". Restored after the loop, since the caller goes on using the place.
    const std::string field = ctx.place.field;
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.place.field = field + "[" + std::to_string(i) + "]";
      // Read stands left of `&&` so that it still runs after a failure: one pass reports the
      // faults of all elements, not just the first.
      ok = FieldCodec<T>::Read(j[i], out[i], ctx) && ok;
    }
    ctx.place.field = field;
    return ok;
  }
  static Json Write(const std::vector<T>& v, WriteContext& w) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(FieldCodec<T>::Write(e, w));
    return a;
  }
};

// References: a path inside the scene, resolved once every object exists; null for none. A
// GameObject reference may instead name a prefab ({"prefab": "prefabs/clod.prefab"}), which is
// built as a hidden template.
template <class T>
struct FieldCodec<Ref<T>> {
  static const char* Kind() {
    if constexpr (std::is_same_v<T, GameObject>) return "object";
    return "component";
  }
  static bool Read(const Json& j, Ref<T>& out, ReadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return true;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      if (j.is_object() && j.contains("prefab")) {
        if (!ctx.templateMaker) {
          ctx.Error("templates cannot be made here");
          return false;
        }
        // Made while the field is being read, not deferred as paths are.
        out = ctx.templateMaker(j, ctx);
        return static_cast<bool>(out);
      }
    }
    if (!j.is_string()) {
      ctx.Error("expected a path, got " + Brief(j));
      return false;
    }
    Ref<T>* target = &out;
    // Captures the field's address and its own copy of the path, as this may run long after Read
    // has returned. When Find comes back with null, the reference becomes null.
    ctx.Defer([target, path = j.get<std::string>()](ReadContext& c) { *target = c.Find<T>(path); });
    // True means only that a path was given; whether it leads anywhere is reported by Find.
    return true;
  }
  static Json Write(const Ref<T>& r, WriteContext& w) {
    if (!r) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) return WriteContext::PathOf(*r);
    else if constexpr (std::is_same_v<T, Transform>) return WriteContext::PathOf(r->gameObject());
    else return w.PathOf(*r);
  }
};

}  // namespace bw
