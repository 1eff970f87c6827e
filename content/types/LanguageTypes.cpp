// The language side: the string table's reader on "InfoText", its fonts, and the labels that
// ask it for their text.
#include <vector>

#include "content/types/GameTypeParts.h"
#include "engine/core/Resources.h"
#include "engine/scene/ReadContext.h"
#include "game/story/GetLang.h"
#include "game/story/TestGUI.h"
#include "game/story/TranslateME.h"
#include "game/story/fontShow.h"

namespace bw::content {

using namespace bw::game;

void RegisterLanguageTypes(TypeRegistry& types) {
  types.Component<GetLang>("GetLang")
      .Field("currentLang", &GetLang::currentLang)
      .Field("myObj", &GetLang::myObj)
      .Field("langs", &GetLang::langs)
      .Method("PickLanguage", &GetLang::PickLanguage)
      .Method("LangThis", &GetLang::LangThis)
      .Method("Langme", &GetLang::Langme)
      .Check([](const GetLang& g, ReadContext& ctx) {
        if (!g.GetComponent<fontShow>()) ctx.Error("GetLang needs a fontShow beside it to tell the labels their font");
      });

  types.Component<fontShow>("fontShow")
      .Field("font", &fontShow::font)
      .Field("bebas", &fontShow::bebas)
      .Field("offroad", &fontShow::offroad)
      .Method("fontAlici", &fontShow::fontAlici);

  // The object's name is the label's key: a key English lacks leaves the label untranslated.
  types.Component<TranslateME>("TranslateME").Check([](const TranslateME& t, ReadContext& ctx) {
    std::vector<std::string> faults;  // the file's own faults are the data check's to report, once
    const LangTable english = LangTable::Load(ctx.resources(), std::string(LangTable::kFallback), faults);
    if (english.language().empty() || english.Find(t.name())) return;
    ctx.Error("no English string \"" + t.name() + "\" in " + std::string(LangTable::kResource) +
              " for this label");
  });

  types.Component<TestGUI>("TestGUI");
}

}  // namespace bw::content
