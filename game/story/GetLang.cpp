/*
 * Chooses a language and answers text requests that arrive as messages, which ReceiveMessage
 * dispatches through kMessages. A label's request takes two messages in order: Objer stores who is
 * asking, then Langme looks up the key and replies to that object. Both the story line and the
 * labels share LMan, which is reloaded for every request.
 */
#include "game/story/GetLang.h"

#include "engine/core/World.h"
#include "engine/platform/SystemLanguage.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/story/fontShow.h"

namespace bw::game {

namespace {
const MessageTable<GetLang> kMessages = {
    {"LangThis", [](GetLang& self, const MessageArg& arg) { self.LangThis(MessageString(arg)); }},
    {"Objer", [](GetLang& self, const MessageArg& arg) { self.Objer(MessageObject<GameObject>(arg)); }},
    {"Langme", [](GetLang& self, const MessageArg& arg) { self.Langme(MessageString(arg)); }},
};
}  // namespace

void GetLang::Start() { PickLanguage(); }

void GetLang::PickLanguage() {
  const std::string& system = SystemLanguage::Of(world()).name();
  Log& log = world().log();
  log.Info("language:" + system);
  // The names run together in one string, so this is a substring search: "German" is found inside
  // it, while "Japanese" is not and gives Chinese.
  if (langs.find(system) != std::string::npos) {
    log.Info("have");
    currentLang = system;
  } else {
    log.Info("nonono");
    currentLang = kOtherwise;
  }
  // Without fontShow the labels keep the font their data gives; one line says why.
  if (GetComponent<fontShow>()) gameObject().SendMessage("fontAlici", currentLang);
  else LangErrorOnce(world(), name() + ": GetLang has no fontShow beside it to tell the language's font");
}

void GetLang::LangThis(const std::string& key) {
  // A line asked for before this object's first frame still comes in the right language.
  if (currentLang.empty()) PickLanguage();
  LMan.Load(world(), currentLang);
  const std::string line = LMan.Get(world(), key);
  if (GameObject* info = world().Find(names::kInfoText)) info->SendMessage("Writeit", line);
  else SceneWarning(*this, "no \"InfoText\" to show the line \"" + key + "\" on");
}

void GetLang::Langme(const std::string& key) {
  // Unlike LangThis, which picks only while currentLang is empty, this picks every time, so
  // fontShow is also told the language again before the label gets its answer.
  PickLanguage();
  LMan.Load(world(), currentLang);
  const std::string text = LMan.Get(world(), key);
  // myObj holds only the latest asker, so another Objer sent before Langme would redirect the
  // answer.
  if (GameObject* label = myObj.get()) label->SendMessage("Corrected", text);
}

bool GetLang::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  return kMessages.Dispatch(*this, name, arg);
}

}  // namespace bw::game
