/*
 * Turns a locale string into one of the engine's language names. A constructor supplies the
 * environment lookup, the process's own or one passed in, and FromEnvironment picks the string for
 * FromLocale, which lowercases it, splits it and matches the first part. Later parts matter only
 * for Chinese. The result is kept in name_, so later changes to the environment go unnoticed.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

namespace bw {

namespace {

// ISO 639 codes -> the engine's names. Chinese is split by script below.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
    {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
    {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"is", "Icelandic"},  {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
    {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},
};

// The cast to unsigned char matters: tolower is undefined for negative values, which a plain char
// can hold.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "zh_Hant_TW", "zh-HK", "zh_CN": a script tag decides, else the region.
std::string_view Chinese(const std::vector<std::string>& parts) {
  // Two passes let a script tag win wherever it stands: "zh_Hant_CN" is traditional despite its
  // region. Index 0 is the language itself.
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "hans") return "ChineseSimplified";
    if (parts[i] == "hant") return "ChineseTraditional";
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "cn" || parts[i] == "sg" || parts[i] == "my") return "ChineseSimplified";
    if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") return "ChineseTraditional";
  }
  return "Chinese";
}

}  // namespace

SystemLanguage::SystemLanguage() : SystemLanguage([](const char* var) { return std::getenv(var); }) {}

SystemLanguage::SystemLanguage(const Getenv& getenv) : name_(FromEnvironment(getenv)) {}

std::string SystemLanguage::FromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; the codeset and modifier say nothing about it.
  locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
  // With neither mark present both finds give npos and the whole string stays. "C.UTF-8" arrives
  // here as "C".
  const std::string lower = Lower(locale);
  if (lower.empty() || lower == "c" || lower == "posix") return "English";
  std::vector<std::string> parts;
  // Clamping end to the size before adding 1 ends the loop without overflow: "zh_tw" gives ends 2
  // and 5, then start 6 stops it. At least one part is always pushed, so parts[0] exists.
  for (size_t start = 0; start <= lower.size();) {
    const size_t end = std::min(lower.find_first_of("_-", start), lower.size());
    parts.push_back(lower.substr(start, end - start));
    start = end + 1;
  }
  if (parts[0] == "zh") return std::string(Chinese(parts));
  for (const auto& [code, name] : kLanguages)
    if (parts[0] == code) return std::string(name);
  // Codes must match whole, so "fil_PH" lands here and not on Finnish.
  return "Unknown";
}

// The first non-empty variable settles it, even when its language comes out as "Unknown".
std::string SystemLanguage::FromEnvironment(const Getenv& getenv) {
  // An empty variable counts as unset, as the C library treats it.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = getenv(var); value && *value) return FromLocale(value);
  return "English";
}

}  // namespace bw
