#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace bw::game {

// On a label whose object's name is its key: shortly after it first shows, asks "InfoText" for
// its string in the player's language and the font to draw it in. The data's English text is
// what shows until the answer comes, and stays when there is none.
class TranslateME : public ComponentOf<TranslateME> {
 public:
  // Real seconds: labels on a paused menu are translated too. Drawn per label, so the table is
  // not read by every label in the same frame.
  static constexpr float kMinWait = 0.1f, kMaxWait = 0.5f;

  void Start() override;
  void OnEnable() override;
  void Corrected(const std::string& s);
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override;

 private:
  Routine Ask();

  bool asked_ = false;
  std::string caption_;  // the data's text, which the translation replaces
};

}  // namespace bw::game
