/*
 * Builds the game's part of the type table, tying the names used in data to C++ members and adding
 * checks on the values. Each registration takes the shared registry, names a component once and
 * chains its fields, methods and check onto the result. The checks get a const component and
 * report through the read context, so they change nothing on the component and can give several
 * errors for one object. The largest types have private helpers, which RegisterFlowTypes calls,
 * and RegisterGameTypes then runs that part and the other subsystems' parts in a fixed order. A
 * quoted name is separate from the member it points to: renaming the member leaves data alone,
 * while changing the string changes the name data must use.
 */
#include <string>
#include <vector>

#include "content/types/AutopilotTypes.h"
#include "content/types/ContentTypes.h"
#include "content/types/GameTypeParts.h"
#include "content/types/ServiceTypes.h"
#include "engine/core/Resources.h"
#include "engine/core/Texture.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/ReadContext.h"
#include "game/common/ToggleMark.h"
#include "game/flow/CallAndShowInterstitial.h"
#include "game/flow/FailZone.h"
#include "game/flow/FinishTallyOnShow.h"
#include "game/flow/GameEngine.h"
#include "game/flow/GameSaver.h"
#include "game/flow/LevelFinisher.h"
#include "game/flow/LoadNextLevel.h"
#include "game/flow/Loading.h"
#include "game/flow/Options.h"
#include "game/story/LangTable.h"
#include "game/story/TranslateOptions.h"
#include "game/flow/TrailerNames.h"
#include "vehicle/ZVC_TruckTrailer.h"

namespace bw::content {

namespace {

using namespace bw::game;

// Adds a plain "s" for every number but 1, so 0 gives "0 stages", 1 gives "1 stage" and 4 gives "4
// prices". A noun with an irregular plural would come out wrong, so pass only words that take an
// "s".
std::string Count(int n, const char* thing) { return std::to_string(n) + " " + thing + (n == 1 ? "" : "s"); }

void RegisterGameEngine(TypeRegistry& types) {
  using G = GameEngine;
  // LevelFailed is cast to the form that takes no arguments, which picks that one out if the name
  // is overloaded; the bare name would then be ambiguous.
  types.Component<G>("GameEngine")
      .Field("Handlegear", &G::Handlegear)
      .Field("GearStartPos", &G::GearStartPos)
      .Field("GearEndPos", &G::GearEndPos)
      .Field("Trucks", &G::Trucks)
      .Field("ManuelStage", &G::ManuelStage)
      .Field("Stages", &G::Stages)
      .Field("Menu", &G::Menu)
      .Field("NextLevel", &G::NextLevel)
      .Field("ResumeLevel", &G::ResumeLevel)
      .Field("Options", &G::Options)
      .Field("FailedObj", &G::FailedObj)
      .Field("PassedObj", &G::PassedObj)
      .Field("MaxStage", &G::MaxStage)
      .Field("prices", &G::prices)
      .Field("dmgpen", &G::dmgpen)
      .Field("timepen", &G::timepen)
      .Field("pricet", &G::pricet)
      .Field("dmgt", &G::dmgt)
      .Field("timet", &G::timet)
      .Field("totalt", &G::totalt)
      .Field("finTexts", &G::finTexts)
      .Field("FanTexture", &G::FanTexture)
      .Field("reloadObj", &G::reloadObj)
      .Field("TempTexture", &G::TempTexture)
      .Field("failCause", &G::failCause)
      .Field("failReload", &G::failReload)
      .Method("MenuToggle", &G::MenuToggle)
      .Method("FinishStage", &G::FinishStage)
      .Method("LevelFailed", static_cast<void (G::*)()>(&G::LevelFailed))
      .Method("OptionsTogge", &G::OptionsTogge)
      .Method("ReloadCheckpoint", &G::ReloadCheckpoint)
      .Method("Restart", &G::Restart)
      .Method("LoadNextLevel", &G::LoadNextLevel)
      .Method("ReturnToMenu", &G::ReturnToMenu)
      .Method("finwaiter", &G::finwaiter)
      .Method("MakeItDouble", &G::MakeItDouble)
      // The stage number indexes both lists, and the last stage is the one MaxStage says.
      .Check([](const G& g, ReadContext& ctx) {
        // The sizes become int so that they compare with MaxStage without mixing signed and
        // unsigned, and so that they fit Count's parameter.
        const int stages = static_cast<int>(g.Stages.size());
        const int prices = static_cast<int>(g.prices.size());
        if (stages != prices)
          ctx.Error(Count(stages, "stage") + " but " + Count(prices, "price"));
        // Tested apart from the price count, so both errors can appear at once. With 5 stages, 4
        // prices and MaxStage 4, the reader gets "5 stages but 4 prices" and "MaxStage is 4 but
        // there are 5 stages".
        if (g.MaxStage != stages)
          ctx.Error("MaxStage is " + std::to_string(g.MaxStage) + " but there " + (stages == 1 ? "is " : "are ") +
                    Count(stages, "stage"));
      });
}

// The options panel: its lists' positions are the stored values, so their lengths are checked.
void RegisterOptions(TypeRegistry& types) {
  using O = Options;
  // Close and the Change methods are published beside the fields, so the panel's controls can be
  // wired to them by name.
  types.Component<O>("Options")
      .Field("sens", &O::sens)
      .Field("quality", &O::quality)
      .Field("volume", &O::volume)
      .Field("vibration", &O::vibration)
      .Field("Methods", &O::Methods)
      .Method("ChangeSens", &O::ChangeSens)
      .Method("ChangeQuality", &O::ChangeQuality)
      .Method("ChangeVolume", &O::ChangeVolume)
      .Method("ChangeVibration", &O::ChangeVibration)
      .Method("Methoder", &O::Methoder)
      .Method("Close", &O::Close)
      .Check([](const O& o, ReadContext& ctx) {
        if (!o.sens) ctx.Error("sens names no slider");
        // Both ends count as levels, hence the extra 1: bounds of 0 and 2 would need three
        // entries. Taking the number from QualitySettings makes this check follow when a level is
        // added there.
        const int levels = QualitySettings::kHighest - QualitySettings::kLowest + 1;
        // Checks one drop-down list. A missing list is reported first and its options are not
        // touched, as the size is read only in the else branch. The wanted length must match
        // exactly, so a list that is too long is refused as well as one that is too short.
        auto entries = [&](const Ref<Dropdown>& list, const char* field, int wanted) {
          if (!list) ctx.Error(std::string(field) + " names no drop-down list");
          else if (static_cast<int>(list->options.size()) != wanted)
            ctx.Error(std::string(field) + " has " + std::to_string(list->options.size()) + " entries but needs " +
                      std::to_string(wanted));
        };
        entries(o.quality, "quality", levels);
        // Two entries give positions 0 and 1, and a third would let a 2 be stored.
        entries(o.volume, "volume", 2);
        entries(o.vibration, "vibration", 2);
        // The order wheel, buttons, tilt is stated in the message, while the test covers the
        // number of toggles; whoever fills the list has to keep the order.
        if (o.Methods.size() != 3)
          ctx.Error("Methods needs three toggles (wheel, buttons, tilt), got " + std::to_string(o.Methods.size()));
      });

  types.Component<ToggleMark>("ToggleMark").Field("mark", &ToggleMark::mark);

  types.Component<TranslateOptions>("TranslateOptions")
      .Field("keys", &TranslateOptions::keys)
      .Check([](const TranslateOptions& t, ReadContext& ctx) {
        // The drop-down is looked up on the component's own object, not named by a field, so the
        // two must sit together. Keys and entries have to be equal in number: 3 keys beside 4
        // entries gives "3 keys for 4 entries".
        const Dropdown* list = t.GetComponent<Dropdown>();
        if (!list) ctx.Error("TranslateOptions needs a Dropdown beside it");
        else if (list->options.size() != t.keys.size())
          ctx.Error(std::to_string(t.keys.size()) + " keys for " + std::to_string(list->options.size()) + " entries");
        std::vector<std::string> faults;  // the file's own faults are the data check's to report, once
        // English is the fallback table, so it is the one each key has to be in. This stands
        // outside the list tests above, so missing strings are still reported when the drop-down
        // is absent or has the wrong length.
        const LangTable english = LangTable::Load(ctx.resources(), std::string(LangTable::kFallback), faults);
        // A table with no language name counts as not loaded. Leaving here avoids a missing-string
        // error for each key when the real trouble is the table itself.
        if (english.language().empty()) return;
        for (const std::string& key : t.keys)
          if (!english.Find(key)) ctx.Error("no English string \"" + key + "\" in " + std::string(LangTable::kResource));
      });
}

// The checkpoint: every field is the saver's own state, shown by printouts. Trailer names become
// store keys, so the data check refuses names the store already uses.
void RegisterGameSaver(TypeRegistry& types) {
  using S = GameSaver;
  types.Component<S>("GameSaver")
      .Field("SavePos", &S::SavePos)
      .Field("SaveAngle", &S::SaveAngle)
      .Field("Player", &S::Player)
      .Field("timer", &S::timer)
      .Field("savetimer", &S::savetimer)
      .Field("CanSave", &S::CanSave)
      .Field("myTrailers", &S::myTrailers)
      .Field("stored", &S::stored)
      .Field("posx", &S::posx)
      .Field("posy", &S::posy)
      .Field("posz", &S::posz)
      .Field("rotx", &S::rotx)
      .Field("roty", &S::roty)
      .Field("rotz", &S::rotz)
      .Field("names", &S::names);
  // The trailer is not registered here; Extend adds a check to the vehicle package's type. Each
  // fault TrailerNameFaults returns becomes its own error, and an empty result reports nothing.
  types.Extend<vehicle::ZVC_TruckTrailer>().Check([](const vehicle::ZVC_TruckTrailer& trailer, ReadContext& ctx) {
    for (const std::string& fault : TrailerNameFaults(trailer)) ctx.Error(fault);
  });
}

}  // namespace

void RegisterFlowTypes(TypeRegistry& types) {
  // The three helpers come first, then the smaller flow components, which have no checks of their
  // own.
  RegisterGameEngine(types);
  RegisterOptions(types);
  RegisterGameSaver(types);

  types.Component<CallAndShowInterstitial>("CallAndShowInterstitial")
      .Field("whatDo", &CallAndShowInterstitial::whatDo)
      .Field("AdsPanel", &CallAndShowInterstitial::AdsPanel)
      .Method("RequestReklam", &CallAndShowInterstitial::RequestReklam)
      .Method("DoNext", &CallAndShowInterstitial::DoNext)
      .Method("RequestInterstitial", &CallAndShowInterstitial::RequestInterstitial);

  types.Component<FailZone>("FailZone").Field("caption", &FailZone::caption);
  types.Component<LevelFinisher>("LevelFinisher");
  types.Component<FinishTallyOnShow>("FinishTallyOnShow");
  types.Component<LoadNextLevel>("LoadNextLevel");
  types.Component<Loading>("Loading").Field("LoadBar", &Loading::LoadBar);
}

// Runs the parts one after another on the same registry. The autopilot and service parts are
// declared in headers of their own and slot in between those from GameTypeParts.h. When adding a
// part, put its call after whichever part registers a base type that it names.
void RegisterGameTypes(TypeRegistry& types) {
  RegisterFlowTypes(types);
  RegisterMenuTypes(types);
  RegisterTruckTypes(types);
  RegisterTerrainTypes(types);
  RegisterSceneHelperTypes(types);
  RegisterCraneTypes(types);
  RegisterCameraTypes(types);
  RegisterLanguageTypes(types);
  RegisterDialogueTypes(types);
  RegisterTutorialTypes(types);
  RegisterAutopilotTypes(types);
  RegisterAdTypes(types);
  RegisterServiceTypes(types);
  RegisterAmbientTypes(types);
  RegisterStartTypes(types);
}

}  // namespace bw::content
