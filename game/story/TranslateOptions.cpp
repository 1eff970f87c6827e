/*
 * Translates a dropdown's entries once at start, pairing each key with the option at the same
 * index. The language comes from the GetLang on the info object, but the strings are read through
 * a table of its own.
 */
#include "game/story/TranslateOptions.h"

#include "engine/core/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/story/GetLang.h"
#include "game/story/LangManager.h"
#include "game/story/fontShow.h"

namespace bw::game {

void TranslateOptions::Start() {
  Dropdown* list = GetComponent<Dropdown>();
  if (!list) {
    SceneError(*this, "TranslateOptions has no Dropdown to translate");
    return;
  }
  // A mismatch is reported but does not stop the translation.
  if (keys.size() != list->options.size())
    SceneError(*this, "TranslateOptions has " + std::to_string(keys.size()) + " keys for " +
                          std::to_string(list->options.size()) + " entries; the extra ones stay as they are");
  GameObject* info = world().Find(names::kInfoText);
  GetLang* lang = info ? info->GetComponent<GetLang>() : nullptr;
  if (!lang) {
    LangErrorOnce(world(), "no \"InfoText\" in the scene: labels stay in English");
    return;
  }
  // Asked before InfoText's first frame, the language is picked here.
  if (lang->currentLang.empty()) lang->PickLanguage();
  LangManager strings;
  strings.Load(world(), lang->currentLang);
  // Stops at the shorter list: 4 keys for 6 entries translate entries 0 to 3. An empty result
  // leaves the entry's existing text.
  for (size_t i = 0; i < keys.size() && i < list->options.size(); ++i)
    if (std::string s = strings.Get(world(), keys[i]); !s.empty()) list->options[i] = std::move(s);
  if (const fontShow* fonts = info->GetComponent<fontShow>(); fonts && list->captionText)
    if (auto font = fonts->LabelFont()) list->captionText->font = font;
  // The options changed in place, so the caption has to be brought up to date with the selected
  // entry.
  list->RefreshShownValue();
}

}  // namespace bw::game
