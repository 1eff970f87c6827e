/*
 * Remembers which keys of a parameter object were asked for, so that Finish can report the rest;
 * it must therefore run after the last read.
 */
#include "engine/scene/Params.h"

#include "engine/core/GameObject.h"

namespace bw {

Params::Params(const Json& object, ReadContext& ctx, std::string owner, std::string nameKey)
    : object_(object), ctx_(ctx), owner_(std::move(owner)) {
  // Counts as read from the start, so Finish accepts it.
  used_.insert(std::move(nameKey));
}

bool Params::Has(std::string_view key) const {
  return object_.is_object() && object_.contains(std::string(key));
}

const Json& Params::Raw(std::string_view key) {
  // Static, so the reference returned for an absent key stays valid after the call.
  static const Json kNull;
  if (!Has(key)) return kNull;
  used_.insert(std::string(key));
  return object_.at(std::string(key));
}

void Params::Error(std::string_view key, std::string_view message) const {
  DataPlace place = ctx_.place;
  place.field = owner_ + "." + std::string(key);
  ctx_.report().Error(place, message);
}

void Params::Finish() const {
  if (!object_.is_object()) return;
  for (const auto& [key, value] : object_.items())
    if (!used_.count(key)) Error(key, "unknown parameter");
}

Scene& GenerateContext::scene() const { return object_.scene(); }

}  // namespace bw
