#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"

namespace bw {

// A weak reference to a game object or component: reads as null once its target is destroyed.
// Copies made while a hierarchy is instantiated are re-pointed at the copied targets.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) life_ = static_cast<const Object*>(target)->lifeline();
  }
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : life_(Remap(other.life_)) {}
  // Moves never re-point: a moved ref is one being relocated (a growing vector), not copied.
  Ref(Ref&& other) noexcept : life_(std::move(other.life_)) {}
  Ref& operator=(Ref&& other) noexcept {
    life_ = std::move(other.life_);
    return *this;
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  Ref& operator=(const Ref& other) {
    life_ = Remap(other.life_);  // a copy constructor may assign its refs rather than copy them
    return *this;
  }
  Ref& operator=(T* target) { return *this = Ref(target); }
  Ref& operator=(std::nullptr_t) {
    life_.reset();
    return *this;
  }

  T* get() const {
    if (!life_ || !life_->object) return nullptr;
    return static_cast<T*>(life_->object);
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  static std::shared_ptr<Lifeline> Remap(const std::shared_ptr<Lifeline>& life) {
    if (life)
      if (auto* ctx = CloneContext::Current())
        if (auto mapped = ctx->Mapped(life)) return mapped;
    return life;
  }
  std::shared_ptr<Lifeline> life_;
};

}  // namespace bw
