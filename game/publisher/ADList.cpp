/*
 * Turns the ad record's JSON text into an ADList and keeps one copy per world. Load returns the
 * kept copy if there is one; otherwise it reads the resource, hands the text to Parse, logs any
 * error and stores the result. Parse matches keys against the fields and the two tables of list
 * names; the readers it uses throw a Fault at the first mismatch, which Parse catches and hands
 * back as text.
 */
#include "game/publisher/ADList.h"

#include <utility>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/scene/DataJson.h"

namespace bw::game {

namespace {

using Names = std::vector<std::string>;

// Ties a JSON key to the BtnList member it fills, so a new list needs an entry in kButtonLists as
// well as a member, or ReadLists rejects its key.
struct ListField {
  const char* key;
  Names BtnList::*list;
};
constexpr ListField kButtonLists[] = {
    {"OV都弹广告按钮", &BtnList::OV都弹广告按钮},   {"OPPO广告的按钮", &BtnList::OPPO广告的按钮},
    {"VIVO广告的按钮", &BtnList::VIVO广告的按钮}, {"不接广告的按钮", &BtnList::不接广告的按钮},
    {"激励广告的按钮", &BtnList::激励广告的按钮}, {"游戏操作的按钮", &BtnList::游戏操作的按钮},
    {"游戏启动的按钮", &BtnList::游戏启动的按钮}, {"游戏暂停的按钮", &BtnList::游戏暂停的按钮},
    {"游戏设置的按钮", &BtnList::游戏设置的按钮}, {"返回功能的按钮", &BtnList::返回功能的按钮},
    {"旧的广告的按钮", &BtnList::旧的广告的按钮},
};
struct ToggleField {
  const char* key;
  Names TogList::*list;
};
constexpr ToggleField kToggleLists[] = {
    {"不接广告的触发器", &TogList::不接广告的触发器},
    {"游戏操作的触发器", &TogList::游戏操作的触发器},
    {"旧的广告的触发器", &TogList::旧的广告的触发器},
};

// Thrown inside the parse only; Parse turns it into the error text.
struct Fault {
  std::string why;
};

Names ReadNames(const Json& j, const std::string& where) {
  if (!j.is_array()) throw Fault{where + ": expected a list of names, got " + Brief(j)};
  Names out;
  for (const Json& n : j) {
    if (!n.is_string()) throw Fault{where + ": expected a name, got " + Brief(n)};
    out.push_back(n.get<std::string>());
  }
  return out;
}

bool ReadBool(const Json& j, const std::string& where) {
  if (!j.is_boolean()) throw Fault{where + ": expected true or false, got " + Brief(j)};
  return j.get<bool>();
}

// Works for both tables because ListField and ToggleField use the same member names. Lists whose
// key is absent stay empty.
template <class Record, class Field, size_t N>
void ReadLists(const Json& j, const std::string& where, Record& record, const Field (&fields)[N]) {
  if (!j.is_object()) throw Fault{where + ": expected an object, got " + Brief(j)};
  for (const auto& [key, value] : j.items()) {
    const Field* field = nullptr;
    for (const Field& f : fields)
      if (key == f.key) field = &f;
    if (!field) throw Fault{where + ": no list named \"" + key + "\""};
    // The path grows with the depth, so a number among the names of 游戏暂停的按钮 is reported under
    // "按钮列表.游戏暂停的按钮".
    record.*(field->list) = ReadNames(value, where + "." + key);
  }
}

}  // namespace

ADList ADList::Parse(std::string_view text, std::string& error) {
  std::string syntax;
  const std::optional<Json> json = ParseDataJson(text, syntax);
  if (!json) {
    error = syntax;
    return {};
  }
  try {
    if (!json->is_object()) throw Fault{"expected an object, got " + Brief(*json)};
    // Filled locally, so one fault discards the fields already read as well; absent fields keep
    // their defaults.
    ADList record;
    for (const auto& [key, value] : json->items()) {
      if (key == "关闭Log") record.关闭Log = ReadBool(value, key);
      else if (key == "打印按钮名字") record.打印按钮名字 = ReadBool(value, key);
      else if (key == "接口Log") record.接口Log = ReadBool(value, key);
      else if (key == "按钮列表") ReadLists(value, key, record.按钮列表, kButtonLists);
      else if (key == "触发器列表") ReadLists(value, key, record.触发器列表, kToggleLists);
      else throw Fault{"no field named \"" + key + "\""};
    }
    return record;
  } catch (const Fault& f) {
    error = f.why;
    return {};
  }
}

std::shared_ptr<const ADList> ADList::Load(World& world) {
  Resources& resources = Resources::Of(world);
  // Kept with the world's resources, so a world reads the record and logs its error line once.
  if (auto kept = resources.CachedAny(typeid(ADList), kResource)) return std::static_pointer_cast<const ADList>(kept);

  std::string error;
  ADList record;
  if (std::optional<std::string> bytes = resources.Read(kResource, &error)) {
    // Parse writes error only when it fails, so the string must be empty before the call.
    error.clear();
    record = Parse(*bytes, error);
  }
  if (!error.empty())
    world.log().Error(std::string(kResource) + ": " + error + "; every control asks for the anywhere ad");
  auto shared = std::make_shared<const ADList>(std::move(record));
  // The empty record of a failed read is kept too, so later calls neither read nor log again.
  resources.KeepAny(typeid(ADList), kResource, std::const_pointer_cast<ADList>(shared));
  return shared;
}

}  // namespace bw::game
