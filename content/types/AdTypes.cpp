// The ad dispatch: the ad manager object's two halves and the single-placement controls.
#include "content/types/GameTypeParts.h"
#include "game/publisher/ClickAD.h"
#include "game/publisher/OV_ClickAD.h"
#include "game/publisher/PlayVideoIcon.h"
#include "game/publisher/QPADManager.h"
#include "game/publisher/ShowADManager.h"
#include "game/publisher/ShowADOnFinish.h"

namespace bw::content {

using namespace bw::game;

// Each string is the name data uses and is separate from the C++ identifier beside it: renaming a
// member leaves existing data readable, while changing a string breaks the data that uses it.
// Types listed without fields or methods are known by name alone.
void RegisterAdTypes(TypeRegistry& types) {
  types.Component<QPADManager>("QPADManager");
  types.Component<ShowADManager>("ShowADManager").Method("CleanAllBtnListener", &ShowADManager::CleanAllBtnListener);
  // The enum table pairs each spelling with its enumerator, so _adtype is written as a word and
  // does not depend on the enumerators' numbers. A new ADClass value needs a row here before data
  // can name it.
  types.Component<ClickAD>("ClickAD")
      .Enum("_adtype", &ClickAD::_adtype,
            {{"ShowTestNative", ADClass::ShowTestNative},
             {"ShowTestTable", ADClass::ShowTestTable},
             {"ShowADOnPlay", ADClass::ShowADOnPlay},
             {"ShowADOnAnyWhere", ADClass::ShowADOnAnyWhere},
             {"ShowOPPO", ADClass::ShowOPPO},
             {"ShowVIVO", ADClass::ShowVIVO},
             {"ShowOV", ADClass::ShowOV}})
      .Field("弹出广告的点击次数", &ClickAD::弹出广告的点击次数)
      .Field("ClickTime", &ClickAD::ClickTime)
      .Method("ShowAD", &ClickAD::ShowAD);
  types.Component<ShowADOnFinish>("ShowADOnFinish");
  types.Component<PlayVideoIcon>("PlayVideoIcon").Field("_chi", &PlayVideoIcon::_chi);
  types.Component<OV_ClickAD>("OV_ClickAD");
}

}  // namespace bw::content
