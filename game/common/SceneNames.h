#pragma once

namespace bw::game {

// Tags shared across subsystems.
namespace tags {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kDriver = "Driver";
inline constexpr const char* kHookPoint = "HookPoint";
inline constexpr const char* kTree = "Tree";
inline constexpr const char* kWheel = "Wheel";
inline constexpr const char* kWater = "Water";
inline constexpr const char* kRigider = "Rigider";
inline constexpr const char* kCamTrigger = "CamTrigger";
}  // namespace tags

// Scene-object names that components look up.
namespace names {
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kInfoText = "InfoText";
inline constexpr const char* kTorqShift = "TorqShift";
inline constexpr const char* kGearSlider = "GearSlider";
inline constexpr const char* kAudier = "Audier";
inline constexpr const char* kWrench = "Wrench";
inline constexpr const char* kGas = "Gas";
inline constexpr const char* kCamFollower = "CamFollower";
inline constexpr const char* kCrowClone = "Crow(Clone)";  // the main menu's spawned crow
}  // namespace names

// Messages sent between subsystems by name.
namespace messages {
inline constexpr const char* kSetWater = "SetWater";  // a bool: screen rain on or off
}  // namespace messages

// Scenes of the build list: 0 the start screen, 1 the main menu, n + 1 level n; "Loading" is
// always loaded by name.
namespace scenes {
inline constexpr int kStartScreen = 0;
inline constexpr int kMainMenu = 1;
inline constexpr int kFirstLevel = 2;
inline constexpr const char* kLoading = "Loading";
inline constexpr int BuildIndexOfLevel(int level) { return level + 1; }
inline constexpr int LevelOfBuildIndex(int buildIndex) { return buildIndex - 1; }
}  // namespace scenes

}  // namespace bw::game
