/*
 * Keeps the language name sent by message and picks the label font from it.
 */
#include "game/story/fontShow.h"

namespace bw::game {

namespace {
const MessageTable<fontShow> kMessages = {
    {"fontAlici", [](fontShow& self, const MessageArg& arg) { self.fontAlici(MessageString(arg)); }},
};
}  // namespace

std::shared_ptr<Font> fontShow::LabelFont() const {
  // A name that matches neither exactly, case included, gets bebas.
  return font == "English" || font == "Turkish" ? offroad : bebas;
}

bool fontShow::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  return kMessages.Dispatch(*this, name, arg);
}

}  // namespace bw::game
