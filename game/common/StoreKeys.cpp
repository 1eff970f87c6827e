/*
 * Decides whether a name is already taken by the game's own store keys, so that scene names used
 * as keys cannot overwrite them.
 */
#include "game/common/StoreKeys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace bw::game {

namespace {

constexpr std::array kFixedKeys = {
    keys::kLoadLevel, keys::kStage, keys::kPlayedLastlevel, keys::kMoney, keys::kCheckPoint, keys::kPPX,
    keys::kPPY,       keys::kPPZ,   keys::kPRX,             keys::kPRY,   keys::kPRZ,        keys::kQlty,
    keys::kVlm,       keys::kVbr,   keys::kSteer,           keys::kSens,  keys::kBgmType,    keys::kBgmVolumeType,
    keys::kInAd,
};

constexpr std::array kNumberedKeys = {
    keys::kLevelPrefix, keys::kTPX, keys::kTPY, keys::kTPZ, keys::kTRX, keys::kTRY, keys::kTRZ,
};

// An empty string is refused explicitly, because all_of is true for an empty range.
bool AllDigits(std::string_view s) {
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  return !s.empty() && std::all_of(s.begin(), s.end(), digit);
}

}  // namespace

bool IsGameKey(std::string_view name) {
  for (std::string_view key : kFixedKeys)
    if (name == key) return true;
  // A bare prefix is no match here: "Level12" is a game key, while "Level" and "Level1a" are not.
  for (std::string_view prefix : kNumberedKeys)
    if (name.size() > prefix.size() && name.starts_with(prefix) && AllDigits(name.substr(prefix.size()))) return true;
  return false;
}

}  // namespace bw::game
