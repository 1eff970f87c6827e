#pragma once

#include <string>
#include <vector>

namespace bw::vehicle {
class ZVC_TruckTrailer;
}

namespace bw::game {

// The checkpoint keeps each trailer's number under the trailer's object name, so a trailer's name
// must be no other store key and no other trailer's under the same truck. Returns what is wrong
// with this trailer's name, one line each; empty when it can be a key. Of two trailers sharing a
// name the later one (depth first) is the fault.
std::vector<std::string> TrailerNameFaults(const vehicle::ZVC_TruckTrailer& trailer);

}  // namespace bw::game
