#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace bw::game {

// The ad dispatcher's entry points: each asks the host activity for one of its methods and never
// waits for a result. A host that fails (no activity, no such method, it threw) is logged with the
// method's name and the caller goes on.
//
// As a component it is the ad manager object "QP_ADManager", beside the ShowADManager that hooks
// the controls: one per world, the first one made; a later one removes its own object.
class QPADManager : public ComponentOf<QPADManager> {
 public:
  void Awake() override;
  // Completes the manager object: its button detector and its log line.
  void SetUp();

  static QPADManager* instance(World& world);

  static void ShowTestNative(World& world);
  static void ShowTestTable(World& world);  // the host's "ShowTestChaPing"
  static void ShowADOnPlay(World& world);
  static void ShowADOnAnyWhere(World& world);
  static void ShowADOnStart(World& world);
  static void ShowADOnSetting(World& world);
  static void ShowADOnFinish(World& world);
  static void ShowADOnPause(World& world);
  static void ShowADOnBack(World& world);
  static void ShowOPPO(World& world);
  static void ShowVIVO(World& world);
  static void Show233(World& world);
  static void ShowSanXing(World& world);
  static void ShowOV(World& world);  // OPPO, then VIVO
  // Hands the exit to the host (the desktop host quits); a host that lacks it is logged and the
  // game quits itself.
  static void VantorExit(World& world);
  static void ShowVideo(World& world, std::string_view objectName, std::string_view methodName,
                        std::string_view value);

  // The host method `name` with none to three of: the object to answer, its method, the value.
  static void ShowAD(World& world, std::string_view name);
  static void ShowAD(World& world, std::string_view name, std::string_view objectName);
  static void ShowAD(World& world, std::string_view name, std::string_view objectName, std::string_view methodName);
  static void ShowAD(World& world, std::string_view name, std::string_view objectName, std::string_view methodName,
                     std::string_view value);

  // The failure line for `name` called with `strings` arguments: "接口：ShowADOnPlay()没有实现".
  static std::string NotImplementedLine(std::string_view name, int strings);

  // How many "ShowADOnPlay" requests this world has made, whether or not the host served them.
  static int onPlayRequests(World& world);
};

}  // namespace bw::game
