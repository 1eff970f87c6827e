/*
 * Checks how a locale string becomes one of the engine's language names, and which environment
 * variable supplies that string. Both tests walk a table with EXPECT_EQ, so a failing row is
 * reported and the rest still run. The second feeds SystemLanguage a lookup function backed by a
 * map, which keeps the machine's own environment out of the result.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/SystemLanguage.h"

namespace bw {
namespace {

// The rows mix locales with and without region, encoding or modifier. Chinese needs more than the
// language code: zh_SG is simplified, zh_HK traditional, and a bare zh stays plain Chinese.
TEST(SystemLanguage, LocaleNamesTheLanguageAsTheEngineDoes) {
  struct Case {
    const char* locale;
    const char* name;
  } cases[] = {
      {"en_US.UTF-8", "English"},
      {"C", "English"},
      {"C.UTF-8", "English"},
      {"POSIX", "English"},
      {"", "English"},
      {"tr_TR.UTF-8", "Turkish"},
      {"tr", "Turkish"},
      {"pt_BR.UTF-8", "Portuguese"},
      {"ru_RU.KOI8-R", "Russian"},
      {"de_DE@euro", "German"},
      {"fr_CA.UTF-8", "French"},
      {"it_IT", "Italian"},
      {"es_MX.UTF-8", "Spanish"},
      {"ja_JP.eucJP", "Japanese"},
      {"ko_KR.UTF-8", "Korean"},
      {"ar_EG.UTF-8", "Arabic"},
      {"sr_RS@latin", "SerboCroatian"},
      {"nb_NO.UTF-8", "Norwegian"},
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_SG", "ChineseSimplified"},
      {"zh_Hans", "ChineseSimplified"},
      {"zh-Hans-HK", "ChineseSimplified"},  // the script decides before the region
      {"zh_TW.Big5", "ChineseTraditional"},
      {"zh_HK.UTF-8", "ChineseTraditional"},
      {"zh_Hant", "ChineseTraditional"},
      {"ZH_tw", "ChineseTraditional"},
      {"zh", "Chinese"},
      {"xx_YY.UTF-8", "Unknown"},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemLanguage::FromLocale(c.locale), c.name) << '"' << c.locale << '"';
}

TEST(SystemLanguage, LcAllThenLcMessagesThenLangDecide) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    const char* name;
    Env env;
    const char* language;
  } cases[] = {
      {"nothing set", {}, "English"},
      {"LANG alone", {{"LANG", "tr_TR.UTF-8"}}, "Turkish"},
      {"LC_MESSAGES over LANG", {{"LANG", "tr_TR.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, "Russian"},
      {"LC_ALL over both", {{"LANG", "tr_TR"}, {"LC_MESSAGES", "ru_RU"}, {"LC_ALL", "ja_JP.UTF-8"}}, "Japanese"},
      {"an empty LC_ALL is unset", {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, "German"},
      {"other categories say nothing", {{"LC_CTYPE", "fr_FR.UTF-8"}, {"LANG", "C.UTF-8"}}, "English"},
  };
  for (const Case& c : cases) {
    const Env env = c.env;
    // Follows getenv: an absent variable gives nullptr, one set to nothing gives an empty string.
    // The pointer refers into env, which must outlive the calls through get.
    const SystemLanguage::Getenv get = [&env](const char* var) -> const char* {
      auto it = env.find(var);
      return it == env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(SystemLanguage::FromEnvironment(get), c.language) << c.name;
    // The constructor must reach the same answer as the static function.
    EXPECT_EQ(SystemLanguage(get).name(), c.language) << c.name;
  }
}

}  // namespace
}  // namespace bw
