#include "game/publisher/InAd.h"

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/Store.h"
#include "game/common/StoreKeys.h"
#include "game/common/Visibility.h"

namespace bw::game {

void InAd::Start() {
  Store& store = world().store();
  // Anything but 1 (a fresh store, an odd stored value) counts as "not shown last time".
  if (store.GetInt(keys::kInAd, 0) != 1) {
    store.SetInt(keys::kInAd, 1);
    return;
  }
  store.SetInt(keys::kInAd, 0);
  Show(InAdOb, true);
}

void InAd::Update() {
  if (world().input().GetKeyDown("escape")) CloseAd();
}

void InAd::OpenUrl() { LinkOpener::Of(world()).Open(kStoreLink); }

void InAd::CloseAd() { Show(InAdOb, false); }

}  // namespace bw::game
