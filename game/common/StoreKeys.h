#pragma once

#include <string>
#include <string_view>

namespace bw::game {

// Every key the game keeps in the persistent store. Keys are case-sensitive; numbered keys append
// the number in plain decimal ("Level" + 1 -> "Level1").
namespace keys {
// Navigation and progress.
inline constexpr const char* kLoadLevel = "LoadLevel";
inline constexpr const char* kStage = "Stage";
inline constexpr const char* kPlayedLastlevel = "PlayedLastlevel";
inline constexpr const char* kLevelPrefix = "Level";
inline constexpr const char* kMoney = "Money";
// Checkpoint.
inline constexpr const char* kCheckPoint = "CheckPoint";
inline constexpr const char* kPPX = "PPX";
inline constexpr const char* kPPY = "PPY";
inline constexpr const char* kPPZ = "PPZ";
inline constexpr const char* kPRX = "PRX";
inline constexpr const char* kPRY = "PRY";
inline constexpr const char* kPRZ = "PRZ";
inline constexpr const char* kTPX = "TPX";
inline constexpr const char* kTPY = "TPY";
inline constexpr const char* kTPZ = "TPZ";
inline constexpr const char* kTRX = "TRX";
inline constexpr const char* kTRY = "TRY";
inline constexpr const char* kTRZ = "TRZ";
// Settings.
inline constexpr const char* kQlty = "Qlty";
inline constexpr const char* kVlm = "Vlm";
inline constexpr const char* kVbr = "Vbr";
inline constexpr const char* kSteer = "Steer";
inline constexpr const char* kSens = "Sens";
inline constexpr const char* kBgmType = "BGM_TYPE";
inline constexpr const char* kBgmVolumeType = "BGM_VOLUME_TYPE";
inline constexpr const char* kInAd = "InAd";
}  // namespace keys

// A prefix key with a number appended: Numbered("Level", 2) == "Level2".
inline std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// Whether the game keeps a value under this name: one of the keys above, or a numbered one
// ("Level3", "TPX0"). Names that scene content turns into keys (the checkpoint's trailer names)
// must not be one of these. A new key above belongs in its list too.
bool IsGameKey(std::string_view name);

}  // namespace bw::game
