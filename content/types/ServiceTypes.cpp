/*
 * Publishes the publisher's controls to the type table and reports those whose label or panel
 * reference is empty. The two buttons for more games and the policy build on a shared button type,
 * so that type is registered ahead of them.
 */
#include "content/types/ServiceTypes.h"

#include "engine/scene/ReadContext.h"
#include "engine/ui/Text.h"
#include "game/publisher/EmailManager.h"
#include "game/publisher/InAd.h"
#include "game/publisher/MoreGameManager.h"
#include "game/publisher/PolicyManager.h"

namespace bw::content {

using namespace bw::game;

void RegisterServiceTypes(TypeRegistry& types) {
  types.Component<EmailManager>("EmailManager")
      .Field("EmailNum", &EmailManager::EmailNum)
      .Field("TestValue", &EmailManager::TestValue)
      .Check([](const EmailManager& m, ReadContext& ctx) {
        if (!m.EmailNum) ctx.Error("EmailNum names no label: the address would never show");
      });
  types.Component<ServiceButton>("ServiceButton")
      .Field("TestValue", &ServiceButton::TestValue)
      .Field("FirstEnable", &ServiceButton::FirstEnable);
  // Inherits names the base by its registered string, so "ServiceButton" here must match the name
  // above. TestValue and FirstEnable come from that base and are not listed again.
  types.Component<MoreGameManager>("MoreGameManager").Inherits("ServiceButton").Method("MoreGame", &MoreGameManager::MoreGame);
  types.Component<PolicyManager>("PolicyManager").Inherits("ServiceButton").Method("Policy", &PolicyManager::Policy);
  types.Component<InAd>("InAd")
      .Field("InAdOb", &InAd::InAdOb)
      .Method("OpenUrl", &InAd::OpenUrl)
      .Method("CloseAd", &InAd::CloseAd)
      .Check([](const InAd& ad, ReadContext& ctx) {
        // Only the reference is tested, so an existing but blank panel passes.
        if (!ad.InAdOb) ctx.Error("InAdOb names no panel to show");
      });
}

}  // namespace bw::content
