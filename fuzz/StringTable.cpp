// The string table (lang.xml): reading never fails outright, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/story/LangTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  // The fallback language, one the table has besides it, and one it never has.
  for (const char* language : {"English", "Turkish", "Klingon"}) {
    std::vector<std::string> faults;
    const bw::game::LangTable table = bw::game::LangTable::Parse(xml, language, faults);
    table.Find("Play");
    table.Find("");
  }
  bw::game::LangTable::Check(xml);
  return 0;
}
