/*
 * Sets up an address label and keeps it in step with the host's answers. SetUp names and places
 * the object and styles its label; each OnEnable calls SetEmail, which gives the host the object's
 * name and the reply method to call back. The answer comes in through ReceiveMessage to setEmail,
 * which differs from the asking method only in the case of its first letter, and AddressText
 * builds the text shown.
 */
#include "game/publisher/EmailManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/HostBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/publisher/QPADManager.h"
#include "game/publisher/ServiceReply.h"

namespace bw::game {

std::string EmailManager::AddressText(std::string_view localPart) {
  return "客服邮箱：" + std::string(localPart) + "@" + kMailDomain;
}

void EmailManager::SetUp() {
  world().log().Info("邮箱检测器已就绪");
  if (gameObject().name != kDefaultName) {
    world().log().Info("邮箱管理器名字已重置");
    gameObject().name = kDefaultName;
  }
  RectTransform& rect = gameObject().GetOrAddComponent<RectTransform>();
  // Anchors and pivot all sit at the top left, so {5, -5} puts the corner 5 units right of the
  // parent's and 5 down.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
  rect.SetAnchoredPosition({5, -5});
  rect.sizeDelta = {0, 0};
  // A label assigned beforehand keeps its own text and style.
  if (EmailNum) return;
  EmailNum = GetComponentInChildren<Text>(true);
  if (!EmailNum) return;
  Text& label = *EmailNum;
  label.color = {0.5f, 0.5f, 0.5f, 1};
  label.text = AddressText(TestValue);
  label.bold = true;
  label.alignment = TextAnchor::UpperLeft;
  label.horizontalOverflow = HorizontalWrapMode::Overflow;
  label.verticalOverflow = VerticalWrapMode::Overflow;
  label.fontSize = 20;
  if (!label.GetComponent<Outline>()) {
    Outline& outline = label.gameObject().AddComponent<Outline>();
    outline.effectColor = {1, 1, 1, 1};
    outline.effectDistance = {2, 2};
  }
}

void EmailManager::OnEnable() {
  SetEmail(gameObject().name, kReplyMethod, TestValue);
  // The label is not for pressing: a button on it would only invite the press-anywhere ad.
  if (Button* button = GetComponent<Button>()) button->SetEnabled(false);
}

void EmailManager::SetEmail(std::string_view objectName, std::string_view method, std::string_view value) {
  try {
    HostBridge::Of(world()).Call("SetEmail", objectName, method, value);
  } catch (const HostCallError&) {
    world().log().Warning(QPADManager::NotImplementedLine("SetEmail", 0));
  }
}

void EmailManager::setEmail(std::string_view value) {
  // A true result ends here and leaves the label's text untouched.
  if (ServiceReply::HideWhenTold(*this, value)) return;
  if (Text* label = EmailNum.get()) label->text = AddressText(ServiceReply::Shown(value));
}

bool EmailManager::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  if (name != kReplyMethod) return false;
  setEmail(MessageString(arg));
  return true;
}

}  // namespace bw::game
