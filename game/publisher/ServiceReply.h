#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bw {
class Component;
}

namespace bw::game {

// What the service controls do with the host's answer to their set-up calls. The host is outside
// input: its value is only ever shown as label text, never used as a path, a command or a query.
class ServiceReply {
 public:
  // The host's word for "this market does not want the control".
  static constexpr std::string_view kHide = "-1";
  // Characters of a host value a label shows; an address longer than this is not one to mail.
  static constexpr std::size_t kMaxShownChars = 64;

  // "-1" hides the control's object (logged with its name) and is true; any other value is false.
  static bool HideWhenTold(Component& control, std::string_view value);

  // The value as a label may show it: at most kMaxShownChars characters, with control characters
  // (line breaks, tabs) left out so it stays on its one line.
  static std::string Shown(std::string_view value);
};

}  // namespace bw::game
