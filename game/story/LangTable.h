#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bw {
class Resources;
}

namespace bw::game {

// One language's strings from the string table, lang.xml:
//   <lang><English><string name="KEY">text</string> ...</English><Turkish> ...</Turkish></lang>
// Reading never fails outright: whatever the file gets wrong is described in `faults`, one line
// each naming the file, and the table holds what could be read.
class LangTable {
 public:
  static constexpr std::string_view kResource = "lang.xml";
  static constexpr std::string_view kFallback = "English";

  // The strings of `language`, or of English when the file has no such language (then the two
  // lines that say so follow the English ones' faults).
  static LangTable Parse(std::string_view xml, const std::string& language, std::vector<std::string>& faults);
  static LangTable Load(const Resources& resources, const std::string& language, std::vector<std::string>& faults);
  // Every fault of the whole file, in every language, and the English keys another language
  // lacks: what the data check reports.
  static std::vector<std::string> Check(std::string_view xml);

  // The language read: the one asked for, English after falling back, empty when neither is there.
  const std::string& language() const { return language_; }
  bool empty() const { return strings_.empty(); }
  std::size_t size() const { return strings_.size(); }
  // Null when the key is not in the table.
  const std::string* Find(const std::string& key) const;

 private:
  std::string language_;
  std::unordered_map<std::string, std::string> strings_;
};

}  // namespace bw::game
