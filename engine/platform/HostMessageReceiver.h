#pragma once

#include <string_view>

namespace bw {

// A component that takes messages from the host says which. A host reply names an object and a
// method; the bridge calls ReceiveMessage only on that object's components that accept the
// method here, so the host can never reach a method the game did not open to it. A component
// derives from this beside Component:
//
//   class EmailLabel : public ComponentOf<EmailLabel>, public HostMessageReceiver {
//     bool AcceptsHostMessage(std::string_view m) const override { return m == "setEmail"; }
//   };
class HostMessageReceiver {
 public:
  virtual ~HostMessageReceiver() = default;
  virtual bool AcceptsHostMessage(std::string_view method) const = 0;
};

}  // namespace bw
