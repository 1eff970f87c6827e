/*
 * Picks a sound class by searching the name for word fragments, wood before stone. A name holding
 * both, such as "stone_stack", counts as wood, and an empty name gives Crash.
 */
#include "game/truck/ImpactSound.h"

namespace bw::game {

namespace {
bool ContainsAny(std::string_view name, std::initializer_list<std::string_view> words) {
  for (auto w : words)
    if (name.find(w) != std::string_view::npos) return true;
  return false;
}
}  // namespace

ImpactSound ClassifyImpact(std::string_view otherName) {
  if (ContainsAny(otherName, {"tree", "trunk", "wood", "stack"})) return ImpactSound::Wood;
  if (ContainsAny(otherName, {"stone", "rock"})) return ImpactSound::Stone;
  return ImpactSound::Crash;
}

}  // namespace bw::game
