#pragma once

#include <string>

#include "game/story/LangTable.h"

namespace bw {
class World;
}

namespace bw::game {

// The strings of one language as the game asks for them. Each load reads lang.xml anew, so an
// edited table shows at the next label; its faults go to the log as errors, each line once per
// world, however often it is read.
class LangManager {
 public:
  // English when the file has no such language.
  void Load(World& world, const std::string& language);
  // The string under the key; "" with an error line when the table has none. A table that could
  // not be read at all has said so already, and its keys say nothing more.
  std::string Get(World& world, const std::string& key) const;

  const LangTable& table() const { return table_; }

 private:
  LangTable table_;
};

// An error line said once in a world: the same fault read again adds nothing to the log.
void LangErrorOnce(World& world, const std::string& line);

}  // namespace bw::game
