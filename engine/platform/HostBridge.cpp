#include "engine/platform/HostBridge.h"

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostMessageReceiver.h"
#include "engine/render/TextUtf8.h"

namespace bw {

namespace {

// A name from the host as the log shows it: quoted, and cut short (on a character boundary) so
// a long one cannot flood the log.
std::string Quoted(std::string_view name) {
  constexpr std::size_t kShown = 64;
  std::size_t end = 0;
  while (end < name.size()) {
    const std::size_t next = end + TextUtf8::Length(name, end);
    if (next > kShown) break;
    end = next;
  }
  std::string quoted = "'";
  quoted.append(name.substr(0, end));
  if (end < name.size()) quoted.append("…");
  quoted.push_back('\'');
  return quoted;
}

}  // namespace

HostBridge& HostBridge::Of(World& world) {
  if (HostBridge* existing = world.FindService<HostBridge>()) return *existing;
  auto owned = std::make_unique<HostBridge>(world);
  HostBridge& made = *owned;
  world.AddService(std::move(owned));
  return made;
}

HostBridge::HostBridge(World& world) : world_(world) { Adopt(std::make_unique<DesktopHost>(world)); }

HostBridge::~HostBridge() = default;

void HostBridge::Adopt(std::unique_ptr<HostActivity> host) {
  host_ = std::move(host);
  host_->ReplyTo(replies_);
}

void HostBridge::EventPass() {
  // Replies a receiver's own host calls bring about wait for the next frame.
  HostReplies::Batch batch = replies_->Take();
  for (const std::string& refusal : batch.refusals) world_.log().Warning(refusal);
  for (const HostReply& reply : batch.replies) Deliver(reply);
}

void HostBridge::Deliver(const HostReply& reply) {
  GameObject* target = world_.Find(reply.object);
  if (!target) {
    world_.log().Warning("host reply " + Quoted(reply.method) + " dropped: no active object named " +
                         Quoted(reply.object));
    return;
  }
  // Gathered first: a receiver may add components to its object.
  std::vector<Ref<Component>> receivers;
  for (Component* c : target->GetComponents<Component>())
    if (auto* r = dynamic_cast<HostMessageReceiver*>(c); r && r->AcceptsHostMessage(reply.method))
      receivers.emplace_back(c);
  bool received = false;
  for (const Ref<Component>& c : receivers)
    if (Component* live = c.get(); live && live->ReceiveMessage(reply.method, reply.value)) received = true;
  if (!received)
    world_.log().Warning("host reply " + Quoted(reply.method) + " dropped: " + Quoted(reply.object) +
                         " declares no such host message");
}

}  // namespace bw
