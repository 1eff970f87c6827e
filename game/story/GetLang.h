#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/story/LangManager.h"

namespace bw::game {

// On "InfoText": picks the language from the system's (or --lang) and hands out its strings, to
// the story line (LangThis) and to the labels that ask for their own (Objer, then Langme).
class GetLang : public ComponentOf<GetLang> {
 public:
  // The languages the table has; a system language not among them is shown in Chinese.
  static constexpr std::string_view kLangs = "TurkishEnglishPortugueseRussianGermanFrenchItalianSpanishChinese";
  static constexpr std::string_view kOtherwise = "Chinese";

  LangManager LMan;
  std::string currentLang;
  Ref<GameObject> myObj;  // the label whose string Langme looks up
  std::string langs{kLangs};

  void Start() override;
  // Takes the system's language when the table has it, else Chinese, and tells fontShow.
  void PickLanguage();
  // The story line: the key's string in the current language goes to "InfoText" as Writeit.
  void LangThis(const std::string& key);
  void Objer(GameObject* obj) { myObj = obj; }
  // A label's own string, language picked afresh, sent back to it as Corrected.
  void Langme(const std::string& key);

  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override;
};

}  // namespace bw::game
