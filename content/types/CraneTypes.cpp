// The crane's search, hook and winch, and the trees and chips that come loose.
#include <string>

#include "content/types/GameTypeParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/logging/ChipScript.h"
#include "game/logging/Hooker.h"
#include "game/logging/Targetter.h"
#include "game/logging/TreeChanger.h"
#include "game/logging/TreeDetector.h"
#include "game/logging/TreeHookFinder.h"
#include "game/logging/TreeRootFollower.h"

namespace bw::content {

using namespace bw::game;

void RegisterCraneTypes(TypeRegistry& types) {
  using F = TreeHookFinder;
  types.Component<F>("TreeHookFinder")
      .Field("TargetterObj", &F::TargetterObj)
      .Field("TreePoints", &F::TreePoints)
      .Field("OnOff", &F::OnOff)
      .Field("myAudio", &F::myAudio)
      .Field("searchButton", &F::searchButton)
      .Method("TreeSearchButton", &F::TreeSearchButton)
      .Method("SearchForTrees", &F::SearchForTrees)
      // The markers are copies of the template: without a Targetter they could hook nothing.
      .Check([](const F& f, ReadContext& ctx) {
        if (f.TargetterObj && !f.TargetterObj->GetComponent<Targetter>())
          ctx.Error("TargetterObj \"" + f.TargetterObj->name + "\" has no Targetter");
      });

  types.Component<Targetter>("Targetter")
      .Field("UI_Element", &Targetter::UI_Element)
      .Method("Connect", &Targetter::Connect);

  types.Component<Hooker>("Hooker")
      .Field("Force", &Hooker::Force)
      .Field("Power", &Hooker::Power)
      .Field("engineSound", &Hooker::engineSound)
      .Check([](const Hooker& h, ReadContext& ctx) {
        if (h.Force < 0.f) ctx.Error("Force is " + std::to_string(h.Force) + "; a winch pulls, it never pushes");
      });

  types.Component<TreeChanger>("TreeChanger")
      .Field("RigidTree", &TreeChanger::RigidTree)
      // The hook pulls the body on the copy's first child.
      .Check([](const TreeChanger& c, ReadContext& ctx) {
        if (!c.RigidTree) return;
        const Transform& root = c.RigidTree->transform();
        if (root.childCount() == 0 || !root.GetChild(0)->gameObject().GetComponent<Rigidbody>())
          ctx.Error("RigidTree \"" + c.RigidTree->name + "\" has no Rigidbody on its first child");
      });

  types.Component<TreeRootFollower>("TreeRootFollower");
  types.Component<TreeDetector>("TreeDetector");
  // Its wait is drawn when it starts.
  types.Component<ChipScript>("ChipScript");
}

}  // namespace bw::content
