#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {
class World;
}

namespace bw::game {

// Control names by ad placement. The routing tests the lists in declaration order and the first
// list holding a name decides.
struct BtnList {
  std::vector<std::string> OV都弹广告按钮;
  std::vector<std::string> OPPO广告的按钮;
  std::vector<std::string> VIVO广告的按钮;
  std::vector<std::string> 不接广告的按钮;
  std::vector<std::string> 激励广告的按钮;
  std::vector<std::string> 游戏操作的按钮;
  std::vector<std::string> 游戏启动的按钮;
  std::vector<std::string> 游戏暂停的按钮;
  std::vector<std::string> 游戏设置的按钮;
  std::vector<std::string> 返回功能的按钮;
  std::vector<std::string> 旧的广告的按钮;
};

// Kept for the record's authors; toggles are routed through the button lists.
struct TogList {
  std::vector<std::string> 不接广告的触发器;
  std::vector<std::string> 游戏操作的触发器;
  std::vector<std::string> 旧的广告的触发器;
};

// The ad record, "btnManager.json" in the game's data.
struct ADList {
  bool 关闭Log = false;
  bool 打印按钮名字 = true;
  bool 接口Log = false;
  BtnList 按钮列表;
  TogList 触发器列表;

  // The record in `text`; an empty record (every press the anywhere ad) with `error` set when it
  // is not JSON, names a field the record lacks, or holds a value of the wrong type.
  static ADList Parse(std::string_view text, std::string& error);

  // The world's record, read once and shared; a missing or broken record is one error line and
  // an empty record.
  static std::shared_ptr<const ADList> Load(World& world);
  static constexpr const char* kResource = "btnManager.json";
};

}  // namespace bw::game
