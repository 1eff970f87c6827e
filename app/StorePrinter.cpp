/*
 * Writes the store's entries as tab-separated lines, in the order All() yields them.
 */
#include "app/StorePrinter.h"

#include <cstdio>
#include <ostream>

#include "engine/platform/Store.h"

namespace bw::app {

void PrintStore(const Store& store, std::ostream& out) {
  for (const auto& e : store.All()) {
    if (e.isFloat) {
      // Nine significant digits let any float be read back exactly.
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(e.floatValue));
      out << e.key << "\tfloat\t" << buf << '\n';
    } else {
      out << e.key << "\tint\t" << e.intValue << '\n';
    }
  }
}

}  // namespace bw::app
