#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/HostMessageReceiver.h"

namespace bw {
class Text;
}

namespace bw::game {

// The customer-service address in a corner of the menu. Each time it shows it asks the host which
// address to give (passing its own object's name, so the host can answer it); the host answers
// "setEmail" with the address's local part, or "-1" where the market wants no address shown.
// Until it answers, or when it never does, the label shows the address built from TestValue.
class EmailManager : public ComponentOf<EmailManager>, public HostMessageReceiver {
 public:
  static constexpr const char* kDefaultName = "QP_EmailManager";
  static constexpr const char* kReplyMethod = "setEmail";
  static constexpr const char* kMailDomain = "bogwood-games.com";

  Ref<Text> EmailNum;
  std::string TestValue = "1234567890";

  // "客服邮箱：" + local part + "@" + the mail domain.
  static std::string AddressText(std::string_view localPart);

  // What placing the control does once, when it is authored: the standard name, the top-left
  // corner of its parent, and the house style on its first child label when none is given.
  void SetUp();

  void OnEnable() override;

  // The host's answer.
  void setEmail(std::string_view value);

  bool AcceptsHostMessage(std::string_view method) const override { return method == kReplyMethod; }
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override;

 private:
  void SetEmail(std::string_view objectName, std::string_view method, std::string_view value);
};

}  // namespace bw::game
