#include "game/story/typeText.h"

#include <utility>

#include "engine/render/TextUtf8.h"
#include "engine/ui/Text.h"
#include "game/story/typeWriter.h"

namespace bw::game {

void typeText::Type(typeWriter& w, std::string line) {
  writer = w;
  text = std::move(line);
  StartCoroutine(Typing());
}

Routine typeText::Typing() {
  if (typeWriter* w = writer.get()) {
    w->counter = typeWriter::kHoldSeconds;
    w->Show = true;
  }
  std::string shown;
  // A step is a whole code point, never part of one: Cyrillic, Turkish and CJK letters take
  // two to four bytes each.
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = TextUtf8::Length(text, pos);
    shown.append(text, pos, length);
    pos += length;
    co_await WaitSeconds{kStepSeconds};
    typeWriter* w = writer.get();
    if (!w) co_return;
    if (Text* label = w->line()) label->text = shown;
    w->counter = typeWriter::kHoldSeconds;
  }
}

}  // namespace bw::game
