#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/ReadContext.h"

namespace bw {

class GameObject;
class Scene;

// A generator's parameters as data gives them. Each key read is checked for its type as a field
// would be; keys the generator never asked for are reported when it is done, so a misspelt
// parameter is an error rather than a silent default.
class Params {
 public:
  // `nameKey` holds the generator's own name and is not a parameter.
  Params(const Json& object, ReadContext& ctx, std::string owner, std::string nameKey = "generate");

  ReadContext& ctx() const { return ctx_; }
  // What error lines name before a key: "Forest", "MeshRenderer.materials[0]".
  const std::string& owner() const { return owner_; }
  bool Has(std::string_view key) const;
  // The raw value (null when absent), for parameters that take several shapes.
  const Json& Raw(std::string_view key);

  template <class T>
  T Get(std::string_view key, T fallback) {
    Read(key, fallback);
    return fallback;
  }
  // Reads the key into `out` when present and well formed; false otherwise.
  template <class T>
  bool Read(std::string_view key, T& out) {
    if (!Has(key)) return false;
    used_.insert(std::string(key));
    const std::string field = ctx_.place.field;
    ctx_.place.field = owner_ + "." + std::string(key);
    const bool ok = FieldCodec<T>::Read(object_.at(std::string(key)), out, ctx_);
    ctx_.place.field = field;
    return ok;
  }
  // Reports a bad value of a key (out of range, say) at its place.
  void Error(std::string_view key, std::string_view message) const;
  // Reports every key that was never read.
  void Finish() const;

 private:
  const Json& object_;
  ReadContext& ctx_;
  std::string owner_;
  std::set<std::string, std::less<>> used_;
};

// What an object generator works with: the object it fills, its parameters, and a way to
// split long work into later build steps so loading bars keep moving.
class GenerateContext {
 public:
  GenerateContext(GameObject& object, Params& params, ReadContext& ctx,
                  std::function<void(std::function<void()>)> addStep)
      : object_(object), params_(params), ctx_(ctx), addStep_(std::move(addStep)) {}

  GameObject& object() const { return object_; }
  Scene& scene() const;
  Params& params() const { return params_; }
  ReadContext& ctx() const { return ctx_; }
  bool visuals() const { return ctx_.visuals(); }
  // Runs `work` in a later build step, after the steps already queued.
  void Later(std::function<void()> work) const { addStep_(std::move(work)); }

 private:
  GameObject& object_;
  Params& params_;
  ReadContext& ctx_;
  std::function<void(std::function<void()>)> addStep_;
};

}  // namespace bw
