#pragma once

#include <string>
#include <string_view>

namespace bw {
class World;
}

namespace bw::app {

// One line describing a scene object for scripts: `print NAME active=0|1` followed, where the
// object has them, by text="…", value=…, isOn=… and fill=…; `found=0` when there is none.
std::string DescribeObject(World& world, std::string_view name);

}  // namespace bw::app
