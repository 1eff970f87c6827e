#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace bw::content {

// A control's listener that calls a method of a scene component, and nothing once it is gone.
template <class T>
std::function<void()> Bind(T& target, void (T::*method)()) {
  return [ref = Ref<T>(&target), method] {
    if (T* t = ref.get()) (t->*method)();
  };
}

template <class T, class Arg>
std::function<void()> Bind(T& target, void (T::*method)(Arg), Arg arg) {
  return [ref = Ref<T>(&target), method, arg] {
    if (T* t = ref.get()) (t->*method)(arg);
  };
}

}  // namespace bw::content
