#include "engine/ui/Text.h"

namespace bw {

Text::~Text() = default;

}  // namespace bw
