// The tutorials, the scripted story events and the lines they lead on to.
#include <string>

#include "content/types/GameTypeParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/logging/Hooker.h"
#include "game/logging/TreeHookFinder.h"
#include "game/story/SpokenLine.h"
#include "game/story/TruckStops.h"
#include "game/story/l2s6zilboz.h"
#include "game/story/tutorial_2.h"
#include "game/story/tutroail_1.h"
#include "game/truck/ImlecKaydirici.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::content {

namespace {

using namespace bw::game;

// Each of these acts when the truck drives into the volume on its own object.
void NeedsTriggerVolume(const Component& c, ReadContext& ctx) {
  // The missing collider is handled first because the trigger test reads through the pointer. The
  // else means an object gets at most one of the two messages.
  const Collider* volume = c.GetComponent<Collider>();
  if (!volume) ctx.Error("no collider on its object: the truck can never drive into it");
  else if (!volume->isTrigger()) ctx.Error("its collider is not a trigger: the truck would hit it instead");
}

// A hand hint's copies slide only with an ImlecKaydirici.
void NeedsSlidingHand(const Ref<GameObject>& hint, const char* field, ReadContext& ctx) {
  // An unset hint passes, as the && stops before the component lookup; just a hint that is set
  // must be able to slide. For a HookObj whose object is named Hand the message reads: HookObj
  // "Hand" has no ImlecKaydirici.
  if (hint && !hint->GetComponent<ImlecKaydirici>())
    ctx.Error(std::string(field) + " \"" + hint->name + "\" has no ImlecKaydirici");
}

// The event's last step brings on its first child.
void NeedsNextStep(const Component& c, ReadContext& ctx) {
  // Asks just for a child to exist; what it is or does isn't looked at.
  if (c.transform().childCount() == 0) ctx.Error("no child to bring on after the event");
}

}  // namespace

// Adds the tutorial and story types to the registry. Besides its fields, each type gets a Check
// that receives the component and a ReadContext to report to. Rules about the object's other
// components, its children or a hint's components are tested there, since a field binding alone
// can't express them.
void RegisterTutorialTypes(TypeRegistry& types) {
  types.Component<tutroail_1>("tutroail_1")
      .Field("Gear", &tutroail_1::Gear)
      .Field("wrench", &tutroail_1::wrench)
      .Field("ceker", &tutroail_1::ceker)
      .Field("wrenchb", &tutroail_1::wrenchb)
      .Field("Handlegear", &tutroail_1::Handlegear)
      .Field("HandleTorq", &tutroail_1::HandleTorq)
      .Field("GearStartPos", &tutroail_1::GearStartPos)
      .Field("GearEndPos", &tutroail_1::GearEndPos)
      .Field("torqtutostart", &tutroail_1::torqtutostart)
      .Field("torqtutotarget", &tutroail_1::torqtutotarget)
      .Field("gho", &tutroail_1::gho)
      .Field("torqanlat", &tutroail_1::torqanlat)
      .Field("once", &tutroail_1::once)
      .Check([](const tutroail_1& t, ReadContext& ctx) {
        NeedsTriggerVolume(t, ctx);
        // The field's name goes along as text because the helper sees just the reference, and with
        // two hints on this type the message has to say which one it means.
        NeedsSlidingHand(t.Handlegear, "Handlegear", ctx);
        NeedsSlidingHand(t.HandleTorq, "HandleTorq", ctx);
      });

  types.Component<tutorial_2>("tutorial_2")
      .Field("wrenchb", &tutorial_2::wrenchb)
      .Field("wrenchs", &tutorial_2::wrenchs)
      .Field("once", &tutorial_2::once)
      .Field("hook", &tutorial_2::hook)
      .Field("searcher", &tutorial_2::searcher)
      .Field("HookObj", &tutorial_2::HookObj)
      .Field("hooker", &tutorial_2::hooker)
      .Field("objStart", &tutorial_2::objStart)
      .Field("objTarget", &tutorial_2::objTarget)
      .Field("hookShow", &tutorial_2::hookShow)
      .Check([](const tutorial_2& t, ReadContext& ctx) {
        NeedsTriggerVolume(t, ctx);
        NeedsSlidingHand(t.HookObj, "HookObj", ctx);
      });

  types.Component<Stage4TruckStop>("Stage4TruckStop")
      .Field("once", &Stage4TruckStop::once)
      .Field("smoke", &Stage4TruckStop::smoke)
      .Check([](const Stage4TruckStop& e, ReadContext& ctx) {
        NeedsTriggerVolume(e, ctx);
        // Comes on top of the trigger test: that one makes sure the event can start, this one that
        // it has something to lead on to.
        NeedsNextStep(e, ctx);
      });

  types.Component<Stage16TruckStop>("Stage16TruckStop")
      .Field("once", &Stage16TruckStop::once)
      .Field("uralsmoke", &Stage16TruckStop::uralsmoke)
      .Check([](const Stage16TruckStop& e, ReadContext& ctx) {
        NeedsTriggerVolume(e, ctx);
        NeedsNextStep(e, ctx);
      });

  types.Component<l2s6zilboz>("l2s6zilboz")
      .Field("carc", &l2s6zilboz::carc)
      .Field("once", &l2s6zilboz::once)
      .Field("crashSound", &l2s6zilboz::crashSound)
      .Check([](const l2s6zilboz& e, ReadContext& ctx) {
        NeedsTriggerVolume(e, ctx);
        NeedsNextStep(e, ctx);
      });

  // Unlike the tutorials and events above, a line has no trigger test, so it may sit on an object
  // without a collider.
  types.Component<SpokenLine>("SpokenLine")
      .Field("s", &SpokenLine::s)
      .Field("Tolven", &SpokenLine::Tolven)
      .Field("Remza", &SpokenLine::Remza)
      .Field("next", &SpokenLine::next)
      .Check([](const SpokenLine& l, ReadContext& ctx) {
        if (l.s.empty()) ctx.Error("no key (s): nothing would be said");
        // A next of 0 is accepted; -0.5 is reported as -0.500000, with the six decimals
        // std::to_string gives.
        if (l.next < 0.f) ctx.Error("next is " + std::to_string(l.next) + "; it cannot come before the line");
      });
}

}  // namespace bw::content
