#include "game/story/TranslateME.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/story/LangManager.h"
#include "game/story/fontShow.h"

namespace bw::game {

namespace {
const MessageTable<TranslateME> kMessages = {
    {"Corrected", [](TranslateME& self, const MessageArg& arg) { self.Corrected(MessageString(arg)); }},
};
}  // namespace

void TranslateME::Start() {
  Text* text = GetComponent<Text>();
  if (!text) {
    SceneError(*this, "TranslateME has no Text to translate");
    asked_ = true;
    return;
  }
  // Another language's words may run longer than the English the box was made for.
  text->horizontalOverflow = HorizontalWrapMode::Overflow;
  text->verticalOverflow = VerticalWrapMode::Overflow;
  caption_ = text->text;
  StartCoroutine(Ask());
}

void TranslateME::OnEnable() {
  // Hidden before its wait was over, the label asks again the next time it shows.
  if (started() && !asked_) StartCoroutine(Ask());
}

Routine TranslateME::Ask() {
  co_await WaitRealSeconds{world().random().Range(kMinWait, kMaxWait)};
  if (asked_) co_return;
  asked_ = true;
  GameObject* info = world().Find(names::kInfoText);
  if (!info) {
    LangErrorOnce(world(), "no \"InfoText\" in the scene: labels stay in English");
    co_return;
  }
  Text* text = GetComponent<Text>();
  if (const fontShow* fonts = info->GetComponent<fontShow>(); fonts && text) text->font = fonts->LabelFont();
  info->SendMessage("Objer", Ref<Object>(&gameObject()));
  info->SendMessage("Langme", name());
}

void TranslateME::Corrected(const std::string& s) {
  Text* text = GetComponent<Text>();
  if (!text || s.empty()) return;
  // What the game wrote around the caption meanwhile (a finish panel's sums) stays around the
  // translation.
  const std::size_t at = caption_.empty() ? std::string::npos : text->text.find(caption_);
  if (text->text != caption_ && at != std::string::npos) text->text.replace(at, caption_.size(), s);
  else text->text = s;
}

bool TranslateME::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  return kMessages.Dispatch(*this, name, arg);
}

}  // namespace bw::game
