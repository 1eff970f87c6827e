#pragma once

#include <vector>

#include "engine/physics/ContactEvent.h"

namespace bw {

// Delivers contact events to the components of both sides: those on the collider's object and,
// when the collider sits on a child of its body, those on the body's object too. Only active,
// enabled components hear them, and a side destroyed by an earlier callback hears nothing.
class ContactEventSender {
 public:
  static void Send(const std::vector<ContactEvent>& events);
};

}  // namespace bw
