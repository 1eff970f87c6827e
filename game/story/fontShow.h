#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Font.h"

namespace bw::game {

// On "InfoText": the language GetLang chose, which tells the labels which of the two fonts to
// take.
class fontShow : public ComponentOf<fontShow> {
 public:
  std::string font;  // the language's name
  std::shared_ptr<Font> bebas;    // Cyrillic, Chinese and the rest
  std::shared_ptr<Font> offroad;  // English and Turkish

  void fontAlici(const std::string& name) { font = name; }
  // The font a label in the chosen language is drawn in.
  std::shared_ptr<Font> LabelFont() const;
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override;
};

}  // namespace bw::game
