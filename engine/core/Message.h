#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace bw {

// The one argument a named message carries: a value, or a game object or component (held as a
// Ref, so a receiver that keeps it never points at a destroyed one).
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

// Reads an argument as the type a receiver wants. Numbers, bools and numeric text convert (whole
// numbers saturate at the int range); anything else gives the fallback.
std::string MessageString(const MessageArg& arg);
int MessageInt(const MessageArg& arg, int fallback = 0);
float MessageFloat(const MessageArg& arg, float fallback = 0.f);
// The object an argument names, as T; null for values, destroyed objects and other types.
template <class T>
T* MessageObject(const MessageArg& arg) {
  if (auto* r = std::get_if<Ref<Object>>(&arg)) return dynamic_cast<T*>(r->get());
  return nullptr;
}

// A component's table of the messages it receives: name -> handler.
template <class C>
class MessageTable {
 public:
  using Handler = void (*)(C&, const MessageArg&);
  struct Entry {
    std::string_view name;
    Handler handler;
  };
  MessageTable(std::initializer_list<Entry> entries) : entries_(entries) {}

  bool Dispatch(C& self, std::string_view name, const MessageArg& arg) const {
    for (const auto& e : entries_)
      if (e.name == name) {
        e.handler(self, arg);
        return true;
      }
    return false;
  }
  bool Has(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.name == name) return true;
    return false;
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace bw
