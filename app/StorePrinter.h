#pragma once

#include <iosfwd>

namespace bw {
class Store;
}

namespace bw::app {

// Every stored key, sorted, one per line: KEY<TAB>int|float<TAB>VALUE.
void PrintStore(const Store& store, std::ostream& out);

}  // namespace bw::app
