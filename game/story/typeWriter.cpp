/*
 * Shows story lines from two sides: a coroutine waits out the start delay and adds a typeText to
 * do the typing, while Update fades the portrait and panel and runs the hold down. The typeText
 * sets Show and resets counter after each character, so the hold is counted from the last one.
 * When counter drops below zero Show goes false and the fade-out begins.
 */
#include "game/story/typeWriter.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/story/typeText.h"

namespace bw::game {

namespace {
const MessageTable<typeWriter> kMessages = {
    {"Writeit", [](typeWriter& self, const MessageArg& arg) { self.Writeit(MessageString(arg)); }},
    {"Writeits", [](typeWriter& self, const MessageArg& arg) { self.Writeits(MessageString(arg)); }},
};
}  // namespace

Text* typeWriter::line() const { return GetComponent<Text>(); }

void typeWriter::Start() {
  fade_ = 0.f;
  ApplyFade();
}

// StartLine's opening has to run before this assignment, while pending_ still holds the previous
// line, or it would stop itself.
void typeWriter::Writeit(const std::string& x) { pending_ = StartCoroutine(StartLine(x, true)); }

void typeWriter::Writeits(const std::string& x) { pending_ = StartCoroutine(StartLine(x, false)); }

Routine typeWriter::StartLine(std::string x, bool prefixed) {
  counter = kHoldSeconds;
  // Only the newest line types: one still waiting out its delay is dropped with the one typing.
  pending_.Stop();
  if (typeText* typing = GetComponent<typeText>()) {
    // Stopped first because destruction waits for the end of the frame.
    typing->StopAllCoroutines();
    world().Destroy(*typing);
  }
  co_await WaitSeconds{kStartDelay};
  Begin(prefixed ? Name + x : std::move(x));
}

void typeWriter::Begin(std::string text) {
  gameObject().AddComponent<typeText>().Type(*this, std::move(text));
}

void typeWriter::Update() {
  const float dt = world().time().deltaTime();
  if (Show && fade_ < 1.f) {
    fade_ = std::min(1.f, fade_ + dt);
    ApplyFade();
  } else if (!Show && fade_ > 0.f) {
    fade_ = std::max(0.f, fade_ - dt);
    ApplyFade();
    // The text goes at the first step of the fade-out, while the portrait takes a second to fade.
    if (Text* label = line()) label->text.clear();
  }
  counter -= dt;
  if (counter < 0.f) Show = false;
}

void typeWriter::ApplyFade() {
  if (RawImage* portrait = avatar.get()) portrait->color.a = fade_;
  if (Image* panel = parentm.get()) panel->color.a = fade_ * kPanelShare;
}

bool typeWriter::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  return kMessages.Dispatch(*this, name, arg);
}

}  // namespace bw::game
