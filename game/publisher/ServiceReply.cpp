/*
 * Turns a host's answer into one of two effects: hiding the control that asked, or text cleaned
 * and shortened for a label.
 */
#include "game/publisher/ServiceReply.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/render/TextUtf8.h"

namespace bw::game {

bool ServiceReply::HideWhenTold(Component& control, std::string_view value) {
  if (value != kHide) return false;
  control.world().log().Info("隐藏" + control.gameObject().name);
  control.gameObject().SetActive(false);
  return true;
}

std::string ServiceReply::Shown(std::string_view value) {
  std::string shown;
  std::size_t chars = 0;
  for (std::size_t at = 0; at < value.size() && chars < kMaxShownChars;) {
    const std::size_t length = TextUtf8::Length(value, at);
    const char32_t c = TextUtf8::Decode(value, at);
    // Besides ASCII controls this drops DEL, the C1 range and the Unicode line and paragraph
    // separators.
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
    if (!control) {
      // Bytes that are not UTF-8 show as the replacement mark rather than pass on broken.
      shown.append(c == TextUtf8::kReplacement ? std::string_view("\xEF\xBF\xBD") : value.substr(at, length));
      // Only characters that are kept count towards the limit, per decoded character and not per
      // byte: "a\tb" gives "ab" and a count of 2.
      ++chars;
    }
    at += length;
  }
  return shown;
}

}  // namespace bw::game
