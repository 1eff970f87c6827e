#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bw {

// The one argument a named message carries.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string>;

// Reads an argument as the type a receiver wants. Numbers, bools and numeric text convert (whole
// numbers saturate at the int range); anything else gives the fallback.
std::string MessageString(const MessageArg& arg);
int MessageInt(const MessageArg& arg, int fallback = 0);
float MessageFloat(const MessageArg& arg, float fallback = 0.f);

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
