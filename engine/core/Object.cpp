/*
 * Gives each object its own id and lifeline, and re-points lifelines while a hierarchy is copied.
 * The newest CloneContext is the thread's current one; Reserve has to run before the copying, so
 * that the copy constructor finds a lifeline waiting.
 */
#include "engine/core/Object.h"

#include "engine/core/CloneContext.h"

namespace bw {

namespace {
unsigned long long NextId() {
  static unsigned long long next = 0;
  return ++next;
}
thread_local CloneContext* currentClone = nullptr;
}  // namespace

Object::Object() : lifeline_(std::make_shared<Lifeline>()), id_(NextId()) { lifeline_->object = this; }

Object::Object(const Object& other) : id_(NextId()) {
  // Refs copied earlier may already hold the reserved lifeline, so the copy takes that one over
  // and brings them alive.
  if (auto* ctx = CloneContext::Current()) lifeline_ = ctx->Mapped(other.lifeline_);
  if (!lifeline_) lifeline_ = std::make_shared<Lifeline>();
  lifeline_->object = this;
}

Object::Object(std::shared_ptr<Lifeline> reserved)
    : lifeline_(reserved ? std::move(reserved) : std::make_shared<Lifeline>()), id_(NextId()) {
  lifeline_->object = this;
}

Object::~Object() {
  if (lifeline_->object == this) lifeline_->object = nullptr;
}

CloneContext::CloneContext() : previous_(currentClone) { currentClone = this; }
// Contexts nest, so they must end in reverse order.
CloneContext::~CloneContext() { currentClone = previous_; }
CloneContext* CloneContext::Current() { return currentClone; }

void CloneContext::Reserve(const Object& original) {
  map_.emplace(original.lifeline().get(), std::make_shared<Lifeline>());
}

std::shared_ptr<Lifeline> CloneContext::Mapped(const std::shared_ptr<Lifeline>& original) const {
  auto it = map_.find(original.get());
  return it == map_.end() ? nullptr : it->second;
}

}  // namespace bw
