/*
 * Forwards ad requests to the host by method name, with up to three strings. The ShowAD overloads
 * and the named methods all end in TryHost, which logs a failed host call and carries on, so
 * callers never see that exception. The requests need no manager object, only a world; the manager
 * instance and the count of play requests are kept per world.
 */
#include "game/publisher/QPADManager.h"

#include "engine/core/PerWorld.h"
#include "engine/core/World.h"
#include "engine/platform/HostBridge.h"
#include "game/publisher/ShowADManager.h"

namespace bw::game {

namespace {

struct AdRequests {
  int onPlay = 0;
};

struct ManagerStatics {
  Ref<QPADManager> instance;
};

// Calls the host; a failure is logged with the line for this call and swallowed. True when the
// host took the call.
template <class... Strings>
bool TryHost(World& world, std::string_view name, const Strings&... strings) {
  try {
    HostBridge::Of(world).Call(name, strings...);
    return true;
  } catch (const HostCallError&) {
    // The number of strings passed picks the parameter list printed in the warning.
    world.log().Warning(QPADManager::NotImplementedLine(name, static_cast<int>(sizeof...(Strings))));
    return false;
  }
}

}  // namespace

void QPADManager::SetUp() {
  gameObject().GetOrAddComponent<ShowADManager>();
  world().log().Info("广告管理器已就绪");
}

void QPADManager::Awake() {
  SetUp();
  ManagerStatics& statics = PerWorld<ManagerStatics>::Of(world());
  // While the first manager lives it stays the instance; a later one destroys its whole game
  // object and leaves the reference alone.
  if (statics.instance && statics.instance.get() != this) {
    world().Destroy(gameObject());
    return;
  }
  statics.instance = this;
}

// Null until a manager has woken in this world.
QPADManager* QPADManager::instance(World& world) { return PerWorld<ManagerStatics>::Of(world).instance.get(); }

std::string QPADManager::NotImplementedLine(std::string_view name, int strings) {
  static constexpr const char* kParameters[] = {"", "string objectName", "string objectName, string methodName",
                                                "string objectName, string methodName, string callbackValue"};
  // The index is the number of strings, held between 0 and 3: 2 prints "string objectName, string
  // methodName", and 5 is treated like 3.
  const int n = strings < 0 ? 0 : strings > 3 ? 3 : strings;
  return "接口：" + std::string(name) + "(" + kParameters[n] + ")没有实现";
}

void QPADManager::ShowAD(World& world, std::string_view name) { TryHost(world, name); }
void QPADManager::ShowAD(World& world, std::string_view name, std::string_view objectName) {
  TryHost(world, name, objectName);
}
void QPADManager::ShowAD(World& world, std::string_view name, std::string_view objectName,
                         std::string_view methodName) {
  TryHost(world, name, objectName, methodName);
}
void QPADManager::ShowAD(World& world, std::string_view name, std::string_view objectName,
                         std::string_view methodName, std::string_view value) {
  TryHost(world, name, objectName, methodName, value);
}

void QPADManager::ShowTestNative(World& world) { ShowAD(world, "ShowTestNative"); }
// The host method is called ShowTestChaPing, so that name, not this method's, appears in a
// warning.
void QPADManager::ShowTestTable(World& world) { ShowAD(world, "ShowTestChaPing"); }
void QPADManager::ShowADOnPlay(World& world) {
  // Counted before the call, so requests that fail at the host are included in onPlayRequests.
  ++PerWorld<AdRequests>::Of(world).onPlay;
  ShowAD(world, "ShowADOnPlay");
}
void QPADManager::ShowADOnAnyWhere(World& world) { ShowAD(world, "ShowADOnAnyWhere"); }
void QPADManager::ShowADOnStart(World& world) { ShowAD(world, "ShowADOnStart"); }
void QPADManager::ShowADOnSetting(World& world) { ShowAD(world, "ShowADOnSetting"); }
void QPADManager::ShowADOnFinish(World& world) { ShowAD(world, "ShowADOnFinish"); }
void QPADManager::ShowADOnPause(World& world) { ShowAD(world, "ShowADOnPause"); }
void QPADManager::ShowADOnBack(World& world) { ShowAD(world, "ShowADOnBack"); }
void QPADManager::ShowOPPO(World& world) { ShowAD(world, "ShowOPPO"); }
void QPADManager::ShowVIVO(World& world) { ShowAD(world, "ShowVIVO"); }
void QPADManager::Show233(World& world) { ShowAD(world, "Show233"); }
void QPADManager::ShowSanXing(World& world) { ShowAD(world, "ShowSanXing"); }
// Two separate calls: a failure of the first is swallowed in TryHost, so the second is still made.
void QPADManager::ShowOV(World& world) {
  ShowOPPO(world);
  ShowVIVO(world);
}

void QPADManager::VantorExit(World& world) {
  // A host that cannot take the exit must not leave the player in a game that will not close.
  if (!TryHost(world, "VantorExit")) world.Quit();
}

void QPADManager::ShowVideo(World& world, std::string_view objectName, std::string_view methodName,
                            std::string_view value) {
  // A failed call is only logged; the caller gets no sign of it.
  ShowAD(world, "ShowVideo", objectName, methodName, value);
}

int QPADManager::onPlayRequests(World& world) { return PerWorld<AdRequests>::Of(world).onPlay; }

}  // namespace bw::game
