#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace bw {

// The player's language as the engine names it ("English", "Turkish", "ChineseSimplified",
// "Unknown"), read once from the locale the game was started in; the command line may name
// another.
class SystemLanguage : public WorldService {
 public:
  using Getenv = std::function<const char*(const char*)>;

  static SystemLanguage& Of(World& world) { return world.FindOrAddService<SystemLanguage>(); }

  SystemLanguage();
  explicit SystemLanguage(const Getenv& getenv);

  const std::string& name() const { return name_; }
  // Taken as given: a name no table knows is for the game to deal with.
  void Override(std::string name) { name_ = std::move(name); }

  // "tr_TR.UTF-8" -> "Turkish", "zh_TW" -> "ChineseTraditional", "C" -> "English".
  static std::string FromLocale(std::string_view locale);
  // The locale that decides messages: the first of LC_ALL, LC_MESSAGES and LANG that is set.
  static std::string FromEnvironment(const Getenv& getenv);

 private:
  std::string name_;
};

}  // namespace bw
