#include "game/story/LangTable.h"

#include <pugixml.hpp>

#include <algorithm>
#include <utility>

#include "engine/core/Resources.h"

namespace bw::game {

namespace {

const std::string kFile(LangTable::kResource);

// Whitespace between entries is layout; `parse_ws_pcdata` keeps it inside entries, where
// "<b>a</b> <i>b</i>" must stay two words.
constexpr unsigned kParse = pugi::parse_default | pugi::parse_comments | pugi::parse_ws_pcdata;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct Source {
  std::string_view xml;
  // "line N" of a node, for faults (of a text, where its first word is); nothing when the
  // parser kept no offset.
  std::string Where(const pugi::xml_node& node) const {
    std::ptrdiff_t offset = node.offset_debug();
    if (offset < 0 || static_cast<std::size_t>(offset) > xml.size()) return "";
    if (node.type() == pugi::node_pcdata)
      for (const char* c = node.value(); *c && IsBlank(*c); ++c) ++offset;
    offset = std::min(offset, static_cast<std::ptrdiff_t>(xml.size()));
    return " (line " + std::to_string(1 + std::count(xml.begin(), xml.begin() + offset, '\n')) + ")";
  }
};

bool Blank(const char* s) {
  for (; *s; ++s)
    if (!IsBlank(*s)) return false;
  return true;
}

// All the text inside an entry, markup left out.
void AppendText(const pugi::xml_node& node, std::string& out) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
    else if (child.type() == pugi::node_element) AppendText(child, out);
  }
}

// Stray text as a fault shows it: on one line, without the space around it, cut when long.
std::string Shortened(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  constexpr std::size_t kMax = 40;
  std::size_t cut = std::min(s.size(), kMax);
  // Never inside a character: the line stays valid UTF-8.
  while (cut < s.size() && cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  std::string out(s.substr(0, cut));
  std::replace_if(out.begin(), out.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
  return cut < s.size() ? out + "..." : out;
}

// The entries of one language element, first of each key kept.
void ReadLanguage(const pugi::xml_node& lang, const Source& src, std::unordered_map<std::string, std::string>& out,
                  std::vector<std::string>& faults) {
  const std::string where = kFile + ": <" + lang.name() + ">";
  for (const pugi::xml_node& entry : lang.children()) {
    switch (entry.type()) {
      case pugi::node_element: {
        const pugi::xml_attribute name = entry.attribute("name");
        if (!name || !*name.value()) {
          faults.push_back(where + " has an entry without a name" + src.Where(entry) + "; it is left out");
          break;
        }
        std::string text;
        AppendText(entry, text);
        if (!out.emplace(name.value(), std::move(text)).second)
          faults.push_back(where + " has the key \"" + name.value() + "\" twice" + src.Where(entry) +
                           "; the first is kept");
        break;
      }
      case pugi::node_comment:
        faults.push_back(where + " has a comment between its entries" + src.Where(entry) + "; it is left out");
        break;
      case pugi::node_pcdata:
      case pugi::node_cdata:
        if (!Blank(entry.value()))
          faults.push_back(where + " has text between its entries" + src.Where(entry) + ": \"" +
                           Shortened(entry.value()) + "\"; it is left out");
        break;
      default:
        break;
    }
  }
}

std::string NoEnglish() { return kFile + " has no <English>; every label is left empty"; }

// Parses the table into `doc`: its root element, or null with the fault said.
pugi::xml_node Open(pugi::xml_document& doc, std::string_view xml, std::vector<std::string>& faults) {
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), kParse, pugi::encoding_utf8);
  if (!parsed) {
    std::string where;
    if (parsed.offset >= 0 && static_cast<std::size_t>(parsed.offset) <= xml.size())
      where = " at line " + std::to_string(1 + std::count(xml.begin(), xml.begin() + parsed.offset, '\n'));
    faults.push_back(kFile + " is not XML: " + parsed.description() + where + "; no strings are read from it");
    return {};
  }
  return doc.document_element();
}

}  // namespace

LangTable LangTable::Parse(std::string_view xml, const std::string& language, std::vector<std::string>& faults) {
  LangTable table;
  pugi::xml_document doc;
  const pugi::xml_node root = Open(doc, xml, faults);
  if (!root) return table;
  pugi::xml_node lang = root.child(language.c_str());
  // English stands in for a language the file lacks, and the switch is said after it is made.
  const bool fallingBack = !lang && language != kFallback;
  if (fallingBack) lang = root.child(std::string(kFallback).c_str());
  if (lang) {
    ReadLanguage(lang, Source{xml}, table.strings_, faults);
    table.language_ = fallingBack ? std::string(kFallback) : language;
  } else {
    faults.push_back(NoEnglish());
  }
  if (fallingBack) {
    faults.push_back("The specified language does not exist: " + language);
    faults.push_back("It turns english");
  }
  return table;
}

LangTable LangTable::Load(const Resources& resources, const std::string& language, std::vector<std::string>& faults) {
  std::string error;
  const std::optional<std::string> bytes = resources.Read(kResource, &error);
  if (!bytes) {
    faults.push_back(kFile + " cannot be read (" + error + "); every label is left empty");
    return {};
  }
  return Parse(*bytes, language, faults);
}

std::vector<std::string> LangTable::Check(std::string_view xml) {
  std::vector<std::string> faults;
  pugi::xml_document doc;
  const pugi::xml_node root = Open(doc, xml, faults);
  if (!root) return faults;
  const Source src{xml};
  std::vector<std::pair<std::string, std::unordered_map<std::string, std::string>>> languages;
  const std::unordered_map<std::string, std::string>* english = nullptr;
  for (const pugi::xml_node& lang : root.children()) {
    if (lang.type() != pugi::node_element) continue;
    const auto same = [&](const auto& l) { return l.first == lang.name(); };
    // Only the first element of a language is ever read.
    if (std::any_of(languages.begin(), languages.end(), same)) {
      faults.push_back(kFile + " has a second <" + lang.name() + ">" + src.Where(lang) + "; only the first is read");
      continue;
    }
    languages.emplace_back(lang.name(), std::unordered_map<std::string, std::string>{});
    ReadLanguage(lang, src, languages.back().second, faults);
  }
  for (const auto& [name, strings] : languages)
    if (name == kFallback) english = &strings;
  if (!english) {
    faults.push_back(NoEnglish());
    return faults;
  }
  // A key English has and another language lacks leaves that language's label empty.
  std::vector<std::string> keys;
  for (const auto& [key, text] : *english) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  for (const auto& [name, strings] : languages) {
    std::string missing;
    int count = 0;
    for (const std::string& key : keys)
      if (!strings.count(key)) {
        missing += (missing.empty() ? "" : ", ") + key;
        ++count;
      }
    if (count > 0)
      faults.push_back(kFile + ": <" + name + "> lacks " + std::to_string(count) + " of the English keys: " + missing);
  }
  return faults;
}

const std::string* LangTable::Find(const std::string& key) const {
  auto it = strings_.find(key);
  return it == strings_.end() ? nullptr : &it->second;
}

}  // namespace bw::game
