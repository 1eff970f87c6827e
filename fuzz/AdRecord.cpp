// The publisher's control-name lists (btnManager.json): a record or one error, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/publisher/ADList.h"

namespace {

bool Empty(const bw::game::ADList& r) {
  const auto& b = r.按钮列表;
  const auto& t = r.触发器列表;
  for (const std::vector<std::string>* list :
       {&b.OV都弹广告按钮, &b.OPPO广告的按钮, &b.VIVO广告的按钮, &b.不接广告的按钮, &b.激励广告的按钮,
        &b.游戏操作的按钮, &b.游戏启动的按钮, &b.游戏暂停的按钮, &b.游戏设置的按钮, &b.返回功能的按钮,
        &b.旧的广告的按钮, &t.不接广告的触发器, &t.游戏操作的触发器, &t.旧的广告的触发器})
    if (!list->empty()) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const bw::game::ADList record = bw::game::ADList::Parse(text, error);
  // A broken record must come back empty, so every control asks for the anywhere ad.
  if (!error.empty() && !Empty(record)) std::abort();
  return 0;
}
